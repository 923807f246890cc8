#pragma once
// What the process learns about its surroundings at start: arguments, folders, environment.
#include <string>
#include <string_view>

namespace rt {

// COMMAND$: arguments 1 onward joined by single spaces, without quotes; empty below two arguments.
std::string join_command_line(int argc, const char* const* argv);

// The folder part of a module file name: cut at the last slash or backslash, or just after the
// last colon, whichever comes last; an empty result when the name has none of them.
std::string executable_folder(std::string_view module_path);

// The current directory, or an empty string when it cannot be read (it was deleted, or its path
// is out of reach); no error is raised.
std::string current_directory();

// The full path of the running executable.
std::string module_file_name();

}  // namespace rt
