#include "runtime/core/process_environment.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace rt {

std::string join_command_line(int argc, const char* const* argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

std::string executable_folder(std::string_view module_path) {
    const size_t cut = module_path.find_last_of("\\/:");
    if (cut == std::string_view::npos) return {};
    if (module_path[cut] == ':') return std::string(module_path.substr(0, cut + 1));
    return std::string(module_path.substr(0, cut));
}

std::string current_directory() {
    for (size_t size = PATH_MAX;; size *= 2) {
        std::vector<char> buffer(size);
        if (getcwd(buffer.data(), size)) return buffer.data();
        if (errno != ERANGE || size > (1u << 20)) break;
    }
    // A folder deleted under the process (or one it may no longer read) is no reason to stop: the
    // process changes to its own folder next, and the start folder is then simply unknown.
    return {};
}

std::string module_file_name() {
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

}  // namespace rt
