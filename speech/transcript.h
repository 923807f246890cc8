#pragma once
// The transcript: a UTF-8 text file to which each stable screen (its clock row left out) and each
// command entered are appended, under a header line naming the game and the date. A write that
// fails (a full disk) ends the transcript with one line on standard error and, where it fits, a
// last line in the file saying why it stops there; the game goes on.
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "speech/action_sink.h"
#include "speech/screen_lines.h"

namespace speech {

// "Marrowgate transcript, 2026-12-13 05:40" for that local time.
std::string transcript_header(const std::tm& local_time);

// The file's last line when a write failed for `reason`: "[The transcript stops here: No space
// left on device.]".
std::string transcript_stop_line(const std::string& reason);

class Transcript final : public ActionSink {
public:
    // Opens the file for appending and writes the header; null with `error` set when it cannot.
    static std::unique_ptr<Transcript> open(const std::string& path, const std::tm& local_time, std::string& error);
    ~Transcript() override;

    void carry_out(const std::vector<Action>& actions) override;
    bool stopped() const { return file_ == nullptr; }

private:
    Transcript(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
    void write(const std::string& text);

    std::FILE* file_;
    std::string path_;
    // The prompt row of the last screen is written when the next screen or its command comes.
    ScreenLines lines_{ScreenLines::PromptRow::held};
};

}  // namespace speech
