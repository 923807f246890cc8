#pragma once
// The voice: speech-dispatcher through its client library, which finds the server from the
// environment (SPEECHD_ADDRESS) or its usual socket and starts it when it is not running. Used
// from the speech thread only. A server that cannot be reached leaves the game silent, with one
// line on standard error.
#include <string>

#include "speech/action_sink.h"

namespace speech {

class SpeechdVoice final : public ActionSink {
public:
    ~SpeechdVoice() override;
    void start() override;
    void carry_out(const std::vector<Action>& actions) override;

    bool connected() const { return connection_ != nullptr; }

private:
    void fail(const std::string& what);

    // The library's connection (its type is an unnamed struct, so it cannot be declared here).
    void* connection_ = nullptr;
};

}  // namespace speech
