#pragma once
// The runtime's texts are bytes shown as ISO 8859-1; window managers want UTF-8 for titles.
#include <string>
#include <string_view>

namespace display {

std::string latin1_to_utf8(std::string_view text);

}  // namespace display
