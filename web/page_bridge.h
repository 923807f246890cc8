#pragma once
// Calls from the program's threads to the page's script, which runs on the browser's main thread:
// each is posted there and returns at once (the browser's thread must never wait for ours).
#include <string>
#include <string_view>

namespace web {

// A new frame is ready: the page takes it (take_frame) when its thread gets to it.
void post_frame_ready();
// _TITLE: the page's title.
void post_title(const std::string& title);
// A message box to show: its buttons' labels joined by "\n". The texts must stay valid until it
// is answered.
void post_dialog(const std::string& title, const std::string& text, const std::string& labels);
// Words for the page's live region and voice.
enum class PageSpeech {
    cancel = 0,  // stop what is being said
    say = 1,     // read after what is being said
    answer = 2,  // a short answer to a key: an echoed character, the time left
};
void post_speech(PageSpeech kind, const std::string& text);
// The program has ended: the page keeps its last picture and offers a new game.
void post_game_over();

}  // namespace web
