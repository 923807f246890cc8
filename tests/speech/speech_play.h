#pragma once
// The game played headless by a script with a speech service watching: the service's page watch
// and key look are put in as the game executable puts them, and at each of the game's waits the
// script posts the page shown and lets it stand still until the service has taken it, as a
// player who listens before pressing the next key.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/scripted_game.h"
#include "speech/speech_service.h"
#include "speech/visible_page.h"

namespace speech_test {

using game_test::Moment;
using game_test::Script;
using game_test::tap;

// A service with the one sink, watching pages and keys as the game executable has it watch them.
inline std::unique_ptr<speech::SpeechService> watched_service(std::unique_ptr<speech::ActionSink> sink, bool speech_on) {
    std::vector<std::unique_ptr<speech::ActionSink>> sinks;
    sinks.push_back(std::move(sink));
    auto service = std::make_unique<speech::SpeechService>(std::move(sinks), speech_on);
    speech::watch_pages_and_keys(*service);
    return service;
}

// Plays the script to its end. The watch is taken down and the service ended (its sink closed, all
// it was given carried out) before the game's end is checked.
inline void play_watched(game_test::ScriptedGame& game, std::unique_ptr<speech::SpeechService>& service) {
    const bool parked = game.play();
    speech::stop_watching();
    service.reset();
    ASSERT_TRUE(parked);
    EXPECT_EQ(game.stopped_because(), "");
    EXPECT_EQ(game.steps_left(), 0u);
}

// Posts the page shown and waits until the service has seen it stand still.
inline void let_stand(speech::SpeechService& service) {
    service.post_page(speech::read_visible_page());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (service.pages_settled() < service.pages_posted()) {
        if (std::chrono::steady_clock::now() > until) {
            ADD_FAILURE() << "the speech service did not take the page within 20 s";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The script's steps with a listener's pause before each key.
class ListeningScript {
public:
    explicit ListeningScript(speech::SpeechService& service) : service_(service) {}

    ListeningScript& any_key(std::string label = "") {
        script_.add(Moment::key_wait, std::move(label), [service = &service_] {
            let_stand(*service);
            tap(' ');
        });
        return *this;
    }
    // The line is typed once the entry's first frame, with its clock, is shown and has stood still,
    // a key a frame as a typist's keys come, then Enter.
    ListeningScript& command(const std::string& line, std::string label = "") {
        script_.add(Moment::entry, std::move(label), [] {});
        script_.add(Moment::frame, "", [service = &service_] { let_stand(*service); });
        for (const char c : line) script_.add(Moment::frame, "", [c] { tap(static_cast<unsigned char>(c)); });
        script_.add(Moment::frame, "", [] { tap(13); });
        return *this;
    }
    ListeningScript& end_key(std::string label = "") {
        script_.add(Moment::end_wait, std::move(label), [service = &service_] {
            let_stand(*service);
            tap(' ');
        });
        script_.steps.back().until_done = true;
        return *this;
    }
    ListeningScript& add(Moment moment, std::string label, std::function<void()> action) {
        script_.add(moment, std::move(label), std::move(action));
        return *this;
    }
    Script take() { return std::move(script_); }

private:
    speech::SpeechService& service_;
    Script script_;
};

// The shortest win: the introduction's three keys, WEST, PRESENT EVIDENCE, the ending's two pages
// and END's key. Screens are recorded under the labels "intro 1", "intro 2", "intro prompt",
// "room 1", "room 4", "solved 1", "solved 2" and "end".
inline Script shortest_win(speech::SpeechService& service) {
    ListeningScript script(service);
    script.any_key("intro 1").any_key("intro 2").any_key("intro prompt");
    script.command("WEST", "room 1").command("PRESENT EVIDENCE", "room 4");
    script.any_key("solved 1").any_key("solved 2").end_key("end");
    return script.take();
}

}  // namespace speech_test
