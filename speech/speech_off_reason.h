#pragma once
// The one line the player gets when speech cannot start: the speech library's own reason runs to
// several sentences (the server's whole start-up complaint among them), so only its cause is kept.
#include <string>

namespace speech {

// "cannot reach speech-dispatcher (No such file or directory; it could not be started)" from the
// library's error text; the library's first sentence, cut short, for a text of another form.
std::string speech_off_reason(const std::string& library_error);

}  // namespace speech
