// The voice against speech servers: a stand-in one that records what it is asked to say, with the
// shortest win played through it; and the real speech-dispatcher with espeak-ng, where it starts.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "speech/speech_keys.h"
#include "speech/speechd_voice.h"
#include "speech_play.h"
#include "stand_in_speech_server.h"


namespace speech {
namespace {

using speech_test::StandInSpeechServer;

std::string collapsed(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The spoken texts that hold the row (spaces collapsed), by their place in the order spoken.
std::vector<size_t> places_of(const std::vector<std::string>& spoken, const std::string& row) {
    std::vector<size_t> places;
    for (size_t i = 0; i < spoken.size(); ++i) {
        std::string text = "\n" + spoken[i] + "\n";
        if (text.find("\n" + collapsed(row) + "\n") != std::string::npos) places.push_back(i);
    }
    return places;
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
    const std::vector<std::string> spoken = server_->spoken();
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

    const std::vector<std::string> spoken = server_->spoken();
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
