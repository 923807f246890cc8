/*
 * Posts each call to the browser's main thread and returns without waiting. Texts the page reads
 * later are copied onto the heap by page_copy, and the page's script frees each copy once it has
 * read it; post_dialog passes pointers into the caller's strings instead.
 */
#include "web/page_bridge.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace web {

namespace {

// A copy the page frees once it has read it, for texts that may change before it runs.
char* page_copy(const std::string& text) {
    // The extra byte keeps the terminating NUL, which UTF8ToString needs to find the end.
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

void post_frame_ready() {
    MAIN_THREAD_ASYNC_EM_ASM({ Module.webFrameReady(); });
}

void post_title(const std::string& title) {
    char* copy = page_copy(title);
    // If the copy cannot be allocated, the title is dropped rather than posted.
    if (!copy) return;
    MAIN_THREAD_ASYNC_EM_ASM({
        Module.webTitle(UTF8ToString($0));
        _free($0);
    }, copy);
}

void post_dialog(const std::string& title, const std::string& text, const std::string& labels) {
    // These pointers are read on the main thread after this returns, so the caller's strings must
    // stay alive until the box is answered.
    MAIN_THREAD_ASYNC_EM_ASM({ Module.webDialog(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2)); },
                             title.c_str(), text.c_str(), labels.c_str());
}

void post_speech(PageSpeech kind, const std::string& text) {
    char* copy = page_copy(text);
    if (!copy) return;
    MAIN_THREAD_ASYNC_EM_ASM({
        Module.webSpeech($0, UTF8ToString($1));
        _free($1);
    }, static_cast<int>(kind), copy);
}

void post_game_over() {
    MAIN_THREAD_ASYNC_EM_ASM({ Module.webGameOver(); });
}

}  // namespace web
