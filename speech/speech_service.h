#pragma once
// The speech thread: it takes the pages the display shows and the keys pressed, decides what to
// say and record (what_to_say.h) and hands that to the voice and the transcript. The threads that
// produce frames and take keys only post to it, under a lock held for a copy; everything slow
// (the speech server, the file) happens on this thread.
#include <atomic>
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

// How often the thread looks at the latest page while nothing else wakes it: often enough that a
// screen is read within a tenth of a second of standing still.
inline constexpr uint32_t page_look_interval_ms = 50;

class SpeechService {
public:
    SpeechService(std::vector<std::unique_ptr<ActionSink>> sinks, bool speech_on);
    // Stops the thread; actions already decided are carried out first.
    ~SpeechService();

    // Any thread: the page shown now. Only the latest page between two looks counts.
    void post_page(PageText page);
    // Any thread: a key pressed. True when speech takes it away from the program.
    bool post_key(int32_t code);
    // Whether speech takes the key (pressed or released) away from the program.
    bool takes(int32_t code) const;

    // How many pages were posted, and how many of them have been taken as standing still (the
    // count of the latest page seen to stand still): tests wait for one to reach the other.
    uint64_t pages_posted() const { return pages_posted_.load(); }
    uint64_t pages_settled() const { return pages_settled_.load(); }

private:
    struct PostedPage {
        PageText page;
        uint64_t number;
        uint32_t at_ms;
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
    std::vector<Posted> posted_;  // guarded by mutex_
    bool stopping_ = false;       // guarded by mutex_
    // Written by the posting threads (under mutex_), read by tests.
    std::atomic<uint64_t> pages_posted_{0};
    // Written by the speech thread, read by tests.
    std::atomic<uint64_t> pages_settled_{0};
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

}  // namespace speech
