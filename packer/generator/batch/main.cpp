// lumafold-gen: writes the AWL source of a project file from the command line.
#include "BatchOptions.h"
#include "BatchRun.h"
#include "CommandLine.h"
#include "ReadBackRun.h"
#include "TempFileGuard.h"

#include <clocale>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    using namespace lumafold::batch;
    std::setlocale(LC_ALL, "");
    // --version counts only as the sole argument and is answered before the signal guard or
    // argument parsing. With other arguments it falls through to the parsers.
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::cout << "lumafold-gen " << LUMAFOLD_VERSION << "\n";
        return kExitGenerated;
    }
    // Set up before either run can create a temporary file.
    lumafold::GuardTempFilesAgainstSignals();
    std::string problem;
    const std::vector<std::string> args = CommandLineArguments(argc, argv);
    // Read-back arguments are recognised first and parsed by their own rules. Everything else goes
    // through ParseArguments.
    if (IsReadBack(args)) {
        const auto readBack = ParseReadBack(args, problem);
        if (!readBack) {
            // A usage error prints the problem, a blank line and the usage text to stderr.
            std::cerr << "lumafold-gen: " << problem << "\n\n" << UsageText();
            return kExitUsage;
        }
        try {
            return RunReadBack(*readBack, std::cout, std::cerr);
        } catch (const std::exception& e) {
            std::cerr << "lumafold-gen: error: " << e.what() << "\n";
            return kExitNotGenerated;
        }
    }
    const auto options = ParseArguments(args, problem);
    if (!options) {
        std::cerr << "lumafold-gen: " << problem << "\n\n" << UsageText();
        return kExitUsage;
    }
    if (options->help) {
        // Help goes to stdout and counts as success.
        std::cout << UsageText();
        return kExitGenerated;
    }
    try {
        return RunBatch(*options, lumafold::SystemClock(), std::cout, std::cerr);
    } catch (const std::exception& e) {
        // Out of memory or a file system error the checks did not foresee.
        std::cerr << "lumafold-gen: error: " << e.what() << "\n";
        // Any exception escaping the run becomes one error line and the not-generated exit code.
        return kExitNotGenerated;
    }
}
