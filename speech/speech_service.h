#pragma once
// The speech thread: it takes the pages the display shows and the keys pressed, decides what to
// say and record (what_to_say.h) and hands that to the voice and the transcript. The threads that
// produce frames and take keys only post to it, under a lock held for a copy; everything slow
// (the speech server, the file) happens on this thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "speech/action_sink.h"
#include "speech/page_text.h"

namespace speech {

class SpeechService {
public:
    SpeechService(std::vector<std::unique_ptr<ActionSink>> sinks, bool speech_on);
    // Stops the thread; actions already decided are carried out first.
    ~SpeechService();

    // Any thread: the page shown now, read during the program's wait for a key number key_wait
    // (0: none; see rt::key_wait_now). Only the latest page between two looks counts.
    void post_page(PageText page, uint32_t key_wait = 0);
    // Any thread: a key pressed. True when speech takes it away from the program.
    bool post_key(int32_t code);
    // Whether speech takes the key (pressed or released) away from the program.
    bool takes(int32_t code) const;

    // How many pages were posted, and the number of the latest one seen to stand still: tests wait
    // for the second to reach the first.
    uint64_t pages_posted();
    uint64_t pages_settled();
    // The wait for a key during which the latest page seen to stand still was read (0: none).
    uint32_t settled_page_key_wait();

private:
    struct PostedPage {
        PageText page;
        uint64_t number;
        uint32_t at_ms;
        bool program_waits_for_key;  // when it was posted
        uint32_t key_wait;           // the wait for a key it was read in, 0 for none
    };
    struct PostedKey {
        int32_t code;
        uint32_t at_ms;
    };
    using Posted = std::variant<PostedPage, PostedKey>;

    uint32_t now_ms() const;
    void run();
    void carry_out(const std::vector<Action>& actions);

    std::vector<std::unique_ptr<ActionSink>> sinks_;
    const bool speech_on_;
    const std::chrono::steady_clock::time_point started_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_: what the posting threads hand over, and whether the thread must wake.
    std::vector<Posted> posted_;
    bool wake_requested_ = false;
    bool stopping_ = false;
    PageText last_screen_;  // the latest page posted, clock row emptied
    uint64_t pages_posted_ = 0;
    uint64_t pages_settled_ = 0;
    uint32_t settled_key_wait_ = 0;
    std::thread thread_;
};

// Puts the page watch around the display's frame producer (install that first) and the service's
// look at keys into key intake. Call before the runtime's threads start.
void watch_pages_and_keys(SpeechService& service);
// Takes both out again (tests, once the threads are gone).
void stop_watching();

// The game's speech service: the transcript opened at once (so that a file that cannot be opened
// is reported before any window opens), the voice connected on the speech thread, pages and keys
// watched. Call after the front end has installed its frame producer. Returns the error text,
// empty when all is well or nothing was asked for.
std::string start_game_speech(bool speak, const std::string& transcript_path);
// The same with the front end's own sinks first (the plain front end writes the screens itself),
// so that a service runs whatever was asked; returns it, or null with `error` set.
SpeechService* start_game_speech(bool speak, const std::string& transcript_path,
                                 std::vector<std::unique_ptr<ActionSink>> front_end_sinks, std::string& error);

}  // namespace speech
