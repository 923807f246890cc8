#include "speech/speech_off_reason.h"

namespace speech {

namespace {

// Longest first sentence of an unknown text kept on the line.
constexpr size_t longest_reason = 100;

}  // namespace

std::string speech_off_reason(const std::string& library_error) {
    // "Error: Can't connect to unix socket PATH: CAUSE. Autospawn: WHAT HAPPENED", and the same
    // "to HOST on port N using inet sockets: CAUSE."
    const std::string connect = "Can't connect to ", autospawn = ". Autospawn: ";
    const size_t connect_at = library_error.find(connect), spawn_at = library_error.find(autospawn);
    if (connect_at != std::string::npos && spawn_at != std::string::npos && spawn_at > connect_at) {
        const size_t cause_at = library_error.rfind(": ", spawn_at);
        std::string cause = cause_at != std::string::npos && cause_at > connect_at
                                ? library_error.substr(cause_at + 2, spawn_at - cause_at - 2)
                                : std::string("no answer");
        const std::string spawn = library_error.substr(spawn_at + autospawn.size());
        if (spawn.starts_with("Autospawn failed")) cause += "; it could not be started";
        if (spawn.starts_with("Autospawn disabled")) cause += "; starting it is switched off";
        return "cannot reach speech-dispatcher (" + cause + ")";
    }
    std::string first = library_error.substr(0, library_error.find_first_of(".\n"));
    if (first.size() > longest_reason) first = first.substr(0, longest_reason - 3) + "...";
    if (first.empty()) first = "no reason given";
    return "cannot reach speech-dispatcher (" + first + ")";
}

}  // namespace speech
