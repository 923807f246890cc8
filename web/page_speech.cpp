#include "web/page_speech.h"

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "speech/speech_service.h"
#include "speech/transcript.h"
#include "web/page_bridge.h"

namespace web {

namespace {

// Where the page's saving button reads the transcript from (the program's in-memory files).
constexpr const char* transcript_path = "/transcript.txt";

// The page's voice: on the speech thread, the actions meant for the ear go to the page.
class PageVoice final : public speech::ActionSink {
public:
    void carry_out(const std::vector<speech::Action>& actions) override {
        for (const speech::Action& action : actions) {
            switch (action.kind) {
            case speech::ActionKind::cancel: post_speech(PageSpeech::cancel, {}); break;
            case speech::ActionKind::say: post_speech(PageSpeech::say, action.text); break;
            case speech::ActionKind::say_character:
            case speech::ActionKind::say_notice: post_speech(PageSpeech::answer, action.text); break;
            default: break;  // the transcript's alone
            }
        }
    }
};

}  // namespace

void start_page_speech() {
    std::vector<std::unique_ptr<speech::ActionSink>> sinks;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string error;
    // A transcript that cannot be opened leaves the page without one; its words still come.
    if (std::unique_ptr<speech::Transcript> transcript = speech::Transcript::open(transcript_path, local, error)) {
        sinks.push_back(std::move(transcript));
    }
    sinks.push_back(std::make_unique<PageVoice>());
    // Never destroyed: the page outlives the program.
    speech::watch_pages_and_keys(*new speech::SpeechService(std::move(sinks), true));
}

}  // namespace web
