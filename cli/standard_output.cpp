#include "cli/standard_output.h"

#include "files/system_reasons.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace korvent::cli {

DescriptorOutput::DescriptorOutput(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::writeBuffer() {
    const char* next = pbase();
    const char* const end = pptr();
    while (next < end && error_ == 0) {
        const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(end - next));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            error_ = written < 0 ? errno : EIO;
            break;
        }
        next += written;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!writeBuffer()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize DescriptorOutput::xsputn(const char* text, std::streamsize count) {
    std::streamsize put = 0;
    while (put < count) {
        if (pptr() == epptr() && !writeBuffer()) {
            break;
        }
        const auto room = static_cast<std::streamsize>(epptr() - pptr());
        const std::streamsize part = std::min(room, count - put);
        std::memcpy(pptr(), text + put, static_cast<std::size_t>(part));
        pbump(static_cast<int>(part));
        put += part;
    }
    return put;
}

int DescriptorOutput::sync() {
    return writeBuffer() ? 0 : -1;
}

void holdClosedStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lower numbers are open by now, and open takes the lowest free one.
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held > fd) {
            ::close(held);
        }
    }
}

int finishOutput(std::ostream& out, std::ostream& err, int code) {
    out.flush();
    if (out) {
        return code;
    }
    err << "korvent-cli: no se ha podido escribir la salida estándar";
    if (const auto* descriptor = dynamic_cast<const DescriptorOutput*>(out.rdbuf());
        descriptor != nullptr && descriptor->error() != 0) {
        err << ": " << files::systemReason(descriptor->error(), files::FileAccess::Writing);
    }
    err << '\n';
    return 1;
}

} // namespace korvent::cli
