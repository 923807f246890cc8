#pragma once
// Speech on the page: the same decisions as the native speech (each new screen once it stands
// still, no clock ticks, the typed line, F2 and F3) carried out by the page, which puts the words
// in a live region for the browser's screen reader and, when the player asks, speaks them with the
// browser's speech synthesis; and the transcript, kept in the program's memory for the page's
// button that saves it.

namespace web {

// The page's speech service, watching the frames and keys. Call after frame production is installed
// and before the runtime's threads start.
void start_page_speech();

}  // namespace web
