#pragma once
// The texts of runtime errors: pure lookups and formatting, kept apart from the dialog.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The dialog's message for an error number, "Unprintable error" for every number not in the table.
std::string_view error_message(uint32_t number);

// Errors 300 to 313 are reported by the dialog but cannot be continued.
constexpr bool is_critical_error(uint32_t number) { return number >= 300 && number <= 313; }

// The fatal errors that end the process from raise_error itself, with their box.
struct FatalErrorBox {
    std::string_view text;
    std::string title;
};
std::optional<FatalErrorBox> fatal_error_box(int64_t number);

struct ErrorDialogText {
    std::string title;
    std::string body;
    bool critical;
};
// The dialog for a pending error at a source position; include_line 0 means the main module.
ErrorDialogText error_dialog_text(uint32_t number, uint32_t line, uint32_t include_line,
                                  const char* include_name);

}  // namespace rt
