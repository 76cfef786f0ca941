#include "reports/report_file.h"

#include "reports/bmp_reader.h"
#include "reports/png_encoder.h"
#include "reports/rtf_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace korvent::reports {
namespace {

std::optional<RtfPicture> pngPicture(const std::filesystem::path& file, std::size_t offset) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const std::optional<RgbImage> image = ReadBmp(bytes);
    if (!image) {
        return std::nullopt;
    }
    return RtfPicture{offset, image->width, image->height, EncodePng(*image)};
}

// Closes the descriptor on every path.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now; the errno of a failed close, or 0.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A new, empty temporary file beside `file`, hidden, with a name no other file has.
struct Temporary {
    std::filesystem::path path;
    int fd = -1;
    int error = 0;
};

Temporary createTemporaryBeside(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    const std::string stem = "." + file.filename().string() + "." + std::to_string(::getpid());
    Temporary temporary;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary.path = folder / (stem + "." + std::to_string(attempt));
        temporary.fd =
            ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temporary.fd >= 0 || errno != EEXIST) {
            temporary.error = temporary.fd >= 0 ? 0 : errno;
            return temporary;
        }
    }
    temporary.error = EEXIST;
    return temporary;
}

// Writes `content` to a temporary file and renames it over `file`; the errno of the step that
// failed, or 0. A file that is replaced keeps its permissions.
int replaceFile(const std::filesystem::path& file, std::string_view content) {
    const Temporary temporary = createTemporaryBeside(file);
    if (temporary.error != 0) {
        return temporary.error;
    }
    Descriptor fd(temporary.fd);
    int error = writeAll(fd.get(), content);
    struct stat existing {};
    if (error == 0 && ::stat(file.c_str(), &existing) == 0 &&
        ::fchmod(fd.get(), existing.st_mode & 07777) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(fd.get()) != 0) {
        error = errno;
    }
    const int closed = fd.close();
    if (error == 0) {
        error = closed;
    }
    if (error == 0 && ::rename(temporary.path.c_str(), file.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.path.c_str());
    }
    return error;
}

std::string failureReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "no hay permiso para escribir en esa carpeta";
    case EROFS:
        return "la carpeta está en un disco de solo lectura";
    case ENOSPC:
    case EDQUOT:
        return "no queda espacio en el disco";
    case EFBIG:
        return "el fichero supera el tamaño máximo admitido";
    case ENOENT:
        return "la carpeta no existe";
    case ENOTDIR:
        return "una parte de la ruta no es una carpeta";
    case EISDIR:
        return "ya existe una carpeta con ese nombre";
    case ENAMETOOLONG:
        return "el nombre es demasiado largo";
    case EIO:
        return "error de lectura o escritura en el disco";
    default:
        return "error del sistema número " + std::to_string(error);
    }
}

} // namespace

ReportFormat FormatForFilterIndex(int filterIndex) {
    return filterIndex == 1 ? ReportFormat::PlainText : ReportFormat::RichText;
}

std::string PlainTextFile(const Report& report) {
    return report.text;
}

std::string RichTextFile(const Report& report, const std::filesystem::path& pictureFolder) {
    std::vector<RtfPicture> pictures;
    for (const PictureMark& mark : report.pictures) {
        if (auto picture = pngPicture(pictureFolder / mark.fileName, mark.offset)) {
            pictures.push_back(std::move(*picture));
        }
    }
    return RtfDocument(report.text, std::move(pictures));
}

bool SaveReport(const Report& report, const std::filesystem::path& file, ReportFormat format,
                const std::filesystem::path& pictureFolder, Messages& messages) {
    if (file.empty()) {
        messages.show("No se ha podido guardar el informe: falta el nombre del fichero.");
        return false;
    }
    const std::string content = format == ReportFormat::PlainText
                                    ? PlainTextFile(report)
                                    : RichTextFile(report, pictureFolder);
    if (const int error = replaceFile(file, content); error != 0) {
        messages.show(SaveFailureMessage(file, error));
        return false;
    }
    return true;
}

std::string SaveFailureMessage(const std::filesystem::path& file, int error) {
    return "No se ha podido guardar el informe en \"" + file.string() +
           "\": " + failureReason(error) + ".";
}

} // namespace korvent::reports
