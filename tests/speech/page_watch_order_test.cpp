// The page watch reads the page as the frame attempt begins, before the front end's producer ends
// it: from then on a _DISPLAY that waited for the frame goes on writing the page with plain copies.
// A producer that writes its call's letter into the page stands for that program thread: the page
// the watch takes is the one from before each attempt's end.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/console/console_harness.h"
#include "runtime/console/page_cells.h"
#include "runtime/core/threads.h"
#include "speech/speech_service.h"

namespace speech {
namespace {

char next_letter = 'A';

void producer_writing_the_page() {
    rt::store_cell(rt::cell_at(*rt::visual_page.image.load(), 1, 1), static_cast<uint16_t>(0x0700 | next_letter++));
}

class ScreenRecorder final : public ActionSink {
public:
    explicit ScreenRecorder(std::vector<std::string>& screens) : screens_(screens) {}
    void carry_out(const std::vector<Action>& actions) override {
        for (const Action& action : actions) {
            if (action.kind == ActionKind::screen) screens_.push_back(action.text);
        }
    }

private:
    std::vector<std::string>& screens_;
};

TEST(PageWatch, ThePageIsReadBeforeTheFrontEndsProducerEndsTheAttempt) {
    console_test::restart_console();
    next_letter = 'A';
    rt::display_hooks.produce_frame = producer_writing_the_page;
    std::vector<std::string> screens;
    {
        std::vector<std::unique_ptr<ActionSink>> sinks;
        sinks.push_back(std::make_unique<ScreenRecorder>(screens));
        SpeechService service(std::move(sinks), false);
        watch_pages_and_keys(service);
        rt::display_hooks.produce_frame();  // reads the blank page, then writes A
        rt::display_hooks.produce_frame();  // reads A, then writes B
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (service.pages_settled() < service.pages_posted() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        stop_watching();
    }
    rt::display_hooks.produce_frame = nullptr;
    EXPECT_EQ(screens, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace speech
