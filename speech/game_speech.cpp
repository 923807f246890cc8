// The game's speech service as the native front ends start it: the speech-dispatcher voice and
// the transcript file.
#include <ctime>

#include "speech/speech_service.h"
#include "speech/speechd_voice.h"
#include "speech/transcript.h"

namespace speech {

std::string start_game_speech(bool speak, const std::string& transcript_path) {
    if (!speak && transcript_path.empty()) return {};
    std::string error;
    start_game_speech(speak, transcript_path, {}, error);
    return error;
}

SpeechService* start_game_speech(bool speak, const std::string& transcript_path,
                                 std::vector<std::unique_ptr<ActionSink>> front_end_sinks, std::string& error) {
    std::vector<std::unique_ptr<ActionSink>> sinks = std::move(front_end_sinks);
    if (!transcript_path.empty()) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::unique_ptr<Transcript> transcript = Transcript::open(transcript_path, local, error);
        if (!transcript) return nullptr;
        sinks.push_back(std::move(transcript));
    }
    if (speak) sinks.push_back(std::make_unique<SpeechdVoice>());
    // Never destroyed: the process ends from any thread, and the speech thread ends with it.
    SpeechService* service = new SpeechService(std::move(sinks), speak);
    watch_pages_and_keys(*service);
    return service;
}

}  // namespace speech
