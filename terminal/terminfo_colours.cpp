/*
 * Looks up TERM's terminfo colour count; a failed setup or a negative tigetnum result gives -1.
 */
#include "terminal/terminfo_colours.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace terminal {

int terminfo_colours() {
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return -1;
    const int colours = tigetnum(const_cast<char*>("colors"));
    return colours >= 0 ? colours : -1;
}

}  // namespace terminal
