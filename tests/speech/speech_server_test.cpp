// The voice against speech servers: a stand-in one that records what it is asked to say, with the
// shortest win played through it; and the real speech-dispatcher with espeak-ng, where it starts.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <regex>
#include <thread>

#include "speech/speech_keys.h"
#include "speech/speechd_voice.h"
#include "speech_play.h"
#include "stand_in_speech_server.h"


namespace speech {
namespace {

using speech_test::StandInSpeechServer;

// A line's words: letters, digits and other characters beyond ASCII, every run of anything else
// one space (speech adds full stops and pauses, and leaves out box sides and dashes).
std::string words_of(const std::string& text) {
    std::string out;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || u >= 128 || c == '\n') {
            out += c;
        } else if (!out.empty() && out.back() != ' ' && out.back() != '\n') {
            out += ' ';
        }
    }
    std::string trimmed;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ' ' && (i + 1 == out.size() || out[i + 1] == '\n')) continue;
        trimmed += out[i];
    }
    return trimmed;
}

// The spoken texts that hold the row (as words), by their place in the order spoken.
std::vector<size_t> places_of(const std::vector<std::string>& spoken, const std::string& row) {
    std::vector<size_t> places;
    for (size_t i = 0; i < spoken.size(); ++i) {
        std::string text = "\n" + words_of(spoken[i]) + "\n";
        if (text.find("\n" + words_of(row) + "\n") != std::string::npos) places.push_back(i);
    }
    return places;
}

// The texts spoken, for a failure's message.
std::string listed(const std::vector<std::string>& spoken) {
    std::string text;
    for (const std::string& s : spoken) text += "[" + s.substr(0, 50) + "] ";
    return text;
}

// The texts spoken, the cues after screens left out.
std::vector<std::string> without_cues(std::vector<std::string> spoken) {
    std::erase_if(spoken, [](const std::string& text) { return text == "Press a key." || text == "Prompt."; });
    return spoken;
}

// A speech service with the voice, watching the game, against the stand-in server.
class StandInServer : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<StandInSpeechServer>(testing::TempDir() + "marrowgate_speech_" +
                                                        std::to_string(::getpid()) + ".sock");
        ASSERT_TRUE(server_->listening());
        ::setenv("SPEECHD_ADDRESS", server_->address().c_str(), 1);
        service_ = speech_test::watched_service(std::make_unique<SpeechdVoice>(), true);
    }
    void TearDown() override {
        stop_watching();
        service_.reset();
        server_.reset();
        ::unsetenv("SPEECHD_ADDRESS");
    }

    std::unique_ptr<StandInSpeechServer> server_;
    std::unique_ptr<SpeechService> service_;
};

TEST_F(StandInServer, TheShortestWinIsSpokenScreenByScreenEachOnceInOrder) {
    game_test::ScriptedGame game(speech_test::shortest_win(*service_));
    ASSERT_NO_FATAL_FAILURE(speech_test::play_watched(game, service_));
    const std::vector<std::string> spoken = without_cues(server_->spoken());
    EXPECT_EQ(server_->clients(), 1);

    // What each screen must say, taken from the screens the game showed: the introduction's rows,
    // its prompt, each room's description (rows 17 up to the prompt), the ending's rows and END's
    // prompt. In that order, each row in exactly one of the texts spoken.
    struct Expected {
        std::string label;
        int32_t from, to;
    };
    const std::vector<Expected> screens = {
        {"intro 1", 1, 25}, {"intro 2", 1, 4}, {"intro prompt", 5, 5}, {"room 1", 17, 24},
        {"room 4", 17, 24}, {"solved 1", 1, 25}, {"solved 2", 1, 25}, {"end", 25, 25},
    };
    size_t place = 0;
    for (const Expected& expected : screens) {
        const game_test::Screen& screen = game.screen(expected.label);
        bool any = false;
        for (int32_t row = expected.from; row <= expected.to; ++row) {
            const std::string text = screen.row(row);
            if (text.empty() || text.rfind(">", 0) == 0) continue;
            const std::vector<size_t> places = places_of(spoken, text);
            ASSERT_EQ(places.size(), 1u) << expected.label << " row " << row << " [" << text << "] is spoken once";
            EXPECT_GE(places[0], place) << expected.label << " row " << row << " comes in order";
            if (!any) place = places[0];
            EXPECT_EQ(places[0], place) << expected.label << " row " << row << " is spoken with its screen";
            any = true;
        }
        ASSERT_TRUE(any) << expected.label << " has rows to say";
        ++place;
    }
    EXPECT_EQ(spoken.size(), screens.size()) << "one text for each screen, none for the clock";
    // END's wait for its key is announced after its words (the script presses the other waits'
    // keys before the runtime calls them waits); the turn screens were read, so none is cued.
    const std::vector<std::string> all = server_->spoken();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all.back(), "Press a key.");
    EXPECT_EQ(places_of({all[all.size() - 2]}, game.screen("end").row(25)), std::vector<size_t>{0});
    EXPECT_EQ(std::count(all.begin(), all.end(), "Prompt."), 0) << listed(all);
    // The turn screen's header is read with the first room only; the second reads what changed.
    EXPECT_EQ(places_of(spoken, "/Written by: Norvale").size(), 1u);
    EXPECT_EQ(places_of(spoken, "If you are stuck just type HELP.").size(), 1u);

    // Every letter typed echoed, in capitals; and every key silenced what was being said.
    std::string echoed;
    for (const std::string& c : server_->characters()) echoed += c == "space" ? " " : c;
    EXPECT_EQ(echoed, "WEST" "PRESENT EVIDENCE");
    EXPECT_GE(server_->cancels(), 3 + 5 + 17 + 3);
}

