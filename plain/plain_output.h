#pragma once
// Standard output of the plain front end: the one place that writes it. The screen watch's thread
// hands over its decisions, the main thread its own lines; both go through one lock, so that each
// piece is written whole and in the order decided. Output that cannot be written (the reader of
// the pipe has gone) ends the game as a closed window does.
#include <functional>
#include <mutex>
#include <vector>

#include "plain/plain_text.h"
#include "speech/action_sink.h"

namespace plain {

class PlainOutput {
public:
    explicit PlainOutput(bool echo_lines) : text_(echo_lines) {}
    // Decides with the text's state under the lock and writes what it returns.
    void write(const std::function<std::string(PlainText&)>& decide);
    bool time_answer_owed();

private:
    std::mutex mutex_;
    PlainText text_;
    bool broken_ = false;
};

// The screen watch's sink that writes to the output.
class PlainSink final : public speech::ActionSink {
public:
    explicit PlainSink(PlainOutput& output) : output_(output) {}
    void carry_out(const std::vector<speech::Action>& actions) override;

private:
    PlainOutput& output_;
};

}  // namespace plain
