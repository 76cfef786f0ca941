#include "cli/module_file.h"

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvent::cli {
namespace {

// Reads exactly `size` bytes at `offset`.
bool readAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, static_cast<off_t>(offset));
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

constexpr const char* kDamaged = "está incompleto o dañado";

} // namespace

std::optional<std::string> moduleFileProblem(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return "no es un fichero normal";
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > kMaxModuleSize) {
        return "ocupa más de " + std::to_string(kMaxModuleSize / (1024 * 1024)) + " MiB";
    }
    Elf64_Ehdr header{};
    if (size < sizeof header || !readAt(fd, &header, sizeof header, 0)) {
        return kDamaged;
    }
    const bool elf = header.e_ident[EI_MAG0] == ELFMAG0 && header.e_ident[EI_MAG1] == ELFMAG1 &&
                     header.e_ident[EI_MAG2] == ELFMAG2 && header.e_ident[EI_MAG3] == ELFMAG3;
    if (!elf || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_type != ET_DYN) {
        return "no es una biblioteca de este sistema";
    }
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 || header.e_phoff > size ||
        (size - header.e_phoff) / sizeof(Elf64_Phdr) < header.e_phnum) {
        return kDamaged;
    }
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!readAt(fd, segments.data(), segments.size() * sizeof(Elf64_Phdr), header.e_phoff)) {
        return kDamaged;
    }
    for (const Elf64_Phdr& segment : segments) {
        if (segment.p_type == PT_LOAD &&
            (segment.p_offset > size || size - segment.p_offset < segment.p_filesz)) {
            return kDamaged;
        }
    }
    return std::nullopt;
}

} // namespace korvent::cli