TEST_F(StandInServer, TheSpeechKeysRepeatAndTellTheTimeWithoutReachingTheGame) {
    speech_test::ListeningScript script(*service_);
    SpeechService* service = service_.get();
    // F2 at the first page: were it to reach the game, it would turn the page and the script's
    // following waits would not match.
    script.add(game_test::Moment::key_wait, "intro 1", [service] {
        speech_test::let_stand(*service);
        game_test::tap(repeat_screen_key);
        game_test::tap(time_left_key);
        speech_test::let_stand(*service);
        game_test::tap(' ');
    });
    script.any_key().any_key();
    script.add(game_test::Moment::entry, "room 1", [] {});
    script.add(game_test::Moment::frame, "", [service] {
        speech_test::let_stand(*service);
        game_test::tap(time_left_key);
        game_test::tap(repeat_screen_key);
        speech_test::let_stand(*service);
        game_test::type_line("END");
    });
    script.end_key();
    game_test::ScriptedGame game(script.take());
    ASSERT_NO_FATAL_FAILURE(speech_test::play_watched(game, service_));

    const std::vector<std::string> spoken = without_cues(server_->spoken());
    ASSERT_GE(spoken.size(), 8u);
    const std::string intro_row = game.screen("intro 1").row(3);
    ASSERT_FALSE(intro_row.empty());
    EXPECT_EQ(places_of(spoken, intro_row), (std::vector<size_t>{0, 1})) << "read, then read again";
    EXPECT_EQ(spoken[2], "The clock has not started");
    // The room's screen, its time left, and the whole screen again.
    const std::string room_row = game.screen("room 1").row(17);
    ASSERT_FALSE(room_row.empty());
    const std::vector<size_t> room_places = places_of(spoken, room_row);
    ASSERT_EQ(room_places.size(), 2u);
    EXPECT_EQ(room_places[1], room_places[0] + 2);
    EXPECT_TRUE(std::regex_match(spoken[room_places[0] + 1], std::regex("29 minutes [1-5]?[0-9] seconds left")))
        << spoken[room_places[0] + 1];
    EXPECT_EQ(spoken[room_places[0]], spoken[room_places[1]]) << "the whole turn screen both times";
}

// The clock row's minutes and seconds as the game prints them (" ###:##.###" from column 32).
double clock_on_screen() {
    const std::string row = game_test::Screen::take().row(2);
    int minutes = 0;
    double seconds = 0;
    EXPECT_EQ(std::sscanf(row.c_str(), " %d:%lf", &minutes, &seconds), 2) << "[" << row << "]";
    return minutes * 60 + seconds;
}

// Moves the game's clock on so that the countdown shows `seconds` within the current minute less one.
void clock_to(double seconds_in_minute) {
    const double left = clock_on_screen();
    const double target = (std::floor(left / 60) - 1) * 60 + seconds_in_minute;
    dynamic_cast<game_test::ScriptedTime&>(rt::time_source()).now_ms += static_cast<uint32_t>((left - target) * 1000);
}

