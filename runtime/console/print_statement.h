#pragma once
// The PRINT statement as the game writes it. Items are strings (RtString descriptors or literals);
// items next to each other print one after the other, as BASIC's ";" does; `comma` moves to the
// next print zone; a statement that ends in `comma` or `semicolon` keeps the cursor on the line.
//
//   PRINT                          PRINT()
//   PRINT "You see "; name$        PRINT("You see ", name)
//   PRINT SPACE$(38);              PRINT(space_38, semicolon)
//   PRINT "A", "B"                 PRINT("A", comma, "B")
#include <cstring>
#include <type_traits>

#include "runtime/console/print_engine.h"
#include "runtime/strings/rt_string.h"

namespace rt {

struct PrintComma {};
struct PrintSemicolon {};
inline constexpr PrintComma comma{};
inline constexpr PrintSemicolon semicolon{};

namespace print_items {

inline void print_item(const RtString& s) {
    make_fit(s);
    print_string(s, 0);
}
inline void print_item(const RtString* s) { print_item(*s); }
// A literal is printed through a read-only descriptor over its bytes; nothing is copied.
inline void print_item(const char* text) {
    RtString s;
    s.data = reinterpret_cast<uint8_t*>(const_cast<char*>(text));
    s.length = static_cast<int32_t>(std::strlen(text));
    s.is_read_only = 1;
    print_item(s);
}
inline void print_item(PrintComma) { print_comma(); }
inline void print_item(PrintSemicolon) {}

template <class T>
inline constexpr bool is_separator =
    std::is_same_v<std::decay_t<T>, PrintComma> || std::is_same_v<std::decay_t<T>, PrintSemicolon>;

inline void end_line() {
    static const RtString empty;
    print_string(empty, 1);
}

}  // namespace print_items

template <class... Items>
void PRINT(const Items&... items) {
    (print_items::print_item(items), ...);
    constexpr bool ends_with_separator = [] {
        bool last = false;
        ((last = print_items::is_separator<Items>), ...);
        return last;
    }();
    if constexpr (!ends_with_separator) print_items::end_line();
}

}  // namespace rt
