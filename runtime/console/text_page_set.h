#pragma once
// The page set of text mode 0 and the console's part of start-up.
#include "runtime/console/text_geometry.h"

namespace rt {

// Frees every screen page and builds pages 0-7 in the geometry: pages that fit the video segment
// at 0xB8000 + page x page bytes, the others with memory of their own; the whole segment becomes
// blank start-up cells and page 0 is selected for output, reading and display. Runs with the
// display held. When memory is short it raises error 7 and the old pages stay.
void create_text_page_set(TextGeometry geometry);

// Start-up: the built-in fonts and palettes, SCREEN 0 (the blank 80 x 25 screen with pages
// 0-7) and the permission for LOCATE's switch to 80 x 50.
void create_default_screen();

}  // namespace rt
