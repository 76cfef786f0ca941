#include "cli/cli.h"

#include <iostream>

int main(int argc, char** argv) {
    return korvent::cli::runCommand({argv + 1, argv + argc}, std::cout, std::cerr);
}
