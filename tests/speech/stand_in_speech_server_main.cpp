// The stand-in speech server as a program of its own, for the end-to-end scripts:
//   stand_in_speech_server SOCKET LOG
// serves on the Unix socket SOCKET until SIGTERM or SIGINT, and appends each text it is asked to
// say to LOG, one line each (a text's own line ends as spaces).
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "stand_in_speech_server.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOCKET LOG\n", argv[0]);
        return 2;
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    // Blocked before the server's thread starts, so that the signals come to the wait below.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    speech_test::StandInSpeechServer server(argv[1]);
    if (!server.listening()) {
        std::fprintf(stderr, "%s: cannot listen on %s\n", argv[0], argv[1]);
        return 1;
    }
    std::ofstream log(argv[2], std::ios::app);
    size_t logged = 0;
    const timespec look_again{0, 50'000'000};
    for (;;) {
        const std::vector<std::string> spoken = server.spoken();
        for (; logged < spoken.size(); ++logged) {
            std::string line = spoken[logged];
            for (char& c : line) c = c == '\n' ? ' ' : c;
            log << line << std::endl;
        }
        if (sigtimedwait(&stop, nullptr, &look_again) > 0) return 0;
    }
}
