// The transcript: its header, the screens and commands it keeps, a file that cannot be opened, a
// disk that fills up, and the shortest win written out as the checked-in expected transcript.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "speech/transcript.h"
#include "speech_play.h"

namespace speech {
namespace {

// Only the fields the header shows are set, and the rest stay zero; std::tm counts years from 1900
// and months from 0, so moment(2026, 12, 13, 5, 40) holds tm_year 126 and tm_mon 11, which the
// header writes back as 2026-12.
std::tm moment(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

// Binary mode keeps the bytes exactly as written, so the compared text carries its line ends and
// the multibyte heart unchanged.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The descriptor this process holds open on the file, found through /proc; -1 when none.
int open_descriptor(const std::string& path) {
    // Descriptors 0 to 2 are skipped and the scan ends at 1023. readlink writes no terminating
    // NUL, so only the length it returns is used; the comparison is exact, so path must be in the
    // absolute form the link reports.
    for (int fd = 3; fd < 1024; ++fd) {
        char link[4096];
        const ssize_t size = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof link);
        if (size > 0 && std::string(link, static_cast<size_t>(size)) == path) return fd;
    }
    return -1;
}

std::string temporary_path(const std::string& name) {
    // The process id in the name keeps two runs of the tests at the same time from sharing one
    // file.
    return testing::TempDir() + "marrowgate_" + name + "_" + std::to_string(::getpid()) + ".txt";
}

TEST(Transcript, HeaderNamesTheGameAndTheDate) {
    // Every field is written as two digits: tm_mon 0 comes out as month 01, and 9 minutes as 09.
    EXPECT_EQ(transcript_header(moment(2026, 12, 13, 5, 40)), "Marrowgate transcript, 2026-12-13 05:40");
    EXPECT_EQ(transcript_header(moment(1999, 1, 2, 23, 9)), "Marrowgate transcript, 1999-01-02 23:09");
}

TEST(Transcript, ScreensAndCommandsAppendedAfterWhatWasThere) {
    const std::string path = temporary_path("append");
    { std::ofstream(path) << "an earlier session\n"; }
    std::string error;
    auto transcript = Transcript::open(path, moment(2026, 1, 2, 3, 4), error);
    ASSERT_TRUE(transcript) << error;
    // Traced against the expected text: say, cancel and cue write nothing, and an empty screen
    // adds nothing; each screen starts after a blank line; a prompt waits and is joined to the
    // command that follows, so > and LOOK become "> LOOK", and > with an empty command becomes ">
    // "; a prompt still waiting when the next screen comes is written alone as ">"; more_rows
    // follows its screen with no blank line; the UTF-8 bytes pass through unchanged.
    transcript->carry_out({{ActionKind::say, "not written"},
                           {ActionKind::screen, "Intro \xE2\x99\xA5"},
                           {ActionKind::cancel, ""},
                           {ActionKind::screen, "Room text"},
                           {ActionKind::prompt, ">"},
                           {ActionKind::command, "LOOK"},
                           {ActionKind::screen, ""},
                           {ActionKind::screen, "Room again"},
                           {ActionKind::prompt, ">"},
                           {ActionKind::cue, "Prompt."},
                           {ActionKind::command, ""},
                           {ActionKind::screen, "Room again"},
                           {ActionKind::prompt, ">"},
                           {ActionKind::screen, "Too late"},
                           {ActionKind::more_rows, "Press any key"}});
    // The transcript is destroyed before the file is read, so the comparison sees what it left on
    // disk.
    transcript.reset();
    EXPECT_EQ(read_file(path),
              "an earlier session\n"
              "\nMarrowgate transcript, 2026-01-02 03:04\n"
              "\nIntro \xE2\x99\xA5\n"
              "\nRoom text\n> LOOK\n"
              "\nRoom again\n> \n"
              "\nRoom again\n>\n"
              "\nToo late\nPress any key\n");
    std::remove(path.c_str());
}

TEST(Transcript, AFileThatCannotBeOpenedIsAnError) {
    std::string error;
    EXPECT_EQ(Transcript::open("/nonexistent-folder/t.txt", moment(2026, 1, 1, 0, 0), error), nullptr);
    // The error names the path and ends with the system's text for the failed open.
    EXPECT_EQ(error, "cannot open the transcript file '/nonexistent-folder/t.txt': No such file or directory");
}

TEST(Transcript, AFullDiskStopsTheTranscriptWithOneLine) {
    // /dev/full takes the opening and refuses every write as a full disk would.
    std::string error;
    // Capturing starts before open because the header is written inside open, and that write is
    // what fails.
    testing::internal::CaptureStderr();
    auto transcript = Transcript::open("/dev/full", moment(2026, 1, 1, 0, 0), error);
    const std::string said = testing::internal::GetCapturedStderr();
    // When even the header cannot be written, open gives null, the caller gets a short error and
    // stderr gets the one line naming the cause.
    EXPECT_EQ(transcript, nullptr);
    EXPECT_EQ(error, "cannot write the transcript file '/dev/full'");
    EXPECT_EQ(said, "marrowgate: the transcript '/dev/full' has stopped: No space left on device\n");
}

TEST(Transcript, AFullDiskLaterStopsItOnceAndTheRestIsIgnored) {
    const std::string path = temporary_path("full");
    std::string error;
    auto transcript = Transcript::open(path, moment(2026, 1, 1, 0, 0), error);
    ASSERT_TRUE(transcript) << error;
    // The same file now refuses writes: its descriptor turned into /dev/full's.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    testing::internal::CaptureStderr();
    // One piece written before the swap shows that the file worked and that the transcript had not
    // yet stopped.
    transcript->carry_out({{ActionKind::screen, "kept"}});
    ASSERT_FALSE(transcript->stopped());
    const int descriptor = open_descriptor(path);
    ASSERT_GE(descriptor, 0) << "the transcript keeps its file open";
    // dup2 closes the transcript's descriptor and makes it a copy of /dev/full's, so the same
    // Transcript object now writes into a full device.
    ASSERT_GE(::dup2(::fileno(full), descriptor), 0);
    transcript->carry_out({{ActionKind::screen, "lost"}, {ActionKind::screen, "lost too"}});
    // Three pieces fail across two calls, yet stderr holds one line: once stopped, the transcript
    // says nothing more.
    transcript->carry_out({{ActionKind::command, "LOOK"}});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(transcript->stopped());
    EXPECT_EQ(said, "marrowgate: the transcript '" + path + "' has stopped: No space left on device\n");
    std::fclose(full);
    transcript.reset();
    std::remove(path.c_str());
}

TEST(Transcript, APieceTheDiskCannotHoldIsTakenBackForALineSayingWhyItStops) {
    const std::string path = temporary_path("limit");
    std::string error;
    auto transcript = Transcript::open(path, moment(2026, 1, 1, 0, 0), error);
    ASSERT_TRUE(transcript) << error;
    transcript->carry_out({{ActionKind::screen, "kept"}});
    const std::string whole = read_file(path);
    // A file-size limit stands in for a disk that fills in the middle of a long screen: room is
    // left for a short line, not for the screen.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    // This leaves 200 bytes of room: the 4000-byte screen cannot fit, while the 45-byte stop line
    // with its newline can.
    limited.rlim_cur = whole.size() + 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    testing::internal::CaptureStderr();
    transcript->carry_out({{ActionKind::screen, std::string(4000, 'x')}});
    transcript->carry_out({{ActionKind::command, "LOOK"}});
    const std::string said = testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_TRUE(transcript->stopped());
    EXPECT_EQ(said, "marrowgate: the transcript '" + path + "' has stopped: File too large\n");
    transcript.reset();
    // None of the 4000 x's remain: the part that did fit was taken back, and only the stop line
    // follows the text written before.
    EXPECT_EQ(read_file(path), whole + "[The transcript stops here: File too large.]\n");
    std::remove(path.c_str());
}

// The date line is the only one that changes from one run to the next.
std::string without_date(std::string text) {
    // With no newline, end is npos and the whole text is taken as the header.
    const size_t end = text.find('\n');
    const std::string header = text.substr(0, end);
    const std::string prefix = "Marrowgate transcript, ";
    // rfind at position 0 only tests the start; 16 is the length of YYYY-MM-DD HH:MM, so a header
    // of any other length is left as it is.
    if (header.rfind(prefix, 0) == 0 && header.size() == prefix.size() + 16) {
        // The header is the text's first line, so the date's offset in the header is also its
        // offset in the text.
        text.replace(prefix.size(), 16, "YYYY-MM-DD HH:MM");
    }
    return text;
}

TEST(Transcript, TheShortestWinAsExpected) {
    const std::string path = temporary_path("shortest_win");
    // A file left by an earlier run is removed first, since open appends and the expected text has
    // nothing before the header.
    std::remove(path.c_str());
    std::string error;
    // The real local time is used, and without_date masks it before the comparison.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::unique_ptr<Transcript> transcript = Transcript::open(path, local, error);
    ASSERT_TRUE(transcript) << error;
    // Ownership of the transcript moves into the service, so from here on the test only reads the
    // file.
    std::unique_ptr<SpeechService> service = speech_test::watched_service(std::move(transcript), false);
    game_test::ScriptedGame game(speech_test::shortest_win(*service));
    ASSERT_NO_FATAL_FAILURE(speech_test::play_watched(game, service));

    const std::string written = without_date(read_file(path));
    // SPEECH_TEST_FILES is a string literal joined at compile time with the file name.
    const std::string expected = read_file(SPEECH_TEST_FILES "/shortest_win_transcript.txt");
    EXPECT_EQ(written, expected);
    // On a mismatch, the written text is kept beside the temporary file as .got; the removal of
    // path below leaves that copy in place.
    if (written != expected) std::ofstream(path + ".got") << written;
    std::remove(path.c_str());
}

}  // namespace
}  // namespace speech
