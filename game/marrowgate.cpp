// Marrowgate, the main routine: start-up and introduction, the turn loop, the command dispatch,
// the room descriptions and the endings. The routine is laid out as the program's listing, one
// line of the program per line of this file, so that a line number named by a runtime error is
// easy to find: program line n is file line n + 39. Every statement ends with the statement check
// of its line; labels, END IFs, comments and blank lines keep their numbers without one.
#include "game/marrowgate.h"

#include "game/basic.h"
#include "game/main_state.h"
#include "game/timed_command_entry.h"

// The places a RETURN may go back to: behind each GOSUB of the main routine.
#define RETURN_POINTS                                                                                   \
    case 0: goto return_point_0;   case 1: goto return_point_1;   case 2: goto return_point_2;          \
    case 3: goto return_point_3;   case 4: goto return_point_4;   case 5: goto return_point_5;          \
    case 6: goto return_point_6;   case 7: goto return_point_7;   case 8: goto return_point_8;          \
    case 9: goto return_point_9;   case 10: goto return_point_10; case 11: goto return_point_11;        \
    case 12: goto return_point_12; case 13: goto return_point_13; case 14: goto return_point_14;        \
    case 15: goto return_point_15; case 16: goto return_point_16; case 17: goto return_point_17;        \
    case 18: goto return_point_18;

