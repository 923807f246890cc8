/*
 * Tracks which parts of a frame changed and carries that into window pixels and across
 * presentations. frame_difference scans two frames row by row into bands of changed rows, handing
 * each to Damage::add, which merges near rectangles and caps their count. window_damage maps a
 * frame rectangle to a clipped window rectangle through the Destination, and DamageHistory keeps
 * the last few damages so that a back buffer of known age can be brought up to date.
 */
#include "frames/window_state/frame_damage.h"

#include <algorithm>
#include <cstring>

namespace display {

namespace {

PixelRect bounding(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

bool near(const PixelRect& a, const PixelRect& b) {
    // Near means the row ranges overlap or are at most merge_gap_rows apart, whatever the columns:
    // rows 0..10 and 27..30 merge (27 <= 10 + 17), 0..10 and 28..30 do not.
    return b.y1 <= a.y2 + Damage::merge_gap_rows + 1 && a.y1 <= b.y2 + Damage::merge_gap_rows + 1;
}

}  // namespace

void Damage::add(const PixelRect& r) {
    // Once the whole picture is damaged nothing more is kept; a rectangle with no area is ignored.
    if (whole_ || r.x2 < r.x1 || r.y2 < r.y1) return;
    for (int i = 0; i < count_; ++i) {
        // The first near rectangle absorbs the new one; the grown rectangle is not merged again
        // with the others, so kept rectangles may overlap.
        if (near(rects_[static_cast<size_t>(i)], r)) {
            rects_[static_cast<size_t>(i)] = bounding(rects_[static_cast<size_t>(i)], r);
            return;
        }
    }
    if (count_ < max_rects) {
        rects_[static_cast<size_t>(count_++)] = r;
    } else {
        // With all slots used the last one grows to cover the new rectangle, so no change is lost.
        rects_[max_rects - 1] = bounding(rects_[max_rects - 1], r);
    }
}

void Damage::add(const Damage& other) {
    if (other.whole_) {
        whole_ = true;
        count_ = 0;
        return;
    }
    for (int i = 0; i < other.count_; ++i) add(other[i]);
}

Damage frame_difference(const uint32_t* before, const uint32_t* after, int32_t width, int32_t height) {
    Damage damage;
    if (width <= 0 || height <= 0) return damage;
    const size_t row_bytes = static_cast<size_t>(width) * 4;
    bool open = false;
    PixelRect band{};
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* a = before + static_cast<size_t>(y) * width;
        const uint32_t* b = after + static_cast<size_t>(y) * width;
        if (std::memcmp(a, b, row_bytes) == 0) {
            // A band stays open across up to merge_gap_rows unchanged rows: with its last changed
            // row at 10, row 27 closes it.
            if (open && y - band.y2 > Damage::merge_gap_rows) {
                damage.add(band);
                open = false;
            }
            continue;
        }
        // memcmp found a difference in this row, so both scans stop inside it, at the leftmost and
        // rightmost differing pixels.
        int32_t first = 0, last = width - 1;
        while (a[first] == b[first]) ++first;
        while (a[last] == b[last]) --last;
        if (open) {
            // An open band widens to the union of columns and extends down to this row.
            band = {std::min(band.x1, first), band.y1, std::max(band.x2, last), y};
        } else {
            band = {first, y, last, y};
            open = true;
        }
    }
    if (open) damage.add(band);
    return damage;
}

PixelRect window_damage(const Destination& d, const PixelRect& r, int32_t ww, int32_t wh) {
    PixelRect out;
    // At 1:1 the rectangle only moves by the destination's corner.
    if (d.scale_x == 1.0f && d.scale_y == 1.0f) {
        out = {r.x1 + d.x1, r.y1 + d.y1, r.x2 + d.x1, r.y2 + d.y1};
    } else {
        // Scaled, the rectangle grows by two texels before mapping and by one more window pixel on
        // each side after it.
        constexpr int32_t margin_texels = 2;
        out = map_to_window(d, {r.x1 - margin_texels, r.y1 - margin_texels, r.x2 + margin_texels, r.y2 + margin_texels});
        out = {out.x1 - 1, out.y1 - 1, out.x2 + 1, out.y2 + 1};
    }
    // Clipping to the window can leave nothing, which is returned as the empty 0..-1 rectangle.
    out = {std::max(out.x1, 0), std::max(out.y1, 0), std::min(out.x2, ww - 1), std::min(out.y2, wh - 1)};
    if (out.x2 < out.x1 || out.y2 < out.y1) return {0, 0, -1, -1};
    return out;
}

void DamageHistory::record(const Damage& d) {
    // Shifts the history one place toward the old end, dropping the oldest, with count_ stopping
    // at depth.
    for (int i = depth - 1; i > 0; --i) past_[static_cast<size_t>(i)] = past_[static_cast<size_t>(i - 1)];
    past_[0] = d;
    count_ = std::min(count_ + 1, depth);
}

Damage DamageHistory::needed(int age, const Damage& current) const {
    // Age 1 needs only current; age k adds the k - 1 newest records, so age 3 adds past_[0] and
    // past_[1].
    if (age <= 0 || age > count_) return Damage::whole();
    Damage total = current;
    for (int i = 0; i < age - 1; ++i) total.add(past_[static_cast<size_t>(i)]);
    return total;
}

}  // namespace display
