#pragma once

#include "cli/cli.h"
#include "command_output.h"

#include <algorithm>
#include <initializer_list>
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

// `args` followed by the words `more`.
inline std::vector<std::string> plus(std::vector<std::string> args,
                                     std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

// `args` with `value` after `flag` in place of the value given there, or with both added when
// `args` has no such flag.
inline std::vector<std::string> withFlag(std::vector<std::string> args, const std::string& flag,
                                         const std::string& value) {
    const auto found = std::find(args.begin(), args.end(), flag);
    if (found == args.end() || found + 1 == args.end()) {
        return plus(std::move(args), {flag, value});
    }
    *(found + 1) = value;
    return args;
}

// `args` without `flag` and the value after it.
inline std::vector<std::string> withoutFlag(std::vector<std::string> args,
                                            const std::string& flag) {
    const auto found = std::find(args.begin(), args.end(), flag);
    if (found != args.end()) {
        args.erase(found, found + 2 > args.end() ? args.end() : found + 2);
    }
    return args;
}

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
