// The line saying speech is off names the cause in a few words, whatever the client library's
// reason holds: its texts here follow the forms the library writes.
#include <gtest/gtest.h>

#include "speech/speech_off_reason.h"

namespace speech {
namespace {

// Each case is a reason as the client library writes it, with the line expected for it. The
// socket's error is kept. A failed autospawn becomes "it could not be started" and a disabled one
// "starting it is switched off". A successful autospawn adds nothing.
TEST(SpeechOffReason, TheCauseInAFewWords) {
    // These 400 characters are longer than any part that is kept, so they show that text after the
    // autospawn failure never reaches the line.
    const std::string refusal(400, 'x');
    // The last two cases are the edges. An empty reason gives "no reason given". A reason of no
    // known form is cut to 97 characters plus "...", 100 inside the parentheses.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Error: Can't connect to unix socket /run/user/1000/speech-dispatcher/speechd.sock: No such file or "
         "directory. Autospawn: Autospawn failed. Speech Dispatcher refused to start with error code, stating this "
         "as a reason: " + refusal + "\n",
         "cannot reach speech-dispatcher (No such file or directory; it could not be started)"},
        {"Error: Can't connect to unix socket /tmp/s.sock: Connection refused. Autospawn: Autospawn failed. Spawn "
         "error 2: " + refusal,
         "cannot reach speech-dispatcher (Connection refused; it could not be started)"},
        {"Error: Can't connect to localhost on port 6560 using inet sockets: Connection refused. Autospawn: "
         "Autospawn disabled",
         "cannot reach speech-dispatcher (Connection refused; starting it is switched off)"},
        {"Error: Can't connect to unix socket /tmp/s.sock: Permission denied. Autospawn: Server successfully "
         "autospawned",
         "cannot reach speech-dispatcher (Permission denied)"},
        {"Could not convert address, due to the following error: unknown method", 
         "cannot reach speech-dispatcher (Could not convert address, due to the following error: unknown method)"},
        {"", "cannot reach speech-dispatcher (no reason given)"},
        {refusal, "cannot reach speech-dispatcher (" + std::string(97, 'x') + "...)"},
    };
    // Each reason is streamed with its failure to show which input broke.
    for (const auto& [library, line] : cases) EXPECT_EQ(speech_off_reason(library), line) << library;
}

}  // namespace
}  // namespace speech
