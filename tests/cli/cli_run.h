#pragma once

#include "cli/cli.h"
#include "command_output.h"

#include <sstream>
#include <string>
#include <vector>

// korvent-cli as its tests run it: in-process, or as the real tool the build made.
namespace korvent::testing {

struct CliRun {
    int code = -1;
    std::string out;
    std::string err;
};

// The tool's words after the program name run in-process, `input` being its standard input.
inline CliRun runCli(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::runCommand(args, out, err, in);
    return {code, out.str(), err.str()};
}

// The real korvent-cli with `args`, each quoted for the shell: its exit code and standard output;
// its standard error is dropped.
inline CliRun runProgram(const std::vector<std::string>& args) {
    std::string command = KORVENT_CLI_PATH;
    for (const std::string& arg : args) {
        command += " " + shellQuoted(arg);
    }
    CliRun run;
    run.out = commandOutput(command + " 2>/dev/null", &run.code);
    return run;
}

} // namespace korvent::testing
