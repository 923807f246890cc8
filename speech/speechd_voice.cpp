#include "speech/speechd_voice.h"

#include <libspeechd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace speech {

namespace {

SPDConnection* as_connection(void* connection) { return static_cast<SPDConnection*>(connection); }

}  // namespace

SpeechdVoice::~SpeechdVoice() {
    if (connection_) spd_close(as_connection(connection_));
}

void SpeechdVoice::start() {
    char* error = nullptr;
    // Single mode: only this thread talks to the server, and no callbacks are wanted.
    connection_ = spd_open2("marrowgate", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (!connection_) {
        // The library's reason may run over several lines; the player gets one.
        std::string reason = error ? error : "no reason given";
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
        for (char& c : reason) {
            if (c == '\n') c = ' ';
        }
        std::fprintf(stderr, "marrowgate: speech is off: cannot reach speech-dispatcher (%s)\n", reason.c_str());
    }
    std::free(error);
}

void SpeechdVoice::fail(const std::string& what) {
    std::fprintf(stderr, "marrowgate: speech is off: speech-dispatcher refused %s\n", what.c_str());
    spd_close(as_connection(connection_));
    connection_ = nullptr;
}

void SpeechdVoice::carry_out(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        if (!connection_) return;
        switch (action.kind) {
        case ActionKind::cancel:
            // Nothing may be being said: a refusal here is no failure.
            spd_cancel(as_connection(connection_));
            break;
        case ActionKind::say:
            // Screens are messages: they queue behind each other and are not dropped.
            if (spd_say(as_connection(connection_), SPD_MESSAGE, action.text.c_str()) < 0) fail("a screen's text");
            break;
        case ActionKind::say_character:
            if (spd_char(as_connection(connection_), SPD_TEXT, action.text.c_str()) < 0) fail("a character");
            break;
        case ActionKind::say_notice:
            if (spd_say(as_connection(connection_), SPD_TEXT, action.text.c_str()) < 0) fail("a text");
            break;
        default:
            break;
        }
    }
}

}  // namespace speech
