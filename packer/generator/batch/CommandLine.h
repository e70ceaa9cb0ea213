// The command line's arguments as the program's UTF-8 text. On Windows the
// arguments are taken in UTF-16 (the char* ones hold only the ANSI code
// page's characters) and the console is set to show UTF-8 messages.
#pragma once

#include <string>
#include <vector>

namespace lumafold::batch {

// The arguments after the program's name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

} // namespace lumafold::batch
