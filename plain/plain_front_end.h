#pragma once
// The game as lines of text: the front end for a screen reader in a terminal, a Braille display,
// a pipe or a chat bot. Each screen is written to standard output once it stands still, as the
// transcript writes it; each line read from standard input is typed where the game waits. The
// screen watch of speech decides what a screen is; the same game and runtime run behind it.
#include <string>

#include "runtime/program/startup.h"

namespace speech {
class SpeechService;
}

namespace plain {

class PlainOutput;

class PlainFrontEnd final : public rt::WindowLayer {
public:
    PlainFrontEnd(PlainOutput& output, speech::SpeechService& service) : output_(output), service_(service) {}
    // The main thread's loop: a line read, then typed once the game is ready for it, until
    // standard input ends (the game then ends as a closed window ends it, with code 0).
    void run(int argc, char** argv) override;

private:
    PlainOutput& output_;
    speech::SpeechService& service_;
};

// The whole process as plain text: the frames' handshakes kept without pictures, the screen
// watch writing to standard output (with the voice and the transcript when asked for), then the
// runtime around the main routine. A transcript that cannot be opened is an error on stderr and
// exit code 1.
[[noreturn]] void run_as_plain_text(int argc, char** argv, rt::MainRoutine main_routine, bool speak,
                                    const std::string& transcript_path);

}  // namespace plain
