// Screens for a reader of plain text: the turn screen's title box, compass and indentation as
// words, and on the next turn only what is new. The turn screens are drawn here as the game draws
// them, row by row.
#include <gtest/gtest.h>

#include <string>

#include "speech/plain_rows.h"

namespace speech {
namespace {

const std::string help = "If you are stuck just type HELP.";

// A turn screen as the transcript keeps it (its blank top rows gone): the title box, the episode,
// the compass with the exits given as "NWES" letters, the help line and the room's rows.
PageText turn(const std::string& exits, const std::vector<std::string>& room) {
    const auto has = [&](char c) { return exits.find(c) != std::string::npos; };
    const std::string pad(22, ' ');
    PageText rows = {
        pad + " " + std::string(32, '_'),
        pad + "/Quillon" + std::string(25, ' ') + "\\",
        pad + "/Written by: Norvale" + std::string(13, ' ') + "\\",
        pad + "/" + std::string(32, '_') + "\\",
        "",
        std::string(33, ' ') + "Episode Four:",
        std::string(27, ' ') + "Marrowgate",
        has('N') ? std::string(38, ' ') + "N" : "",
        "*" + std::string(33, '-') + "* " + (has('W') ? "W" : " ") + " + " + (has('E') ? "E" : " ") + " *" +
            std::string(36, '-') + "*",
        has('S') ? std::string(38, ' ') + "S" : "",
        "",
        help,
        "",
    };
    rows.insert(rows.end(), room.begin(), room.end());
    return rows;
}

const PageText body_room = turn("NWS", {"The BODY of a woman lies on the floor.", "", "You see a PHOTO."});
const PageText doctor_room = turn("ES", {"The doctor's room smells of carbolic.", "The DOCTOR stands back."});

TEST(PlainRows, ATurnScreenWithoutItsDrawing) {
    EXPECT_EQ(plain_text(body_room),
              "Quillon\n"
              "Written by: Norvale\n"
              "\n"
              "Episode Four:\n"
              "Marrowgate\n"
              "Exits: north, west, south.\n"
              "\n"
              "If you are stuck just type HELP.\n"
              "\n"
              "The BODY of a woman lies on the floor.\n"
              "\n"
              "You see a PHOTO.");
}

TEST(PlainRows, RowsOfText) {
    const struct {
        PageText rows;
        std::string text;
    } cases[] = {
        {{"", "  Indented", "", "", "next", ""}, "Indented\n\nnext"},
        {{"----------", "", "Box:", "|  inside  |", "+--------+", "", "after"}, "Box:\ninside\n\nafter"},
        {{"/______\\"}, ""},
        {{"LOOK                         - CHECK FOR AVAILABLE EXITS"},
         "LOOK                         - CHECK FOR AVAILABLE EXITS"},
        {{"-Why?- you ask him. -Why her?-", "and/or |a bar|"}, "-Why?- you ask him. -Why her?-\nand/or a bar"},
        {{"...", "  +  "}, "...\n+"},
        {{"Press any key to Continue..."}, "Press any key to Continue..."},
        {{"Caf\xC3\xA9 ---- bar"}, "Caf\xC3\xA9  bar"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(plain_text(c.rows), c.text) << c.rows.size();
}

TEST(PlainRows, RowsOfActionText) {
    EXPECT_EQ(rows_of("a\n\nb"), (PageText{"a", "", "b"}));
    EXPECT_EQ(rows_of("a"), (PageText{"a"}));
    EXPECT_EQ(rows_of(""), (PageText{""}));
}

TEST(PlainRows, TheNextTurnLeavesOutWhatWasRead) {
    const PageText moved = new_turn_rows(body_room, doctor_room);
    EXPECT_EQ(plain_text(moved),
              "Exits: east, south.\n"
              "\n"
              "The doctor's room smells of carbolic.\n"
              "The DOCTOR stands back.");
    EXPECT_EQ(new_turn_rows(body_room, body_room), PageText{}) << "the turn screen back after a reply";
    // The same exits are said again; of the text below them, the blocks from the first new one on.
    const PageText other = turn("NWS", {"The BODY of a woman lies on the floor.", "", "A KNIFE.", "", "A LAMP."});
    EXPECT_EQ(plain_text(new_turn_rows(body_room, other)), "Exits: north, west, south.\n\nA KNIFE.\n\nA LAMP.");
    const PageText longer = turn("NWS", {"The BODY of a woman lies on the floor.", "It is cold.", "", "You see a PHOTO."});
    EXPECT_EQ(plain_text(new_turn_rows(body_room, longer)),
              "Exits: north, west, south.\n\nThe BODY of a woman lies on the floor.\nIt is cold.\n\nYou see a PHOTO.")
        << "a block with a new row is written whole, and all after it";
    // The PHOTO taken: only a row went, and the room is written whole.
    const PageText taken = turn("NWS", {"The BODY of a woman lies on the floor."});
    EXPECT_EQ(plain_text(new_turn_rows(body_room, taken)),
              "Exits: north, west, south.\n\nIf you are stuck just type HELP.\n\nThe BODY of a woman lies on the floor.");
}

TEST(PlainRows, AnotherTitleIsWrittenWhole) {
    PageText retitled = doctor_room;
    retitled[5] = std::string(33, ' ') + "Episode Five:";
    EXPECT_EQ(new_turn_rows(body_room, retitled), retitled);
    EXPECT_EQ(new_turn_rows({}, body_room), body_room) << "the first turn";
    const PageText no_compass = {"Quillon", "", "A room."};
    EXPECT_EQ(new_turn_rows({"Quillon", "", "Another room."}, no_compass), no_compass);
    // The compass on another row: the title above it is another.
    PageText lower = doctor_room;
    lower.insert(lower.begin() + 4, "");
    EXPECT_EQ(new_turn_rows(body_room, lower), lower);
}

}  // namespace
}  // namespace speech
