#pragma once
// A stand-in speech server on a Unix socket: it speaks enough of the speech server's text protocol
// for the client library (every setting accepted, SPEAK taking text up to a line holding a single
// dot, CHAR, CANCEL, QUIT) and records what it was asked to say. One client at a time, in order.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace speech_test {

class StandInSpeechServer {
public:
    explicit StandInSpeechServer(std::string path) : path_(std::move(path)) {
        ::unlink(path_.c_str());
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path_.c_str());
        listening_ = listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(listener_, 4) == 0;
        if (listening_) thread_ = std::thread([this] { serve(); });
    }
    ~StandInSpeechServer() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) ::close(listener_);
        ::unlink(path_.c_str());
    }

    bool listening() const { return listening_; }
    // "unix_socket:PATH", the form of the client library's SPEECHD_ADDRESS.
    std::string address() const { return "unix_socket:" + path_; }

    std::vector<std::string> spoken() const {
        std::lock_guard lock(mutex_);
        return spoken_;
    }
    std::vector<std::string> characters() const {
        std::lock_guard lock(mutex_);
        return characters_;
    }
    // The settings asked for ("SET SELF RATE 30"), in order.
    std::vector<std::string> settings() const {
        std::lock_guard lock(mutex_);
        return settings_;
    }
    int cancels() const { return cancels_.load(); }
    int clients() const { return clients_.load(); }

private:
    // Waits up to a tenth of a second for the descriptor to be readable, so that stopping is seen.
    bool readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 100) > 0;
    }

    void serve() {
        while (!stopping_) {
            if (!readable(listener_)) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            ++clients_;
            converse(client);
            ::close(client);
        }
    }

    void reply(int client, const std::string& text) {
        const std::string line = text + "\r\n";
        if (::write(client, line.data(), line.size()) < 0) return;
    }

    void converse(int client) {
        std::string buffer;
        bool in_text = false;
        std::string text;
        int message_id = 0;
        while (!stopping_) {
            const size_t end = buffer.find("\r\n");
            if (end == std::string::npos) {
                if (!readable(client)) continue;
                char chunk[4096];
                const ssize_t got = ::read(client, chunk, sizeof chunk);
                if (got <= 0) return;
                buffer.append(chunk, static_cast<size_t>(got));
                continue;
            }
            std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 2);
            if (in_text) {
                if (line == ".") {
                    in_text = false;
                    {
                        std::lock_guard lock(mutex_);
                        spoken_.push_back(text);
                    }
                    reply(client, "225-" + std::to_string(++message_id));
                    reply(client, "225 OK MESSAGE QUEUED");
                } else {
                    // A line that starts with a dot comes with a second one in front.
                    if (line.rfind("..", 0) == 0) line.erase(0, 1);
                    text += (text.empty() ? "" : "\n") + line;
                }
                continue;
            }
            const std::string command = upper(line.substr(0, line.find(' ')));
            if (command == "SPEAK") {
                in_text = true;
                text.clear();
                reply(client, "230 OK RECEIVING DATA");
            } else if (command == "CHAR") {
                {
                    std::lock_guard lock(mutex_);
                    characters_.push_back(line.substr(5));
                }
                reply(client, "225-" + std::to_string(++message_id));
                reply(client, "225 OK MESSAGE QUEUED");
            } else if (command == "CANCEL") {
                ++cancels_;
                reply(client, "210 OK CANCELED");
            } else if (command == "QUIT") {
                reply(client, "231 HAPPY HACKING");
                return;
            } else {
                if (command == "SET") {
                    std::lock_guard lock(mutex_);
                    settings_.push_back(line);
                }
                reply(client, "200 OK");
            }
        }
    }

    static std::string upper(std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

    std::string path_;
    int listener_ = -1;
    bool listening_ = false;
    std::atomic<bool> stopping_{false};
    std::atomic<int> cancels_{0}, clients_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> spoken_, characters_, settings_;
    std::thread thread_;
};

}  // namespace speech_test
