#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace qs {

// The program's command line: options "help", "config", "hidesplash",
// "listenPort", "debug" ("d") and any number of files to open.
class CommandLine {
public:
    struct Options {
        std::filesystem::path configFile;
        // The first file named, made absolute from the folder the program
        // starts in; the others are accepted and not opened.
        std::filesystem::path fileToOpen;
        bool hideSplash{false};
        // Empty when no port, or port 0, was given.
        std::optional<int> listenPort;
    };

    struct Result {
        Options options;
        // Set when the program must end at once with this code: 0 after the
        // help text, 1 after a malformed command line.
        std::optional<int> exitCode;
    };

    // Help goes to out; errors, with the option table, go to err.
    static Result Parse(int argc, const char* const argv[], std::ostream& out, std::ostream& err);
};

} // namespace qs
