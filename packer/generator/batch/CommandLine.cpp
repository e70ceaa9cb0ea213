/*
 * Returns argv's entries after the program's name, unconverted, as the arguments.
 */
#include "CommandLine.h"

namespace lumafold::batch {

std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

} // namespace lumafold::batch
