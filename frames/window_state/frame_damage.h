#pragma once
// Which parts of the window a new frame changes, so that the presenter draws and shows only those
// while the rest of what the player sees stays as it is.
#include <array>
#include <cstdint>

#include "frames/window_state/destination_rect.h"

namespace display {

// A few rectangles of changed pixels, or the whole picture. Rectangles near each other are merged,
// and beyond the limit the last one grows to take in more: never less than what changed.
class Damage {
public:
    static constexpr int max_rects = 4;
    // Rows of unchanged pixels between two changes that still make them one rectangle.
    static constexpr int32_t merge_gap_rows = 16;

    static Damage whole() {
        Damage d;
        d.whole_ = true;
        return d;
    }
    void add(const PixelRect& r);
    void add(const Damage& other);
    bool whole_picture() const { return whole_; }
    bool empty() const { return !whole_ && count_ == 0; }
    int count() const { return count_; }
    const PixelRect& operator[](int i) const { return rects_[static_cast<size_t>(i)]; }

private:
    bool whole_ = false;
    int count_ = 0;
    std::array<PixelRect, max_rects> rects_{};
};

// The pixels where two frames of the same size differ (rows top first, no padding).
Damage frame_difference(const uint32_t* before, const uint32_t* after, int32_t width, int32_t height);

// The window rectangle that may change when a frame rectangle changes, in window pixels (top row
// 0), clipped to the window; empty (x2 < x1) when it lies outside. Exact at 1:1; scaled, it takes
// in two texels around the rectangle for rounding and filtering.
PixelRect window_damage(const Destination& d, const PixelRect& frame_rect, int32_t window_width, int32_t window_height);

// The changes of the last few presentations, for a back buffer that holds a picture from some
// presentations ago (its age): what must be drawn to bring it up to date.
class DamageHistory {
public:
    static constexpr int depth = 4;
    // Records the damage of a presentation that reached the window.
    void record(const Damage& d);
    // What a back buffer of the given age misses besides `current`: age 1 holds the last
    // presented picture; age 0 (unknown) and ages beyond the history need the whole picture.
    Damage needed(int age, const Damage& current) const;
    void forget() { count_ = 0; }

private:
    std::array<Damage, depth> past_{};  // [0] the newest
    int count_ = 0;
};

}  // namespace display
