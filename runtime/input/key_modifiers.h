#pragma once
// Which of Shift, Ctrl and Alt are held, either side.
namespace rt {

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool operator==(const KeyModifiers&) const = default;
};

}  // namespace rt
