#pragma once
// Whether the program waits for a key press with nothing else to do: a run of INKEY$ polls that
// found nothing and went on to wait (a reply screen, an introduction page), or END's wait for its
// key. Speech and the text front ends read it to tell the player that the screen waits for a key.
// Written by the program thread only; read by any thread.
#include <atomic>

namespace rt {

inline std::atomic<bool> program_waiting_for_key{false};

inline bool program_waits_for_key() { return program_waiting_for_key.load(); }

}  // namespace rt
