#pragma once
// Screens as a reader of plain text gets them: the words of the page without its drawing, and on
// the next turn only what the reader has not read yet. Rows are the screen's rows as the
// transcript keeps them (UTF-8, trailing spaces removed).
#include <string>
#include <vector>

#include "speech/page_text.h"

namespace speech {

// The rows of a screen's text as actions carry it (rows joined by line ends).
PageText rows_of(const std::string& text);

// The text written for a screen, its rows joined by line ends: the compass said in words ("Exits:
// north, west, south."); rows with their box drawing and indentation left out, and left out whole
// where no word was left on them; one blank row between texts, none before the first or after the
// last; empty when nothing is left.
std::string plain_text(const PageText& screen);

// The rows of a turn screen that a reader of the last turn screen has not read. Nothing when it is
// the same screen back (a reply was dismissed). When both show the same title above their compass
// (the next turn of the game), not the title again but the compass (the exits of the room, said
// for every room), and below it the blocks of rows (runs between blank rows) from the first that
// shows new text on: blocks read at the same place before (the help line) are not repeated, and
// no block is cut. Where rows only went, everything below the compass. Otherwise the whole screen.
PageText new_turn_rows(const PageText& last_turn, const PageText& turn);

}  // namespace speech
