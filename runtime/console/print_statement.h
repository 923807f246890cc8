#pragma once
// The PRINT statement as the game writes it. Items are string values (literals, variables, string
// function results); items next to each other print one after the other, as BASIC's ";" does;
// `comma` moves to the next print zone; a statement that ends in `comma` or `semicolon` keeps the
// cursor on the line, any other ends it.
//
//   PRINT                          PRINT();
//   PRINT "You see "; name$        PRINT("You see ", name);
//   PRINT SPACE$(38);              PRINT(SPACE$(38), semicolon);
//   PRINT "A", "B"                 PRINT("A", comma, "B");
#include <type_traits>

#include "runtime/console/print_engine.h"
#include "runtime/strings/basic_strings.h"

namespace rt {

struct PrintComma {};
struct PrintSemicolon {};
inline constexpr PrintComma comma{};
inline constexpr PrintSemicolon semicolon{};

namespace print_items {

inline void print_item(StringValue s) {
    make_fit(*s.descriptor());
    print_string(*s.descriptor(), 0);
}
inline void print_item(PrintComma) { print_comma(); }
inline void print_item(PrintSemicolon) {}

template <class T>
inline constexpr bool is_separator = std::is_same_v<T, PrintComma> || std::is_same_v<T, PrintSemicolon>;

}  // namespace print_items

template <class... Items>
void PRINT(const Items&... items) {
    (print_items::print_item(items), ...);
    constexpr bool ends_in_separator = [] {
        bool last = false;
        ((last = print_items::is_separator<Items>), ...);
        return last;
    }();
    if constexpr (!ends_in_separator) print_string(*empty_string_constant(), 1);
}

}  // namespace rt
