#include "engine/assert.h"

#include <cstdio>
#include <cstdlib>

namespace korvent {

void assertFail(const char* file, int line, const char* condition, const char* message) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", file, line, condition, message);
    std::abort();
}

} // namespace korvent
