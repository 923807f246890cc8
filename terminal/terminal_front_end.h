#pragma once
// The game in a terminal: the front end that takes the main thread instead of the window. It
// reads the keyboard from standard input and writes the page to standard output, and does
// nothing else the runtime or the game could tell apart from the window.
#include <functional>

#include "runtime/program/startup.h"

namespace terminal {

class TerminalFrontEnd final : public rt::WindowLayer {
public:
    // Takes the terminal (raw input, the game's screen) and lends the runtime its frame
    // production, message boxes and exit hook. Call before runtime_main.
    TerminalFrontEnd();
    // False when standard input or output is not a terminal: nothing was changed.
    bool usable() const { return usable_; }
    // The input loop: keys to the runtime, pages and dialogs to the terminal, until the process ends.
    void run(int argc, char** argv) override;

private:
    bool usable_ = false;
};

}  // namespace terminal

namespace terminal {

// The whole process in the terminal: the front end, then before_runtime (what watches the front
// end's hooks, when given), then the runtime around the main routine. When standard input or
// output is not a terminal, or the terminal cannot draw the page (TERM dumb or unset), says so in
// one line on stderr, naming the plain mode, and exits with code 1.
[[noreturn]] void run_in_terminal(int argc, char** argv, rt::MainRoutine main_routine,
                                  const std::function<void()>& before_runtime = {});

}  // namespace terminal
