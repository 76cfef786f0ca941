#include "cli/cli.h"
#include "cli/standard_output.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    // Standard input gets its own buffer: `lote` reads its input by the block instead of a
    // character at a time through C's stdio. Standard output is written by the tool's own
    // buffer, which knows why a write failed; nothing on it is written by stdio.
    std::ios::sync_with_stdio(false);
    korvent::cli::holdClosedStandardDescriptors();
    korvent::cli::DescriptorOutput standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    return korvent::cli::runCommand({argv + 1, argv + argc}, out, std::cerr);
}
