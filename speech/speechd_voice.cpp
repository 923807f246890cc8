#include "speech/speechd_voice.h"

#include <libspeechd.h>
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "speech/speech_off_reason.h"

namespace speech {

namespace {

SPDConnection* as_connection(void* connection) { return static_cast<SPDConnection*>(connection); }

sigset_t sigpipe_only() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return set;
}

// A write to a server that went away leaves a SIGPIPE pending on this thread (it is blocked here):
// taken at once, so that none is left for a later unblocking.
void take_pending_sigpipe() {
    const sigset_t set = sigpipe_only();
    const timespec no_wait{0, 0};
    while (sigtimedwait(&set, nullptr, &no_wait) == SIGPIPE) {
    }
}

}  // namespace

SpeechdVoice::~SpeechdVoice() {
    if (connection_) spd_close(as_connection(connection_));
    take_pending_sigpipe();
}

void SpeechdVoice::start() {
    const sigset_t set = sigpipe_only();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    connect();
}

void SpeechdVoice::connect() {
    tried_at_ = std::chrono::steady_clock::now();
    char* error = nullptr;
    // Single mode: only this thread talks to the server, and no callbacks are wanted.
    connection_ = spd_open2("marrowgate", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    take_pending_sigpipe();
    if (connection_) {
        told_off_ = false;
        // The screens' words are sent without their box lines; the marks left (a title's slash, a
        // dialogue's dash) are read as pauses, not named, whatever the player's own setting.
        // The rate the player chose is kept over a new connection.
        if (spd_set_punctuation(as_connection(connection_), SPD_PUNCT_NONE) < 0 ||
            spd_set_voice_rate(as_connection(connection_), rate_) < 0) {
            lose("its settings");
        }
    } else if (!told_off_) {
        std::fprintf(stderr, "marrowgate: speech is off: %s\n", speech_off_reason(error ? error : "").c_str());
        told_off_ = true;
    }
    std::free(error);
}

void SpeechdVoice::lose(const std::string& what) {
    take_pending_sigpipe();
    if (!told_off_) {
        std::fprintf(stderr, "marrowgate: speech is off: speech-dispatcher did not take %s; trying again later\n",
                     what.c_str());
        told_off_ = true;
    }
    spd_close(as_connection(connection_));
    take_pending_sigpipe();
    connection_ = nullptr;
    tried_at_ = std::chrono::steady_clock::now();
}

void SpeechdVoice::carry_out(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        if (!connection_ && action.kind == ActionKind::say &&
            std::chrono::steady_clock::now() - tried_at_ >= std::chrono::milliseconds(retry_after_ms_)) {
            connect();
        }
        if (action.kind == ActionKind::set_rate) rate_ = std::atoi(action.text.c_str());
        if (!connection_) continue;
        switch (action.kind) {
        case ActionKind::cancel:
            // Nothing may be being said: a refusal here is no failure, and a lost server shows
            // at the next text.
            spd_cancel(as_connection(connection_));
            take_pending_sigpipe();
            break;
        case ActionKind::say:
            // Screens are messages: they queue behind each other and are not dropped.
            if (spd_say(as_connection(connection_), SPD_MESSAGE, action.text.c_str()) < 0) lose("a screen's text");
            break;
        case ActionKind::say_character:
            if (spd_char(as_connection(connection_), SPD_TEXT, action.text.c_str()) < 0) lose("a character");
            break;
        case ActionKind::cue:
            // After the screen's words, as one more message.
            if (spd_say(as_connection(connection_), SPD_MESSAGE, action.text.c_str()) < 0) lose("a cue");
            break;
        case ActionKind::set_rate:
            if (spd_set_voice_rate(as_connection(connection_), rate_) < 0) lose("the rate");
            break;
        case ActionKind::say_notice:
            if (spd_say(as_connection(connection_), SPD_TEXT, action.text.c_str()) < 0) lose("a text");
            break;
        default:
            break;
        }
    }
}

}  // namespace speech
