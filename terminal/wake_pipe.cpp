/*
 * Wakes the main thread through a pipe: wake_main_thread writes a byte, and the main thread waits
 * on the pipe's read end.
 */
#include "terminal/wake_pipe.h"

#include <fcntl.h>
#include <unistd.h>

namespace terminal {

namespace {
int pipe_fds[2] = {-1, -1};
}  // namespace

bool open_wake_pipe() {
    // Non-blocking: a full pipe drops the byte, and draining stops once the pipe is empty.
    if (pipe2(pipe_fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    return true;
}

int wake_fd() { return pipe_fds[0]; }

void wake_main_thread() {
    const char byte = 1;
    if (pipe_fds[1] >= 0) [[maybe_unused]] ssize_t written = write(pipe_fds[1], &byte, 1);
}

void drain_wake_pipe() {
    char bytes[64];
    while (read(pipe_fds[0], bytes, sizeof bytes) > 0) {
    }
}

}  // namespace terminal
