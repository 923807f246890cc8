// The keys speech keeps and how keys read as speech sees them; the help names the kept keys.
#include <gtest/gtest.h>

#include "game/command_line.h"
#include "runtime/core/threads.h"
#include "speech/speech_keys.h"
#include "speech/speech_service.h"

namespace speech {
namespace {

// BIOS scan codes times 256: F1 0x3B, F2 0x3C, F3 0x3D, F4 0x3E, F5 0x3F, F6 0x40.
constexpr int32_t f1 = 0x3B00, f2 = 0x3C00, f3 = 0x3D00, f4 = 0x3E00, f5 = 0x3F00, f6 = 0x4000;

// Each case pairs a key code with the kind of key speech reads it as and the character it carries.
// Only printable characters carry one, so every other case expects 0. F1 and F6, on either side of
// F2 to F5, read as other.
TEST(SpeechKeys, KeysAsSpeechReadsThem) {
    const struct {
        int32_t code;
        SpeechKey kind;
        char character;
    } cases[] = {
        {f2, SpeechKey::repeat_screen, 0}, {f3, SpeechKey::time_left, 0}, {8, SpeechKey::backspace, 0},
        {13, SpeechKey::enter, 0},         {'a', SpeechKey::character, 'a'}, {' ', SpeechKey::character, ' '},
        {'~', SpeechKey::character, '~'},  {f1, SpeechKey::other, 0},      {f4, SpeechKey::slower, 0},
        {f5, SpeechKey::faster, 0},        {f6, SpeechKey::other, 0},
        {27, SpeechKey::other, 0},         {100304, SpeechKey::other, 0},  {0x4800, SpeechKey::other, 0},
    };
    // The code is streamed with each failure so that a mismatch names its case.
    for (const auto& c : cases) {
        const KeyInput key = speech_key(c.code);
        EXPECT_EQ(key.kind, c.kind) << c.code;
        EXPECT_EQ(key.character, c.character) << c.code;
    }
}

TEST(SpeechKeys, OnlyF2ToF5AreKeptAndTheHelpNamesThem) {
    // None of these is kept, not even Backspace and Enter, which speech does read as keys of their
    // own in the test above.
    for (int32_t code : {f1, f6, 8, 13, int32_t{'a'}, 100304}) EXPECT_FALSE(kept_for_speech(code)) << code;
    const std::string help = game::help_text("marrowgate");
    // Each name is looked for with two spaces before it and one after, so it has to stand as its
    // own entry in the help.
    for (const auto& [code, name] : {std::pair{f2, "  F2 "}, {f3, "  F3 "}, {f4, "  F4 "}, {f5, "  F5 "}}) {
        EXPECT_TRUE(kept_for_speech(code)) << name;
        EXPECT_NE(help.find(name), std::string::npos) << help;
    }
}

// The count is global so that a plain function pointer can reach it through the hook.
int front_end_frames = 0;
void count_front_end_frame() { ++front_end_frames; }

// watch_pages_and_keys has to put its own producer in the hook and still call the one it found.
// stop_watching has to put the old one back.
TEST(PageWatch, TheFrontEndsProducerRunsFirstAndEachFrameIsPosted) {
    rt::display_hooks.produce_frame = count_front_end_frame;
    {
        SpeechService service({}, true);
        watch_pages_and_keys(service);
        // This shows the hook was replaced, so the two calls below go through the watch.
        ASSERT_NE(rt::display_hooks.produce_frame, count_front_end_frame);
        rt::display_hooks.produce_frame();
        rt::display_hooks.produce_frame();
        EXPECT_EQ(front_end_frames, 2);
        EXPECT_EQ(service.pages_posted(), 2u);
        // This is called inside the block, so the watch comes down before the service it posts to
        // is destroyed.
        stop_watching();
    }
    EXPECT_EQ(rt::display_hooks.produce_frame, count_front_end_frame) << "the front end's producer is back";
    // Cleared so that later tests never call into this test's counter.
    rt::display_hooks.produce_frame = nullptr;
}

}  // namespace
}  // namespace speech