TEST_F(StandInServer, RepeatsWalksBackAndTheClocksShortSecondsAreAllHeard) {
    speech_test::ListeningScript script(*service_);
    SpeechService* service = service_.get();
    script.any_key().any_key().any_key();
    script.command("HELP", "room 1").any_key("help 1").command("HELP").any_key("help 2");
    script.command("WEST").command("EAST", "room 4").command("WEST").command("EAST").command("WEST");
    // At room 4: the clock under ten seconds, then in its last half second, while typing.
    script.add(game_test::Moment::entry, "room 4 again", [] {});
    std::vector<std::string> clock_rows;
    const auto frame = [&script](std::function<void()> action) { script.add(game_test::Moment::frame, "", action); };
    frame([] { clock_to(9.5); });
    frame([service, &clock_rows] {
        clock_rows.push_back(game_test::Screen::take().row(2));
        speech_test::let_stand(*service);
        game_test::type_keys("AB");
    });
    frame([] {});
    frame([] {});
    frame([service] {
        speech_test::let_stand(*service);
        game_test::tap(8);
    });
    frame([] { clock_to(59.8); });
    frame([service, &clock_rows] {
        clock_rows.push_back(game_test::Screen::take().row(2));
        speech_test::let_stand(*service);
        game_test::type_keys("C");
    });
    frame([] {});
    frame([service] {
        speech_test::let_stand(*service);
        game_test::tap(13);
    });
    script.command("END");
    script.end_key();
    game_test::ScriptedGame game(script.take());
    ASSERT_NO_FATAL_FAILURE(speech_test::play_watched(game, service_));

    // The clock did show both forms (the seconds' two places: a space, a minus sign).
    ASSERT_EQ(clock_rows.size(), 2u);
    EXPECT_TRUE(std::regex_match(clock_rows[0], std::regex(" {31} +[0-9]+: 9\\.[0-9]{3}"))) << clock_rows[0];
    EXPECT_TRUE(std::regex_match(clock_rows[1], std::regex(" {31} +[0-9]+:-0\\.[0-9]{3}"))) << clock_rows[1];
    // Every letter echoed, Backspace saying the letter it took; nothing said "blank".
    std::string echoed;
    for (const std::string& c : server_->characters()) echoed += c == "space" ? " " : c;
    EXPECT_EQ(echoed, "HELP" "HELP" "WEST" "EAST" "WEST" "EAST" "WEST" "AB" "B" "C" "END");
    const std::vector<std::string> all = server_->spoken();
    EXPECT_EQ(std::count(all.begin(), all.end(), "blank"), 0);

    // The help read both times; each room read each time it was walked into; the turn screen
    // after each help screen cued, not read; the unknown command AC answered by the cue.
    const std::vector<std::string> spoken = without_cues(all);
    EXPECT_EQ(places_of(spoken, game.screen("help 1").row(3)).size(), 2u) << game.screen("help 1").row(3);
    EXPECT_EQ(places_of(spoken, game.screen("room 1").row(17)).size(), 3u) << game.screen("room 1").row(17);
    EXPECT_EQ(places_of(spoken, game.screen("room 4").row(17)).size(), 3u) << game.screen("room 4").row(17);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Prompt."), 3) << listed(all);
    // END under the last turn screen says its own prompt only, and that it waits for a key.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[all.size() - 2], "Press any key to continue.") << listed(all);
    EXPECT_EQ(all.back(), "Press a key.");
    EXPECT_EQ(places_of(spoken, "If you are stuck just type HELP.").size(), 1u) << "the header is read once";
}

// The punctuation and rate settings the server was asked for, in order.
std::vector<std::string> voice_settings(const StandInSpeechServer& server) {
    std::vector<std::string> kept;
    for (const std::string& line : server.settings()) {
        if (line.starts_with("SET SELF PUNCTUATION ") || line.starts_with("SET SELF RATE ")) kept.push_back(line);
    }
    return kept;
}

// The server stops mid-game: the next keys and screens neither end the process (the lost
// connection's writes would raise SIGPIPE) nor say more than one line; once the server is back,
// the next screen after the pause connects again, with the player's rate and the punctuation kept.
TEST(LostSpeechServer, TheGameGoesOnSilentAndSpeechComesBackWithTheServer) {
    const std::string path =
        testing::TempDir() + "marrowgate_lost_speech_" + std::to_string(::getpid()) + ".sock";
    auto server = std::make_unique<StandInSpeechServer>(path);
    ASSERT_TRUE(server->listening());
    ::setenv("SPEECHD_ADDRESS", server->address().c_str(), 1);
    ::setenv("SPEECHD_CMD", "/bin/false", 1);
    constexpr uint32_t retry_after_ms = 300;
    SpeechdVoice voice(retry_after_ms);
    testing::internal::CaptureStderr();
    voice.start();
    voice.carry_out({{ActionKind::say, "one"}, {ActionKind::set_rate, "20"}});
    ASSERT_TRUE(voice.connected());
    EXPECT_EQ(server->spoken(), std::vector<std::string>{"one"});
    EXPECT_EQ(voice_settings(*server),
              (std::vector<std::string>{"SET SELF PUNCTUATION none", "SET SELF RATE 0", "SET SELF RATE 20"}));

    server.reset();
    for (int i = 0; i < 3; ++i) {
        voice.carry_out({{ActionKind::cancel, ""}, {ActionKind::say_character, "A"}, {ActionKind::say, "lost"}});
    }
    EXPECT_FALSE(voice.connected());
    voice.carry_out({{ActionKind::set_rate, "30"}});
    server = std::make_unique<StandInSpeechServer>(path);
    voice.carry_out({{ActionKind::say, "too soon"}});
    EXPECT_FALSE(voice.connected()) << "no new try before the pause is over";
    std::this_thread::sleep_for(std::chrono::milliseconds(retry_after_ms + 50));
    voice.carry_out({{ActionKind::cancel, ""}, {ActionKind::say_notice, "a notice waits for a screen"}});
    EXPECT_FALSE(voice.connected());
    voice.carry_out({{ActionKind::say, "back"}, {ActionKind::cue, "Press a key."}});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(voice.connected());
    EXPECT_EQ(server->spoken(), (std::vector<std::string>{"back", "Press a key."}));
    EXPECT_EQ(voice_settings(*server), (std::vector<std::string>{"SET SELF PUNCTUATION none", "SET SELF RATE 30"}));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.rfind("marrowgate: speech is off: ", 0), 0u) << said;
    ::unsetenv("SPEECHD_ADDRESS");
    ::unsetenv("SPEECHD_CMD");
}

