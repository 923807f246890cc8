/*
 * Writes text decided under one lock to standard output, looping over partial writes. A failed
 * write marks the output broken and asks the game to close, and every later write is then dropped.
 */
#include "plain/plain_output.h"

#include <unistd.h>

#include <cerrno>

#include "runtime/core/shared_flags.h"

namespace plain {

void PlainOutput::write(const std::function<std::string(PlainText&)>& decide) {
    std::lock_guard lock(mutex_);
    const std::string text = decide(text_);
    size_t done = 0;
    while (!broken_ && done < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        // An interrupted write is retried; zero or any other error stops writing for good.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            broken_ = true;
            rt::flags.close_request.fetch_or(1);
            break;
        }
        done += static_cast<size_t>(n);
    }
}

bool PlainOutput::time_answer_owed() {
    std::lock_guard lock(mutex_);
    return text_.time_answer_owed();
}

void PlainSink::carry_out(const std::vector<speech::Action>& actions) {
    output_.write([&actions](PlainText& text) { return text.actions(actions); });
}

}  // namespace plain
