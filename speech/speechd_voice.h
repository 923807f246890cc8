#pragma once
// The voice: speech-dispatcher through its client library, which finds the server from the
// environment (SPEECHD_ADDRESS) or its usual socket and starts it when it is not running. Used
// from the speech thread only. A server that cannot be reached, or that goes away, leaves the game
// silent with one line on standard error; the next screen after a pause connects again, so speech
// comes back by itself when the server does.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "speech/action_sink.h"

namespace speech {

// How long after a failed connection the next screen may try again: starting a server can take a
// second or two, which the player should not wait through at every screen.
inline constexpr uint32_t reconnect_after_ms = 3000;

class SpeechdVoice final : public ActionSink {
public:
    explicit SpeechdVoice(uint32_t retry_after_ms = reconnect_after_ms) : retry_after_ms_(retry_after_ms) {}
    ~SpeechdVoice() override;
    // Also keeps SIGPIPE from the calling thread: the library writes to the server's socket, and a
    // server that went away must end the connection, not the game.
    void start() override;
    void carry_out(const std::vector<Action>& actions) override;

    bool connected() const { return connection_ != nullptr; }

private:
    void connect();
    void lose(const std::string& what);

    const uint32_t retry_after_ms_;
    // The library's connection (its type is an unnamed struct, so it cannot be declared here).
    void* connection_ = nullptr;
    // When the latest connection was tried, and whether the player was told speech is off.
    std::chrono::steady_clock::time_point tried_at_;
    bool told_off_ = false;
    // The rate the player chose, set again on each new connection.
    int rate_ = 0;
};

}  // namespace speech
