#include "cli/cli.h"

#include <iostream>

int main(int argc, char** argv) {
    // The standard streams get their own buffers: `lote` reads its input by the block instead of
    // a character at a time through C's stdio. Nothing on standard output is written by stdio.
    std::ios::sync_with_stdio(false);
    return korvent::cli::runCommand({argv + 1, argv + argc}, std::cout, std::cerr);
}
