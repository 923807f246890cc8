// The game's speech service as the native front ends start it: the speech-dispatcher voice and
// the transcript file.
#include <ctime>

#include "speech/speech_service.h"
#include "speech/speechd_voice.h"
#include "speech/transcript.h"

namespace speech {

std::string start_game_speech(bool speak, const std::string& transcript_path) {
    if (!speak && transcript_path.empty()) return {};
    std::vector<std::unique_ptr<ActionSink>> sinks;
    if (!transcript_path.empty()) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::string error;
        std::unique_ptr<Transcript> transcript = Transcript::open(transcript_path, local, error);
        if (!transcript) return error;
        sinks.push_back(std::move(transcript));
    }
    if (speak) sinks.push_back(std::make_unique<SpeechdVoice>());
    // Never destroyed: the process ends from any thread, and the speech thread ends with it.
    watch_pages_and_keys(*new SpeechService(std::move(sinks), speak));
    return {};
}

}  // namespace speech
