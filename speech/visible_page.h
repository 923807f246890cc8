#pragma once
// The text page the display shows, read as rows for speech and transcripts.
#include "speech/page_text.h"

namespace speech {

// The visible page as it is now (the display's view of it, read word by word as the display
// thread reads it); empty when no text page is shown.
PageText read_visible_page();

}  // namespace speech
