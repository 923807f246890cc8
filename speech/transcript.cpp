#include "speech/transcript.h"

#include <stdio_ext.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace speech {

std::string transcript_header(const std::tm& local_time) {
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local_time);
    return std::string("Marrowgate transcript, ") + date;
}

std::unique_ptr<Transcript> Transcript::open(const std::string& path, const std::tm& local_time, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) {
        error = "cannot open the transcript file '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<Transcript> transcript(new Transcript(file, path));
    // A game appended after another starts after a blank line.
    const bool after_another = std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) > 0;
    transcript->write(std::string(after_another ? "\n" : "") + transcript_header(local_time) + "\n");
    if (transcript->stopped()) {
        error = "cannot write the transcript file '" + path + "'";
        return nullptr;
    }
    return transcript;
}

Transcript::~Transcript() {
    if (file_) std::fclose(file_);
}

std::string transcript_stop_line(const std::string& reason) {
    return "[The transcript stops here: " + reason + ".]\n";
}

// Each piece goes to the disk at once: the process may end at any moment (the window closed).
void Transcript::write(const std::string& text) {
    if (!file_) return;
    const long whole_up_to = std::ftell(file_);
    if (std::fputs(text.c_str(), file_) >= 0 && std::fflush(file_) == 0) return;
    const int failure = errno;
    std::fprintf(stderr, "marrowgate: the transcript '%s' has stopped: %s\n", path_.c_str(), std::strerror(failure));
    // The piece a full disk cut short is taken back, which frees the room for a line saying why
    // the file ends there; where even that cannot be written, the file ends with its last whole piece.
    __fpurge(file_);
    if (whole_up_to >= 0 && ::ftruncate(::fileno(file_), whole_up_to) == 0) {
        std::clearerr(file_);
        if (std::fputs(transcript_stop_line(std::strerror(failure)).c_str(), file_) < 0 || std::fflush(file_) != 0) {
            __fpurge(file_);
        }
    }
    std::fclose(file_);
    file_ = nullptr;
}

void Transcript::carry_out(const std::vector<Action>& actions) {
    if (const std::string text = lines_.text_for(actions); !text.empty()) write(text);
}

}  // namespace speech
