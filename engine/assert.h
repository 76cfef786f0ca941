#pragma once

// An internal invariant of the program, checked in every build: when `condition` is false the
// program prints the file, line, condition and `message` on the standard error and aborts. Only
// for what validated input cannot break (the span count after the input stage accepted it, a
// result form loaded when no stop was made); bad input gets its message instead.
#define KORVENT_ASSERT(condition, message)                                                         \
    ((condition) ? static_cast<void>(0)                                                            \
                 : ::korvent::assertFail(__FILE__, __LINE__, #condition, (message)))

namespace korvent {

// Reports a failed KORVENT_ASSERT and aborts.
[[noreturn]] void assertFail(const char* file, int line, const char* condition,
                             const char* message);

} // namespace korvent
