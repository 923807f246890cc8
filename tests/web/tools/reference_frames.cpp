// The game played headless by a play file, each stable screen written as a picture: the frames
// the window would show for the same keys, for the browser test to compare the page's canvas with.
//
//   web_reference_frames <play file> <folder>
//
// Play file lines: "screen <name>" waits until the picture differs from the last screen written
// (and from a black one) and then stands still (the clock's row aside), and writes it as
// <folder>/<name>.ppm; "press <key>" presses and releases Space, Enter, Escape or Backspace;
// "type <text>" types lowercase letters and spaces; "ended" says the key before it ends the game,
// which must end there and nowhere else; other lines (the browser's own steps, comments) are
// skipped here.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frames/display_frame.h"
#include "frames/produce_frame.h"
#include "frames/window_state/slot_claims.h"
#include "game/marrowgate.h"
#include "runtime/core/lifecycle.h"
#include "runtime/input/key_press.h"
#include "runtime/program/startup.h"

namespace {

using Clock = std::chrono::steady_clock;
using Picture = std::vector<uint32_t>;

// The countdown's row (row 2 of 16-pixel rows) changes every frame at the prompt.
constexpr int clock_first_y = 16;
constexpr int clock_last_y = 31;
constexpr auto settle_time = std::chrono::milliseconds(800);
constexpr auto screen_limit = std::chrono::seconds(20);

// Set by the play's thread before the key that must end the game; read by whichever thread exits.
std::atomic<bool> end_expected{false};

struct Step {
    std::string verb;
    std::string argument;
};

std::vector<Step> read_play(const char* path) {
    std::ifstream in(path);
    std::vector<Step> steps;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Step step;
        words >> step.verb;
        std::getline(words >> std::ws, step.argument);
        if (step.verb == "screen" || step.verb == "press" || step.verb == "type" || step.verb == "ended") steps.push_back(step);
    }
    return steps;
}

int frame_width = 0, frame_height = 0;

// The newest frame, taken as a presenter takes it, with the clock row blacked out.
bool newest_picture(Picture& picture, int64_t& shown) {
    display::DisplayFrame* frame = display::claim_newest_ready(display::frame_slots, shown);
    if (!frame) return false;
    display::free_older_slots(display::frame_slots, *frame);
    shown = frame->number.load();
    frame_width = frame->width;
    frame_height = frame->height;
    picture.assign(frame->pixels, frame->pixels + static_cast<size_t>(frame->width) * static_cast<size_t>(frame->height));
    for (int y = clock_first_y; y <= clock_last_y && y < frame->height; ++y) {
        for (int x = 0; x < frame->width; ++x) picture[static_cast<size_t>(y * frame->width + x)] = 0;
    }
    return true;
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "web_reference_frames: %s\n", message.c_str());
    std::_Exit(1);
}

Picture wait_for_screen(const Picture& last, const std::string& name) {
    static int64_t shown = 0;
    static Picture current;
    const Clock::time_point limit = Clock::now() + screen_limit;
    Clock::time_point since = Clock::now();
    for (;;) {
        Picture picture;
        if (newest_picture(picture, shown) && picture != current) {
            current = picture;
            since = Clock::now();
        }
        const bool drawn = std::any_of(current.begin(), current.end(), [](uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; });
        if (drawn && current != last && Clock::now() - since >= settle_time) return current;
        if (Clock::now() > limit) fail("no new still screen for " + name);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void write_ppm(const std::string& path, const Picture& picture) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << frame_width << ' ' << frame_height << "\n255\n";
    for (const uint32_t pixel : picture) {
        const char rgb[3] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
        out.write(rgb, 3);
    }
    if (!out) fail("cannot write " + path);
}

void press(int32_t code) {
    rt::key_press(code);
    rt::key_release(code);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

// The exit hook: an end before the play's own is a fault of the play or of the game.
void check_end() {
    if (!end_expected.load()) fail("the game ended before the play did");
}

void play(std::vector<Step> steps, std::string folder) {
    static const std::map<std::string, int32_t> keys{{"Space", ' '}, {"Enter", 13}, {"Escape", 27}, {"Backspace", 8}};
    Picture last;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (step.verb == "ended") continue;
        if (i + 1 < steps.size() && steps[i + 1].verb == "ended") end_expected.store(true);
        if (step.verb == "screen") {
            last = wait_for_screen(last, step.argument);
            write_ppm(folder + "/" + step.argument + ".ppm", last);
        } else if (step.verb == "press") {
            const auto key = keys.find(step.argument);
            if (key == keys.end()) fail("no key " + step.argument);
            press(key->second);
        } else {
            for (const char c : step.argument) press(c);
        }
    }
    if (!end_expected.load()) fail("the play is over but says nothing of the game's end");
    std::this_thread::sleep_for(std::chrono::seconds(10));
    fail("the game did not end after its last key");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: web_reference_frames <play file> <folder>\n", stderr);
        return 2;
    }
    const std::vector<Step> steps = read_play(argv[1]);
    if (steps.empty()) fail(std::string("no steps in ") + argv[1]);
    display::install_frame_production();
    rt::set_exit_hook(check_end);
    std::thread(play, steps, std::string(argv[2])).detach();
    static char name[] = "marrowgate";
    static char* arguments[] = {name, nullptr};
    rt::runtime_main(1, arguments, game::marrowgate_main, nullptr);
}