namespace game {

using namespace basic;

// Runs the whole game in one C++ frame: GOTO, GOSUB and RETURN move between the labels below
// instead of C++ calls, so every part of the game shares the locals declared here. Quitting and
// both endings leave through END.
void marrowgate_main() {
    rt::RoutineFrame frame;
    // The state lives in this frame and main_state points at it before any command is read, so the
    // timed command entry, called once a turn, can read this deadline.
    MainState state;
    main_state = &state;
    // The GOSUBs below pass the return indices 0 to 18, each exactly once, which are the cases
    // RETURN_POINTS lists; the count is one more than the highest index.
    constexpr uint32_t return_point_count = 19;
    // References under the listing's names, so every assignment below writes straight into the
    // shared state.
    float& room = state.room;
    float& photo_taken = state.photo_taken;
    float& start_minutes = state.start_minutes;
    float& start_seconds = state.start_seconds;
    float& time_allowed = state.time_allowed;
    double& deadline = state.deadline;
    StringArray& exits = state.exits;
    StringVariable& command = state.command;

    // Room numbers are floats but are only ever set to whole numbers from 1 to 17, so the exact ==
    // tests in the dispatch and in describe_room hold; the game starts in room 1, the cabin with
    // the body.
    LINE(1, room = 1);
    LINE(2, photo_taken = 0);
    // These colours stay in force for the whole game until an ending sets its own with another
    // COLOR.
    LINE(3, COLOR(8, 0));
    LINE(4, CLS());
    LINE(5, start_minutes = 30);
    LINE(6, start_seconds = 0);
    // With 30 minutes and 0 seconds this gives 60 * 30 + 0 = 1800 seconds, which becomes a
    // deadline only once the introduction is over.
    LINE(7, time_allowed = 60 * start_minutes + start_seconds);
    // Each entry names exactly the directions for which a movement branch below leaves that room:
    // room 1 has north to 5, south to 2 and west to 4, and no east. The compass and LOOK read only
    // this text, while the moves live in the branches, so a new door has to go into both.
    LINE(8, exits(1) = "NORTH, SOUTH, OR WEST");
    LINE(9, exits(2) = "NORTH OR WEST");
    LINE(10, exits(3) = "NORTH OR EAST");
    LINE(11, exits(4) = "EAST OR SOUTH");
    LINE(12, exits(5) = "EAST OR SOUTH");
    LINE(13, exits(6) = "EAST OR WEST");
    LINE(14, exits(7) = "NORTH OR WEST");
    LINE(15, exits(8) = "WEST OR SOUTH");
    LINE(16, exits(9) = "NORTH OR EAST");
    LINE(17, exits(10) = "WEST OR SOUTH");
    LINE(18, exits(11) = "EAST OR WEST");
    LINE(19, exits(12) = "EAST OR SOUTH");
    LINE(20, exits(13) = "NORTH OR WEST");
    LINE(21, exits(14) = "EAST OR WEST");
    LINE(22, exits(15) = "NORTH, SOUTH, OR EAST");
    LINE(23, exits(16) = "SOUTH");
    LINE(24, exits(17) = "NORTH");

    // The introduction: two pages, three keys, and only then does the clock start.
    LINE(27, PRINT());
    LINE(28, PRINT());
    LINE(29, PRINT("You have not slept in two days when the radio wakes you. A woman is dead aboard"));
    LINE(30, PRINT("the Marrowgate, a liner too big and too costly for the likes of you, and the"));
    LINE(31, PRINT("captain wants a detective before she makes port. The launch leaves you at her"));
    LINE(32, PRINT("side in the dark, and now the whole ship seems to hold its breath around you:"));
    LINE(33, PRINT("you are alone with the hum of the engines and the sound of your own steps."));
    LINE(34, PRINT());
    LINE(35, PRINT("You asked to be left alone with the body, and the crew was glad to go. Nothing"));
    LINE(36, PRINT("has been touched. A scent of lavender hangs in the air, sweet and out of place,"));
    LINE(37, PRINT("and the sea rolls the ship slowly from side to side, as if to rock the dead to"));
    LINE(38, PRINT("sleep."));
    LINE(39, PRINT());
    LINE(40, PRINT("Who could have done this to her? Somebody aboard knows. Somebody always knows,"));
    LINE(41, PRINT("and somebody always lies about it. You have only ever trusted one rule:"));
    // The first loop repeats while a key is waiting, reading away any key typed early, and the
    // second waits for a fresh one, so a key typed ahead cannot skip the page; every pause below
    // uses the same pair.
    do {} while (CONDITION(42, INKEY$() != ""));
    do {} while (CONDITION(43, INKEY$() == ""));
    LINE(44, CLS());
    LINE(45, PRINT("everybody has a reason, and the dead deserve to have theirs told. Your watch"));
    LINE(46, PRINT("says 1:34 in the morning. The ship will dock before long, and when the"));
    LINE(47, PRINT("passengers walk down the gangway, so will the killer. Until then the night is"));
    LINE(48, PRINT("yours. Time to go to work."));
    do {} while (CONDITION(49, INKEY$() != ""));
    do {} while (CONDITION(50, INKEY$() == ""));
    LINE(51, PRINT("Press any key to Continue..."));
    LINE(52, PRINT());
    LINE(53, PRINT());
    // A lone wait with no draining loop: the key that ended the previous pause has already been
    // read, so this waits for the next key.
    do {} while (CONDITION(54, INKEY$() == ""));
    // The clock starts only here, after the last key of the introduction. TIMER gives the seconds
    // since midnight, to a thousandth with this argument, so a start at 1:00:00 gives 3600 + 1800
    // = 5400.
    LINE(55, deadline = time_allowed + TIMER(.001));

    // The turn loop: the header with the compass of the room, the room, one command.
turn_loop:
    // Every turn clears and redraws the whole screen, so after a move the header, compass and room
    // text are already those of the new room.
    LINE(59, CLS());
    LINE(60, PRINT());
    LINE(61, PRINT());
    LINE(62, PRINT());
    LINE(63, PRINT(SPACE$(23), STRING$(32, 95), SPACE$(24)));
    // LEFT$ of the text padded with 32 spaces cuts it to exactly 32 characters: "Quillon" (7) gets
    // 25 trailing spaces, and both slashes of the frame line up whatever the text.
    LINE(64, PRINT(SPACE$(22), "/", LEFT$(StringValue("Quillon") + SPACE$(32), 32), "\\", SPACE$(21)));
    LINE(65, PRINT(SPACE$(22), "/", LEFT$(StringValue("Written by: ") + "Norvale" + SPACE$(32), 32), "\\", SPACE$(24)));
    LINE(66, PRINT(SPACE$(22), "/", STRING$(32, 95), "\\", SPACE$(20)));
    LINE(67, PRINT(SPACE$(76)));
    LINE(68, PRINT(SPACE$(33), "Episode Four:"));
    LINE(69, PRINT(SPACE$(27), "Marrowgate"));
    // The trailing semicolon keeps the cursor on the line, so the north letter lands in the column
    // over the + of the row below.
    LINE(70, PRINT(SPACE$(38), semicolon));
    // INSTR gives the 1-based position of NORTH in the room's exits text, or 0 when it is absent;
    // with no north exit the empty PRINT still ends the line, so the row stays blank and the rows
    // below do not shift.
    if (CONDITION(71, INSTR(exits(room), "NORTH") > 0)) LINE(71, PRINT("N")); else LINE(71, PRINT());
    LINE(72, PRINT("*---------------------------------* ", semicolon));
    // A missing west or east prints a space in place of its letter, so the + keeps its column; in
    // room 16, whose text is only "SOUTH", just the S shows.
    if (CONDITION(73, INSTR(exits(room), "WEST") > 0)) LINE(73, PRINT("W", semicolon)); else LINE(73, PRINT(" ", semicolon));
    LINE(74, PRINT(" + ", semicolon));
    if (CONDITION(75, INSTR(exits(room), "EAST") > 0)) LINE(75, PRINT("E", semicolon)); else LINE(75, PRINT(" ", semicolon));
    LINE(76, PRINT(" *------------------------------------*"));
    LINE(77, PRINT(SPACE$(38), semicolon));
    if (CONDITION(78, INSTR(exits(room), "SOUTH") > 0)) LINE(78, PRINT("S")); else LINE(78, PRINT());
    LINE(79, PRINT());
    LINE(80, PRINT("If you are stuck just type HELP."));
    LINE(81, PRINT());
    // Return indices 0 and 1 bring control back behind each call; after the command the loop
    // starts over, whether or not the command matched anything.
    GOSUB(82, describe_room, 0);
    GOSUB(83, handle_command, 1);
    GOTO(84, turn_loop);

    // One command, matched whole against the dispatch table, entry by entry.
handle_command:
    // The trailing semicolon leaves the prompt and the typed command on one line.
    LINE(88, PRINT("> ", semicolon));
    LINE(89, command = timed_command_entry());
    // Uppercases, then trims both ends, so " look " matches LOOK. Inner spaces stay, and every
    // test below compares the whole string, so "GO  NORTH" with two spaces or "TALK DOCTOR"
    // matches nothing.
    LINE(90, command = LTRIM$(RTRIM$(UCASE$(command))));
    // Any of the four quit words ends the game at once, with no confirmation.
    if (CONDITION(91, command == "END" || command == "QUIT" || command == "EXIT" || command == "Q")) LINE(91, END());
    // Tests run top to bottom and the first match jumps to after_command; a command that matches
    // none falls through all of them, and the turn ends with no message.
    if (CONDITION(92, command == "HELP" || command == "H")) {
        LINE(93, CLS());
        LINE(94, PRINT("HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME..."));
        LINE(95, PRINT());
        LINE(96, PRINT("LOOK                         - CHECK FOR AVAILABLE EXITS"));
        LINE(97, PRINT("NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION"));
        LINE(98, PRINT("EXAMINE (OBJECT)             - EXAMINE AN OBJECT"));
        LINE(99, PRINT("USE (OBJECT)                 - USE AN OBJECT"));
        LINE(100, PRINT("READ (OBJECT)                - READ AN OBJECT"));
        LINE(101, PRINT("TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT"));
        LINE(102, PRINT("TALK                         - TALK TO SOMEONE"));
        LINE(103, PRINT("PRESENT EVIDENCE             - WHEN YOU THINK YOU'VE SOLVED THE CASE"));
        LINE(104, PRINT("INVENTORY                    - VIEW YOUR INVENTORY"));
        LINE(105, PRINT("HELP                         - VIEW THIS SCREEN"));
        LINE(106, PRINT("END                          - END GAME"));
        LINE(107, PRINT());
        LINE(108, PRINT("PRESS ANY KEY..."));
        do {} while (CONDITION(109, INKEY$() != ""));
        do {} while (CONDITION(110, INKEY$() == ""));
        GOTO(111, after_command);
    }
    // LOOK prints the room's exits text as it stands, e.g. "NORTH OR WEST" in room 2.
    if (CONDITION(113, command == "LOOK AROUND" || command == "LOOK" || command == "L")) {
        LINE(114, CLS());
        LINE(115, PRINT(exits(room)));
        LINE(116, PRINT());
        LINE(117, PRINT("PRESS ANY KEY..."));
        do {} while (CONDITION(118, INKEY$() != ""));
        do {} while (CONDITION(119, INKEY$() == ""));
        GOTO(120, after_command);
    }
    if (CONDITION(122, command == "INVENTORY" || command == "INV" || command == "ITEMS" || command == "I")) {
        LINE(123, CLS());
        LINE(124, PRINT("INVENTORY..."));
        LINE(125, PRINT());
        // The photo is the only item the inventory can list, and it appears only after TAKE PHOTO
        // has set photo_taken to 1.
        if (CONDITION(126, photo_taken == 1)) LINE(126, PRINT("Photo of victim."));
        LINE(127, PRINT());
        LINE(128, PRINT("PRESS ANY KEY..."));
        do {} while (CONDITION(129, INKEY$() != ""));
        do {} while (CONDITION(130, INKEY$() == ""));
        GOTO(131, after_command);
    }
    // The branch for the current room sets the new room and jumps out at once, so the new room is
    // never tested again under the same command. A room with no exit that way, such as room 4
    // going north, leaves the player in place with no message.
    if (CONDITION(133, command == "GO NORTH" || command == "NORTH" || command == "N")) {
        if (CONDITION(134, room == 1)) { LINE(134, room = 5); GOTO(134, after_command); }
        if (CONDITION(135, room == 2)) { LINE(135, room = 1); GOTO(135, after_command); }
        if (CONDITION(136, room == 3)) { LINE(136, room = 4); GOTO(136, after_command); }
        if (CONDITION(137, room == 7)) { LINE(137, room = 8); GOTO(137, after_command); }
        if (CONDITION(138, room == 9)) { LINE(138, room = 10); GOTO(138, after_command); }
        if (CONDITION(139, room == 13)) { LINE(139, room = 12); GOTO(139, after_command); }
        if (CONDITION(140, room == 15)) { LINE(140, room = 16); GOTO(140, after_command); }
        if (CONDITION(141, room == 17)) { LINE(141, room = 15); GOTO(141, after_command); }
        GOTO(142, after_command);
    }
    // Every door appears in the lists of both of its directions, e.g. east from 3 to 2 here and
    // west from 2 to 3 below, which keeps the exits text true from either side.
    if (CONDITION(144, command == "GO EAST" || command == "EAST" || command == "E")) {
        if (CONDITION(145, room == 3)) { LINE(145, room = 2); GOTO(145, after_command); }
        if (CONDITION(146, room == 4)) { LINE(146, room = 1); GOTO(146, after_command); }
        if (CONDITION(147, room == 5)) { LINE(147, room = 6); GOTO(147, after_command); }
        if (CONDITION(148, room == 6)) { LINE(148, room = 7); GOTO(148, after_command); }
        if (CONDITION(149, room == 9)) { LINE(149, room = 8); GOTO(149, after_command); }
        if (CONDITION(150, room == 11)) { LINE(150, room = 10); GOTO(150, after_command); }
        if (CONDITION(151, room == 12)) { LINE(151, room = 11); GOTO(151, after_command); }
        if (CONDITION(152, room == 14)) { LINE(152, room = 13); GOTO(152, after_command); }
        if (CONDITION(153, room == 15)) { LINE(153, room = 14); GOTO(153, after_command); }
        GOTO(154, after_command);
    }
    if (CONDITION(156, command == "GO SOUTH" || command == "SOUTH" || command == "S")) {
        if (CONDITION(157, room == 1)) { LINE(157, room = 2); GOTO(157, after_command); }
        if (CONDITION(158, room == 4)) { LINE(158, room = 3); GOTO(158, after_command); }
        if (CONDITION(159, room == 5)) { LINE(159, room = 1); GOTO(159, after_command); }
        if (CONDITION(160, room == 8)) { LINE(160, room = 7); GOTO(160, after_command); }
        if (CONDITION(161, room == 10)) { LINE(161, room = 9); GOTO(161, after_command); }
        if (CONDITION(162, room == 12)) { LINE(162, room = 13); GOTO(162, after_command); }
        // Room 15 is the only room with three exits beyond room 1: north to 16, south to 17 and
        // east back to 14.
        if (CONDITION(163, room == 15)) { LINE(163, room = 17); GOTO(163, after_command); }
        if (CONDITION(164, room == 16)) { LINE(164, room = 15); GOTO(164, after_command); }
        GOTO(165, after_command);
    }
    if (CONDITION(167, command == "GO WEST" || command == "WEST" || command == "W")) {
        if (CONDITION(168, room == 1)) { LINE(168, room = 4); GOTO(168, after_command); }
        if (CONDITION(169, room == 2)) { LINE(169, room = 3); GOTO(169, after_command); }
        if (CONDITION(170, room == 6)) { LINE(170, room = 5); GOTO(170, after_command); }
        if (CONDITION(171, room == 7)) { LINE(171, room = 6); GOTO(171, after_command); }
        if (CONDITION(172, room == 8)) { LINE(172, room = 9); GOTO(172, after_command); }
        if (CONDITION(173, room == 10)) { LINE(173, room = 11); GOTO(173, after_command); }
        if (CONDITION(174, room == 11)) { LINE(174, room = 12); GOTO(174, after_command); }
        if (CONDITION(175, room == 13)) { LINE(175, room = 14); GOTO(175, after_command); }
        if (CONDITION(176, room == 14)) { LINE(176, room = 15); GOTO(176, after_command); }
        GOTO(177, after_command);
    }
    // The room verbs and the accusations: each only in its room.
    if (CONDITION(180, command == "EXAMINE PHOTO" && room == 1 && photo_taken == 0)) {
        LINE(181, CLS());
        LINE(182, PRINT("A photo of the victim, laughing on a sunny beach with the wind in her hair."));
        LINE(183, PRINT("On the back of it a note is written in a small, careful hand."));
        LINE(184, PRINT());
        LINE(185, PRINT("TAKE PHOTO"));
        LINE(186, PRINT("READ NOTE"));
        do {} while (CONDITION(187, INKEY$() != ""));
        do {} while (CONDITION(188, INKEY$() == ""));
        GOTO(189, after_command);
    }
    if (CONDITION(191, command == "READ NOTE" && room == 1)) {
        LINE(192, CLS());
        LINE(193, PRINT("The dark feelings are back, and this time they will not leave me. My medicine"));
        LINE(194, PRINT("does nothing any more, and lately it even tastes odd, too sweet, all wrong."));
        LINE(195, PRINT("I am sorry, truly sorry, for all of it. I knew what he was up to, I knew all"));
        LINE(196, PRINT("along and I said nothing, and I cannot carry that another day."));
        LINE(197, PRINT("By the time anyone reads this, I will be dead."));
        do {} while (CONDITION(198, INKEY$() != ""));
        do {} while (CONDITION(199, INKEY$() == ""));
        GOTO(200, after_command);
    }
    // Works once: photo_taken goes from 0 to 1, which drops the PHOTO line from room 1's
    // description, puts the photo in the inventory and makes a second TAKE PHOTO match nothing.
    if (CONDITION(202, command == "TAKE PHOTO" && room == 1 && photo_taken == 0)) {
        LINE(203, photo_taken = 1);
        LINE(204, PRINT("You have taken the Photo."));
        do {} while (CONDITION(205, INKEY$() != ""));
        do {} while (CONDITION(206, INKEY$() == ""));
        GOTO(207, after_command);
    }
    // The topics printed under the doctor's answers are only hints: each topic is its own command,
    // accepted at any time in room 4, in any order, without TALK TO DOCTOR first.
    if (CONDITION(209, command == "EXAMINE DOCTOR" && room == 4)) {
        LINE(210, CLS());
        LINE(211, PRINT("An older man, his hair turning grey at the temples. His eyes are red and heavy;"));
        LINE(212, PRINT("he looks as if he has not slept for days."));
        do {} while (CONDITION(213, INKEY$() != ""));
        do {} while (CONDITION(214, INKEY$() == ""));
        GOTO(215, after_command);
    }
    if (CONDITION(217, command == "TALK TO DOCTOR" && room == 4)) {
        LINE(218, CLS());
        LINE(219, PRINT("-A shame, a terrible shame,- the doctor says, and he shakes his head slowly."));
        LINE(220, PRINT());
        LINE(221, PRINT("HOW DID YOU KNOW THE VICTIM"));
        LINE(222, PRINT("DEPRESSION"));
        LINE(223, PRINT("ENEMIES"));
        do {} while (CONDITION(224, INKEY$() != ""));
        do {} while (CONDITION(225, INKEY$() == ""));
        GOTO(226, after_command);
    }
    if (CONDITION(228, command == "HOW DID YOU KNOW THE VICTIM" && room == 4)) {
        LINE(229, CLS());
        LINE(230, PRINT("-I was a friend of the family for years,- the doctor says. -Later I treated"));
        LINE(231, PRINT("her, too, for her depression. Her husband swindled us all, family and friends"));
        LINE(232, PRINT("alike, with his land deals, and then he ran off with the money. He left her"));
        LINE(233, PRINT("behind to face the rest of us, and all of the guilt fell on her. Every last"));
        LINE(234, PRINT("bit of it.-"));
        LINE(235, PRINT());
        LINE(236, PRINT("DEPRESSION"));
        LINE(237, PRINT("ENEMIES"));
        do {} while (CONDITION(238, INKEY$() != ""));
        do {} while (CONDITION(239, INKEY$() == ""));
        GOTO(240, after_command);
    }
    if (CONDITION(242, command == "DEPRESSION" && room == 4)) {
        LINE(243, CLS());
        LINE(244, PRINT("-She felt she dragged everyone around her down with her. Shame will do that."));
        LINE(245, PRINT("And she was afraid: afraid of her enemies, afraid to go out, afraid to stay"));
        LINE(246, PRINT("in. I did what I could for her.-"));
        LINE(247, PRINT());
        LINE(248, PRINT("ENEMIES"));
        do {} while (CONDITION(249, INKEY$() != ""));
        do {} while (CONDITION(250, INKEY$() == ""));
        GOTO(251, after_command);
    }
    if (CONDITION(253, command == "ENEMIES" && room == 4)) {
        LINE(254, CLS());
        LINE(255, PRINT("-She made a great many enemies, thanks to him. Look around you: the people on"));
        LINE(256, PRINT("this ship are all that is left of the life she had, friends or what passes"));
        LINE(257, PRINT("for friends. Not even her own family forgave her in the end.-"));
        LINE(258, PRINT("The doctor looks down into his glass and says no more."));
        do {} while (CONDITION(259, INKEY$() != ""));
        do {} while (CONDITION(260, INKEY$() == ""));
        GOTO(261, after_command);
    }
    // The accusation is one command whose result depends only on the room: room 4 solves the case,
    // rooms 8, 10 and 17 lose it, and anywhere else it matches nothing. photo_taken is not tested,
    // so no evidence needs to be held.
    if (CONDITION(263, command == "PRESENT EVIDENCE" && room == 4)) {
        LINE(264, CLS());
        // The jump leaves the command handler for good: the ending finishes with END and does not
        // come back to the turn loop.
        GOTO(265, solved_ending);
    }
    if (CONDITION(267, command == "EXAMINE LUCY" && room == 8)) {
        LINE(268, CLS());
        LINE(269, PRINT("A young blonde woman in horn-rimmed glasses and a plain grey dress. Among the"));
        LINE(270, PRINT("jewels and dinner jackets of this ship, she seems not to fit in at all."));
        do {} while (CONDITION(271, INKEY$() != ""));
        do {} while (CONDITION(272, INKEY$() == ""));
        GOTO(273, after_command);
    }
    // Lucy has a single question, shown after TALK TO LUCY but, like every topic, accepted at any
    // time in room 8.
    if (CONDITION(275, command == "TALK TO LUCY" && room == 8)) {
        LINE(276, CLS());
        LINE(277, PRINT("-What a tragic night,- Lucy says. -I only met her a few times, but she was"));
        LINE(278, PRINT("always so happy. I can't believe she's gone.-"));
        LINE(279, PRINT());
        LINE(280, PRINT("WHERE WERE YOU AT THE TIME OF THE MURDER"));
        do {} while (CONDITION(281, INKEY$() != ""));
        do {} while (CONDITION(282, INKEY$() == ""));
        GOTO(283, after_command);
    }
    if (CONDITION(285, command == "WHERE WERE YOU AT THE TIME OF THE MURDER" && room == 8)) {
        LINE(286, CLS());
        LINE(287, PRINT("-I was with her in the dining room after supper. She was crying, and she"));
        LINE(288, PRINT("wouldn't say why. I went to my cabin to change for the evening, and when I"));
        LINE(289, PRINT("came back I found her... like that.-"));
        LINE(290, PRINT("Lucy draws on her cigarette with a shaking hand."));
        do {} while (CONDITION(291, INKEY$() != ""));
        do {} while (CONDITION(292, INKEY$() == ""));
        GOTO(293, after_command);
    }
    if (CONDITION(295, command == "PRESENT EVIDENCE" && room == 8)) {
        LINE(296, CLS());
        GOTO(297, wrong_ending);
    }
    if (CONDITION(299, command == "EXAMINE GRANT" && room == 10)) {
        LINE(300, CLS());
        LINE(301, PRINT("A heavy man in a grey suit, a glass of whiskey in his hand. His hair is a"));
        LINE(302, PRINT("mess, as if he had been pulling at it all night."));
        do {} while (CONDITION(303, INKEY$() != ""));
        do {} while (CONDITION(304, INKEY$() == ""));
        GOTO(305, after_command);
    }
    // Grant's two questions are hints in the same way; each works on its own while the player is
    // in room 10.
    if (CONDITION(307, command == "TALK TO GRANT" && room == 10)) {
        LINE(308, CLS());
        LINE(309, PRINT("-Dead, is she? Can't say I'm surprised,- Grant says, and empties his glass."));
        LINE(310, PRINT());
        LINE(311, PRINT("WHY DO YOU SAY THAT"));
        LINE(312, PRINT("WHERE WERE YOU WHEN SHE WAS MURDERED"));
        do {} while (CONDITION(313, INKEY$() != ""));
        do {} while (CONDITION(314, INKEY$() == ""));
        GOTO(315, after_command);
    }
    if (CONDITION(317, command == "WHY DO YOU SAY THAT" && room == 10)) {
        LINE(318, CLS());
        LINE(319, PRINT("-Her husband was a con man, the worst kind. He sold swamp land to half the"));
        LINE(320, PRINT("people on this ship as holiday resorts: sunshine, palm trees, the works. All"));
        LINE(321, PRINT("we ever got was mosquitoes and a bill. She smiled through all of it. Maybe"));
        LINE(322, PRINT("she knew, maybe she didn't. Either way, somebody has been paid back tonight.-"));
        do {} while (CONDITION(323, INKEY$() != ""));
        do {} while (CONDITION(324, INKEY$() == ""));
        GOTO(325, after_command);
    }
    if (CONDITION(327, command == "WHERE WERE YOU WHEN SHE WAS MURDERED" && room == 10)) {
        LINE(328, CLS());
        LINE(329, PRINT("-At the bar, fixing myself a drink; nobody was serving at that hour. Then I"));
        LINE(330, PRINT("heard her scream, and a thud, like something heavy hitting the floor. No"));
        LINE(331, PRINT("gunshot, I'd know a gunshot. I stayed where I was. I'm not a brave man,"));
        LINE(332, PRINT("Detective, and I never said I was.-"));
        do {} while (CONDITION(333, INKEY$() != ""));
        do {} while (CONDITION(334, INKEY$() == ""));
        GOTO(335, after_command);
    }
    if (CONDITION(337, command == "PRESENT EVIDENCE" && room == 10)) {
        LINE(338, CLS());
        GOTO(339, wrong_ending);
    }
    if (CONDITION(341, command == "EXAMINE NANCY" && room == 17)) {
        LINE(342, CLS());
        LINE(343, PRINT("A woman in her late forties in a black dress, as if she had come aboard"));
        LINE(344, PRINT("already dressed for a funeral. Her hands tremble in her lap."));
        do {} while (CONDITION(345, INKEY$() != ""));
        do {} while (CONDITION(346, INKEY$() == ""));
        GOTO(347, after_command);
    }
    // Nancy is offered no topics: TALK TO NANCY prints her words and lists no questions to follow.
    if (CONDITION(349, command == "TALK TO NANCY" && room == 17)) {
        LINE(350, CLS());
        LINE(351, PRINT("-I was out on deck for some air when I heard the scream,- Nancy whispers."));
        LINE(352, PRINT("-Poor dear. She was always so happy, always laughing. Who would do this?-"));
        do {} while (CONDITION(353, INKEY$() != ""));
        do {} while (CONDITION(354, INKEY$() == ""));
        GOTO(355, after_command);
    }
    if (CONDITION(357, command == "PRESENT EVIDENCE" && room == 17)) {
        LINE(358, CLS());
        GOTO(359, wrong_ending);
    }
    // The body's commands test only the room, not photo_taken, so they keep working after the
    // photo is taken; each answer lists the commands that come after it.
    if (CONDITION(361, command == "EXAMINE BODY" && room == 1)) {
        LINE(362, CLS());
        LINE(363, PRINT("She wears a red dress, darker now where the blood has soaked into it. Her skin"));
        LINE(364, PRINT("is pale and cold: she has been dead for some hours. A butcher's knife stands"));
        LINE(365, PRINT("in her chest."));
        LINE(366, PRINT());
        LINE(367, PRINT("TALK TO BODY"));
        LINE(368, PRINT("EXAMINE WOUND"));
        LINE(369, PRINT("EXAMINE KNIFE"));
        LINE(370, PRINT("TAKE KNIFE"));
        do {} while (CONDITION(371, INKEY$() != ""));
        do {} while (CONDITION(372, INKEY$() == ""));
        GOTO(373, after_command);
    }
    if (CONDITION(375, command == "TALK TO BODY" && room == 1)) {
        LINE(376, CLS());
        LINE(377, PRINT("The dead tell no tales. She only stares at the ceiling."));
        LINE(378, PRINT());
        LINE(379, PRINT("EXAMINE WOUND"));
        LINE(380, PRINT("EXAMINE KNIFE"));
        LINE(381, PRINT("TAKE KNIFE"));
        do {} while (CONDITION(382, INKEY$() != ""));
        do {} while (CONDITION(383, INKEY$() == ""));
        GOTO(384, after_command);
    }
    if (CONDITION(386, command == "EXAMINE WOUND" && room == 1)) {
        LINE(387, CLS());
        LINE(388, PRINT("Around the entry wound are other stab marks, shallow ones, made in a frenzy."));
        LINE(389, PRINT());
        LINE(390, PRINT("EXAMINE KNIFE"));
        LINE(391, PRINT("TAKE KNIFE"));
        do {} while (CONDITION(392, INKEY$() != ""));
        do {} while (CONDITION(393, INKEY$() == ""));
        GOTO(394, after_command);
    }
    if (CONDITION(396, command == "EXAMINE KNIFE" && room == 1)) {
        LINE(397, CLS());
        LINE(398, PRINT("An ordinary butcher's knife from the galley, driven right through her."));
        LINE(399, PRINT());
        LINE(400, PRINT("TAKE KNIFE"));
        do {} while (CONDITION(401, INKEY$() != ""));
        do {} while (CONDITION(402, INKEY$() == ""));
        GOTO(403, after_command);
    }
    // Taking the knife changes no state; only the message is shown.
    if (CONDITION(405, command == "TAKE KNIFE" && room == 1)) {
        LINE(406, CLS());
        LINE(407, PRINT("Best to leave it alone until the ship returns to port."));
        do {} while (CONDITION(408, INKEY$() != ""));
        do {} while (CONDITION(409, INKEY$() == ""));
        GOTO(410, after_command);
    }
// The single exit of handle_command: RETURN goes back behind the GOSUB in the turn loop, which
// then jumps to turn_loop for the next turn.
after_command:
    RETURN(413);

    // The description of the current room, one subroutine per room.
describe_room:
    // Each room's subroutine uses return index room + 1, e.g. room 5 uses 6. room does not change
    // inside them, so after one returns every later test fails, and a room outside 1 to 17 would
    // print no description at all.
    if (CONDITION(417, room == 1)) { GOSUB(417, room_1, 2); }
    if (CONDITION(418, room == 2)) { GOSUB(418, room_2, 3); }
    if (CONDITION(419, room == 3)) { GOSUB(419, room_3, 4); }
    if (CONDITION(420, room == 4)) { GOSUB(420, room_4, 5); }
    if (CONDITION(421, room == 5)) { GOSUB(421, room_5, 6); }
    if (CONDITION(422, room == 6)) { GOSUB(422, room_6, 7); }
    if (CONDITION(423, room == 7)) { GOSUB(423, room_7, 8); }
    if (CONDITION(424, room == 8)) { GOSUB(424, room_8, 9); }
    if (CONDITION(425, room == 9)) { GOSUB(425, room_9, 10); }
    if (CONDITION(426, room == 10)) { GOSUB(426, room_10, 11); }
    if (CONDITION(427, room == 11)) { GOSUB(427, room_11, 12); }
    if (CONDITION(428, room == 12)) { GOSUB(428, room_12, 13); }
    if (CONDITION(429, room == 13)) { GOSUB(429, room_13, 14); }
    if (CONDITION(430, room == 14)) { GOSUB(430, room_14, 15); }
    if (CONDITION(431, room == 15)) { GOSUB(431, room_15, 16); }
    if (CONDITION(432, room == 16)) { GOSUB(432, room_16, 17); }
    if (CONDITION(433, room == 17)) { GOSUB(433, room_17, 18); }
    RETURN(434);

room_1:
    LINE(437, PRINT("The BODY of a woman lies on the floor in a pool of her own blood. It has seeped"));
    LINE(438, PRINT("far into the white carpet and spoilt it beyond saving. A KNIFE still stands in"));
    LINE(439, PRINT("her chest, its handle turned up towards the lamp."));
    // Once TAKE PHOTO has set photo_taken to 1, the photo is no longer mentioned here.
    if (CONDITION(440, photo_taken == 0)) {
        LINE(441, PRINT());
        LINE(442, PRINT("You see a PHOTO of the recently deceased."));
    }
    RETURN(444);

room_2:
    LINE(447, PRINT("A small living room: two armchairs, a low table and a lamp turned down low."));
    LINE(448, PRINT("A magazine lies open on the floor, as if someone had left in a hurry."));
    RETURN(449);

room_3:
    LINE(452, PRINT("A quiet room. The thick carpet swallows every sound; even the engines seem far."));
    LINE(453, PRINT("Far off in a corner someone stands in the shadows, watching you."));
    RETURN(454);

room_4:
    // The doctor's room: his commands and the winning accusation are accepted only here.
    LINE(457, PRINT("The doctor's room smells of carbolic and, faintly, of lavender. The DOCTOR"));
    LINE(458, PRINT("stands back against the bookcase, drinking what seems to be club soda."));
    RETURN(459);

room_5:
    LINE(462, PRINT("A narrow hallway, lit by a row of small brass lamps."));
    RETURN(463);

room_6:
    LINE(466, PRINT("The ship rocks so hard in this passage that you cannot walk a straight line."));
    LINE(467, PRINT("You steady yourself against the wall and go on."));
    RETURN(468);

room_7:
    LINE(471, PRINT("Everything here is in order: chairs squared, ropes coiled, lamps trimmed. Yet"));
    LINE(472, PRINT("the size of this ship seems odd to you, as if it were larger inside than out."));
    RETURN(473);

room_8:
    // Lucy's room: her commands and one of the losing accusations work only here.
    LINE(476, PRINT("The small hallway ends here. LUCY leans against the wall, smoking a cigarette"));
    LINE(477, PRINT("and staring at nothing."));
    RETURN(478);

room_9:
    LINE(481, PRINT("A passage lined with portholes. Beyond the glass the sea is as black as ink."));
    LINE(482, PRINT("For a moment a shark fin cuts through the moonlight on the water, and is gone."));
    LINE(483, PRINT("You decide not to think about it."));
    RETURN(484);

room_10:
    // Grant's room: his commands and one of the losing accusations work only here.
    LINE(487, PRINT("Grant's room is thick with cigar smoke. GRANT gets up to greet you, sweating"));
    LINE(488, PRINT("through his collar although the night is cool."));
    RETURN(489);

room_11:
    LINE(492, PRINT("A tight hallway. For so costly a ship, its hallways are strangely narrow."));
    RETURN(493);

room_12:
    LINE(496, PRINT("A storage area. Life jackets hang in rows on hooks along the walls, orange and"));
    LINE(497, PRINT("silent, waiting for a night worse than this one."));
    RETURN(498);

room_13:
    LINE(501, PRINT("Music from another era drifts down the corridor from somewhere far away."));
    RETURN(502);

room_14:
    LINE(505, PRINT("The passages twist and turn here and fold back on themselves. You feel like a"));
    LINE(506, PRINT("mouse in a maze, and somebody else is holding the cheese."));
    RETURN(507);

room_15:
    LINE(510, PRINT("At last, the far end of the vessel. You let out a breath of relief."));
    RETURN(511);

room_16:
    // A dead end whose only exit is south, back to room 15.
    LINE(514, PRINT("A small sleeping cabin. The bed is made; nobody seems to have slept in it."));
    RETURN(515);

room_17:
    // Nancy's room, reached only south from room 15: her commands and the last losing accusation
    // work only here.
    LINE(518, PRINT("A cramped cabin at the end of the ship. NANCY sits on the edge of her bed, pale"));
    LINE(519, PRINT("and hunched, a handkerchief pressed to her mouth. She looks ill, and she does"));
    LINE(520, PRINT("not look up when you come in."));
    RETURN(521);

    // The endings. Only the accusation of the doctor solves the case.
solved_ending:
    // The colours change before the clear, so the whole ending screen shows in them; the ending
    // runs two pages, each closed by a fresh key, before END.
    LINE(525, COLOR(14, 1));
    LINE(526, CLS());
    LINE(527, PRINT("-You'll never prove it!- the doctor screams, and the police rush in from the"));
    LINE(528, PRINT("corridor. His face is twisted, and there is madness in his eyes."));
    LINE(529, PRINT());
    LINE(530, PRINT("-Why?- you ask him. -Why her?-"));
    LINE(531, PRINT());
    LINE(532, PRINT("-Why? She and that husband of hers conned us all! I lost a fortune in their"));
    LINE(533, PRINT("swamp land, everything I had ever worked for, and they laughed all the way to"));
    LINE(534, PRINT("the bank. Nobody should pity her. Nobody!-"));
    LINE(535, PRINT());
    LINE(536, PRINT("-You knew she was close to taking her own life, so you swapped her medication."));
    LINE(537, PRINT("With what?-"));
    LINE(538, PRINT());
    LINE(539, PRINT("He laughs, a high, thin laugh. -Sugar, Detective. Plain sugar.-"));
    LINE(540, PRINT());
    LINE(541, PRINT("The officers cuff him and lead him away, still laughing. When the cabin is"));
    LINE(542, PRINT("quiet again, your eyes come to rest on the dark stain she has left on the"));
    LINE(543, PRINT("white carpet."));
    do {} while (CONDITION(544, INKEY$() != ""));
    do {} while (CONDITION(545, INKEY$() == ""));
    LINE(546, CLS());
    LINE(547, PRINT("-Will he see jail time?- one of the officers asks you on the way out."));
    LINE(548, PRINT());
    LINE(549, PRINT("-He'll plead insanity,- you say. -With the right lawyer he'll get off lightly."));
    LINE(550, PRINT("Men like him usually do.-"));
    LINE(551, PRINT());
    LINE(552, PRINT("Back at your office the sun is coming up over the harbour. You loosen your tie,"));
    LINE(553, PRINT("lie down on the old couch and close your eyes for the first time in two days."));
    LINE(554, PRINT("Sleep has barely found you when there is a knock at the door. You drag"));
    LINE(555, PRINT("yourself up and open it. An old friend stands in the hallway with rain on her"));
    LINE(556, PRINT("coat, and without a word she hands you a bottle of bourbon. You know at once"));
    LINE(557, PRINT("that this is not a social call."));
    LINE(558, PRINT());
    LINE(559, PRINT("-I need a favour,- she says."));
    LINE(560, PRINT());
    LINE(561, PRINT("-What kind of favour?- you ask."));
    LINE(562, PRINT());
    LINE(563, PRINT("-Do you remember the summer we spent in Tessaly?- she asks. You remember."));
    LINE(564, PRINT());
    LINE(565, PRINT("Tune in next time for another episode of..."));
    LINE(566, PRINT());
    LINE(567, PRINT("Quillon Episode 5: Tessaly"));
    do {} while (CONDITION(568, INKEY$() != ""));
    do {} while (CONDITION(569, INKEY$() == ""));
    // END finishes the game here; nothing leads back to the turn loop or to the handler that
    // jumped here.
    LINE(570, END());

// Reached from the accusation in rooms 8, 10 or 17; the text speaks only of "the accused", so one
// page serves all three suspects.
wrong_ending:
    // The losing ending uses the same colours as the solved one.
    LINE(573, COLOR(14, 1));
    LINE(574, CLS());
    LINE(575, PRINT("The police take the accused away in handcuffs, and one by one everyone leaves"));
    LINE(576, PRINT("the ship. Weeks later the charges are dropped: the accused was innocent all"));
    LINE(577, PRINT("along. The real murderer walked down the gangway that night and was never seen"));
    LINE(578, PRINT("again. Her spirit haunts you still, and you know that you failed her."));
    do {} while (CONDITION(579, INKEY$() != ""));
    do {} while (CONDITION(580, INKEY$() == ""));
    // The lost case ends the game after a single page, where the solved case shows two.
    LINE(581, END());
}

}  // namespace game
