#pragma once
// Whether the program waits for a key press with nothing else to do: a run of INKEY$ polls that
// found nothing and went on to wait (a reply screen, an introduction page), or END's wait for its
// key. Speech and the text front ends read it to tell the player that the screen waits for a key.
// Written by the program thread only; read by any thread.
#include <atomic>
#include <cstdint>

namespace rt {

inline std::atomic<bool> program_waiting_for_key{false};
// How many waits for a key have begun: a page read while a wait is on can be told from a page of
// the wait before it, whose screen looked the same to the flag alone.
inline std::atomic<uint32_t> program_key_waits{0};

inline bool program_waits_for_key() { return program_waiting_for_key.load(); }

// Program thread: a wait begins once the screen it waits on is drawn. The count goes up before
// the flag, so whoever sees the flag set also sees the count of the wait it belongs to.
inline void program_begins_key_wait() {
    if (program_waiting_for_key.load()) return;
    program_key_waits.fetch_add(1);
    program_waiting_for_key.store(true);
}

// The number of the wait for a key that is on now, 0 when the program does not wait for one.
// Read before the page: a page read after a nonzero answer shows that wait's whole screen.
inline uint32_t key_wait_now() { return program_waiting_for_key.load() ? program_key_waits.load() : 0; }

}  // namespace rt
