#include "speech/speech_service.h"

#include <algorithm>
#include <optional>

#include "runtime/core/threads.h"
#include "runtime/core/wakeup.h"
#include "runtime/input/key_press.h"
#include "runtime/input/key_wait_state.h"
#include "speech/speech_keys.h"
#include "speech/visible_page.h"

namespace speech {

SpeechService::SpeechService(std::vector<std::unique_ptr<ActionSink>> sinks, bool speech_on)
    : sinks_(std::move(sinks)), speech_on_(speech_on), started_(std::chrono::steady_clock::now()) {
    thread_ = std::thread([this] { run(); });
}

SpeechService::~SpeechService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

uint32_t SpeechService::now_ms() const {
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count());
}

void SpeechService::post_page(PageText page, uint32_t key_wait) {
    const uint32_t at = now_ms();
    const bool waits = rt::program_waits_for_key();
    PageText screen = screen_of(page, clock_shown(page).has_value());
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        const uint64_t number = ++pages_posted_;
        changed = screen != last_screen_;
        if (changed) {
            last_screen_ = std::move(screen);
            wake_requested_ = true;
        } else if (pages_settled_ == number - 1) {
            // The same screen as one already taken: it stands still too.
            pages_settled_ = number;
            settled_key_wait_ = key_wait;
        }
        // A page after a page replaces it: the thread looks only at the latest one between keys.
        if (!posted_.empty() && std::holds_alternative<PostedPage>(posted_.back())) {
            posted_.back() = PostedPage{std::move(page), number, at, waits, key_wait};
        } else {
            posted_.push_back(PostedPage{std::move(page), number, at, waits, key_wait});
        }
    }
    // Only a change wakes the thread: the same screen again (a ticking clock) waits for its look.
    if (changed) wake_.notify_one();
}

bool SpeechService::post_key(int32_t code) {
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(PostedKey{code, now_ms()});
        wake_requested_ = true;
    }
    // Keys wake the thread at once: speech must stop when the player presses one.
    wake_.notify_one();
    return takes(code);
}

uint64_t SpeechService::pages_posted() {
    std::lock_guard lock(mutex_);
    return pages_posted_;
}

uint64_t SpeechService::pages_settled() {
    std::lock_guard lock(mutex_);
    return pages_settled_;
}

uint32_t SpeechService::settled_page_key_wait() {
    std::lock_guard lock(mutex_);
    return settled_key_wait_;
}

bool SpeechService::takes(int32_t code) const { return speech_on_ && kept_for_speech(code); }

void SpeechService::carry_out(const std::vector<Action>& actions) {
    for (const auto& sink : sinks_) sink->carry_out(actions);
}

void SpeechService::run() {
    rt::rule_out_cancellation();
    for (const auto& sink : sinks_) sink->start();
    SpeechMemory memory;
    PostedPage latest{{}, 0, 0, false, 0};
    std::vector<Posted> taken;
    // When the page being watched will have stood still long enough; none while nothing is pending.
    std::optional<std::chrono::steady_clock::time_point> look_at;
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto woken = [this] { return stopping_ || wake_requested_; };
        if (look_at) {
            wake_.wait_until(lock, *look_at, woken);
        } else {
            wake_.wait(lock, woken);
        }
        wake_requested_ = false;
        const bool stopping = stopping_;
        taken.swap(posted_);
        lock.unlock();
        for (Posted& item : taken) {
            if (PostedPage* page = std::get_if<PostedPage>(&item)) {
                latest = std::move(*page);
                carry_out(observe_page(memory, latest.page, latest.at_ms, latest.program_waits_for_key));
            } else {
                const PostedKey& key = std::get<PostedKey>(item);
                carry_out(press_key(memory, speech_key(key.code), key.at_ms));
            }
        }
        taken.clear();
        // Time has passed: the latest page looked at again, so that it can stand still.
        look_at.reset();
        bool settled = false;
        if (latest.number != 0) {
            const uint32_t now = now_ms();
            // The program may have come to its wait for a key since the page was posted.
            carry_out(observe_page(memory, latest.page, now, rt::program_waits_for_key()));
            settled = now - memory.candidate_since_ms >= screen_settle_ms;
            if (!settled) look_at = started_ + std::chrono::milliseconds(memory.candidate_since_ms + screen_settle_ms);
        }
        if (stopping) {
            // The sinks end on this thread too: the voice's connection lives where SIGPIPE is kept.
            sinks_.clear();
            return;
        }
        lock.lock();
        if (settled) {
            if (latest.number >= pages_settled_) {
                pages_settled_ = latest.number;
                settled_key_wait_ = latest.key_wait;
            }
            // Pages posted while this look ran found the count behind and woke nobody: one more
            // look takes them.
            if (!posted_.empty()) wake_requested_ = true;
        }
    }
}

namespace {

// The service watching, and the display's own producer, which the page watch calls first.
// Written before the threads start (and by tests after they end); read by the display thread (and
// the program thread's _DISPLAY) and by the key intake threads.
SpeechService* watching = nullptr;
void (*front_end_producer)() = nullptr;

// The page is read before the front end's producer ends the frame attempt: once it has, a
// _DISPLAY waiting for this frame goes on and writes the page without looking out for readers.
void produce_and_watch() {
    const uint32_t key_wait = rt::key_wait_now();
    PageText page = read_visible_page();
    if (front_end_producer) front_end_producer();
    watching->post_page(std::move(page), key_wait);
}

// A release is only taken with its press: speech keys are taken whole.
bool take_key(int32_t code, bool pressed) { return pressed ? watching->post_key(code) : watching->takes(code); }

}  // namespace

void watch_pages_and_keys(SpeechService& service) {
    watching = &service;
    front_end_producer = rt::display_hooks.produce_frame;
    rt::display_hooks.produce_frame = produce_and_watch;
    rt::key_intercept_hook.store(take_key);
}

void stop_watching() {
    rt::key_intercept_hook.store(nullptr);
    rt::display_hooks.produce_frame = front_end_producer;
    front_end_producer = nullptr;
    watching = nullptr;
}

}  // namespace speech