// In a child process that ends with _Exit, as the game does: the client library keeps the error
// text it formats when it cannot reach a server, which the sanitizer builds' leak check would
// otherwise report at the test program's exit.
TEST(SpeechServerMissing, OneLineOnStandardErrorAndSilence) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = testing::TempDir() + "marrowgate_no_speech_" + std::to_string(::getpid()) + ".sock";
    ::unlink(path.c_str());
    EXPECT_EXIT(
        {
            ::setenv("SPEECHD_ADDRESS", ("unix_socket:" + path).c_str(), 1);
            // No server may be started in its place.
            ::setenv("SPEECHD_CMD", "/bin/false", 1);
            SpeechdVoice voice;
            testing::internal::CaptureStderr();
            voice.start();
            voice.carry_out({{ActionKind::say, "nobody hears this"}, {ActionKind::cancel, ""}});
            const std::string said = testing::internal::GetCapturedStderr();
            std::fputs(said.c_str(), stderr);
            const bool one_line = std::count(said.begin(), said.end(), '\n') == 1;
            std::fflush(stderr);
            std::_Exit(!voice.connected() && one_line ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^marrowgate: speech is off: cannot reach speech-dispatcher \\(.*\\)\n$");
}

// The real speech-dispatcher, started on a socket of this test's own with espeak-ng speaking into
// a silent sound device, so that no desktop session or sound card is needed.
TEST(RealSpeechDispatcher, ConnectsAndASentenceIsAccepted) {
    const char* daemon = "/usr/bin/speech-dispatcher";
    if (::access(daemon, X_OK) != 0) GTEST_SKIP() << "speech-dispatcher is not installed (scripts/deps.sh installs it)";
    if (::access("/usr/lib/speech-dispatcher-modules/sd_espeak-ng", X_OK) != 0) {
        GTEST_SKIP() << "speech-dispatcher's espeak-ng module is not installed (scripts/deps.sh installs it)";
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / ("marrowgate_speechd_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "home");
    fs::copy("/etc/speech-dispatcher", folder / "conf", fs::copy_options::recursive);
    {
        std::ofstream conf(folder / "conf" / "speechd.conf", std::ios::app);
        conf << "\nAudioOutputMethod \"alsa\"\nDefaultModule espeak-ng\n";
    }
    std::ofstream(folder / "home" / ".asoundrc") << "pcm.!default { type null }\n";
    const std::string socket = (folder / "speechd.sock").string();
    const std::string home = "HOME=" + (folder / "home").string();
    std::vector<std::string> arguments = {daemon, "-s", "-c", "unix_socket", "-S", socket, "-t", "30",
                                          "-C", (folder / "conf").string(), "-L", folder.string()};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = {home, "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, daemon, nullptr, nullptr, argv.data(), envp.data()), 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool up = false;
    while (std::chrono::steady_clock::now() < until && !(up = fs::exists(socket))) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!up) {
        if (pid) ::kill(pid, SIGTERM), ::waitpid(pid, nullptr, 0);
        GTEST_SKIP() << "speech-dispatcher did not start here (see " << folder << "/speech-dispatcher.log)";
    }
    ::setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).c_str(), 1);
    {
        SpeechdVoice voice;
        testing::internal::CaptureStderr();
        voice.start();
        voice.carry_out({{ActionKind::say, "The ship will dock before long."}});
        voice.carry_out({{ActionKind::say_character, "A"}, {ActionKind::cancel, ""}});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(voice.connected()) << "the sentence was accepted: " << said;
        EXPECT_EQ(said, "");
    }
    ::unsetenv("SPEECHD_ADDRESS");
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace speech
