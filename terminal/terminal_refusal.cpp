/*
 * Decides whether the page can be drawn here; the first failing check alone is named, with
 * standard output tested before standard input.
 */
#include "terminal/terminal_refusal.h"

namespace terminal {

std::string terminal_refusal(const char* term, bool stdin_is_tty, bool stdout_is_tty) {
    std::string reason;
    if (!stdout_is_tty) reason = "standard output is not a terminal";
    else if (!stdin_is_tty) reason = "standard input is not a terminal";
    else if (term == nullptr || *term == '\0') reason = "TERM is not set, so the page cannot be drawn";
    else if (std::string_view(term) == "dumb") reason = "TERM=dumb cannot draw the page";
    // An empty reason means every check passed; a refusal line always ends in a newline.
    if (reason.empty()) return reason;
    return "marrowgate: " + reason + "; play with --plain\n";
}

}  // namespace terminal
