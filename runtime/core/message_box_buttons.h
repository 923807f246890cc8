#pragma once
// The buttons of a message box, whichever front end shows it: which answers, left to right, and
// what each one says.
#include <string_view>
#include <vector>

#include "runtime/core/message_box.h"

namespace rt {

// OK, or Yes and No.
std::vector<MessageBoxAnswer> dialog_answers(MessageBoxButtons buttons);
std::string_view answer_label(MessageBoxAnswer answer);

}  // namespace rt
