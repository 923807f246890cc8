#pragma once
// Where the decided actions go: the speech service's voice and its transcript. Both are used by
// the speech service's own thread only.
#include <vector>

#include "speech/what_to_say.h"

namespace speech {

class ActionSink {
public:
    virtual ~ActionSink() = default;
    // Called once on the speech thread before any actions, so that slow set-up (connecting to the
    // speech server, which may have to start it) never holds up the game's threads.
    virtual void start() {}
    virtual void carry_out(const std::vector<Action>& actions) = 0;
};

}  // namespace speech
