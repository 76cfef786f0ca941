/*
 * Maps an errno value to a short Spanish reason, with separate wording for reading and for writing
 * a file, taken from a fixed table; a value not in the table is shown by its number.
 */
#include "files/system_reasons.h"

#include <array>
#include <cerrno>

namespace korvent::files {
namespace {

struct SystemReason {
    int error;
    const char* reading;
    const char* writing;
};

// The writing reasons often speak of the folder, where the save creates its temporary file, rather
// than of the file: ENOENT, for one, says the folder is missing. EACCES and EPERM share their
// wording. Each errno value appears once, so the first match is the only one.
constexpr std::array<SystemReason, 22> kReasons{{
    {ENOENT, "no existe", "la carpeta no existe"},
    {ENOTDIR, "una parte de la ruta no es una carpeta", "una parte de la ruta no es una carpeta"},
    {EACCES, "no hay permiso para leerlo", "no hay permiso para escribir en esa carpeta"},
    {EPERM, "no hay permiso para leerlo", "no hay permiso para escribir en esa carpeta"},
    {EISDIR, "es una carpeta", "ya existe una carpeta con ese nombre"},
    {ENAMETOOLONG, "el nombre es demasiado largo", "el nombre es demasiado largo"},
    {ELOOP, "la ruta tiene demasiados enlaces simbólicos",
     "la ruta tiene demasiados enlaces simbólicos"},
    {EIO, "error de lectura en el disco", "error de lectura o escritura en el disco"},
    {EROFS, "el disco es de solo lectura", "la carpeta está en un disco de solo lectura"},
    {ENOSPC, "no queda espacio en el disco", "no queda espacio en el disco"},
    {EDQUOT, "no queda espacio en el disco", "no queda espacio en el disco"},
    {EFBIG, "el fichero supera el tamaño máximo admitido",
     "el fichero supera el tamaño máximo admitido"},
    {EOVERFLOW, "el fichero es demasiado grande", "el fichero es demasiado grande"},
    {EMFILE, "el programa tiene demasiados ficheros abiertos",
     "el programa tiene demasiados ficheros abiertos"},
    {ENFILE, "el sistema tiene demasiados ficheros abiertos",
     "el sistema tiene demasiados ficheros abiertos"},
    {ENOMEM, "no queda memoria suficiente", "no queda memoria suficiente"},
    {EBADF, "no está abierto", "no está abierta"},
    {EPIPE, "la tubería está cerrada", "nadie lee al otro lado de la tubería"},
    {ENXIO, "el dispositivo no existe o la tubería no tiene quien escriba",
     "el dispositivo no existe o la tubería no tiene quien lea"},
    {ENODEV, "el dispositivo no existe", "el dispositivo no existe"},
    {ETXTBSY, "el fichero está en uso", "el fichero está en uso por un programa en marcha"},
    {EAGAIN, "el fichero está ocupado", "el fichero está ocupado"},
}};

} // namespace

// A linear search over the 22 entries, with access picking the column. For example, EROFS while
// writing gives "la carpeta está en un disco de solo lectura", and an unlisted value such as 9999
// gives "error del sistema número 9999".
std::string systemReason(int error, FileAccess access) {
    for (const SystemReason& reason : kReasons) {
        if (reason.error == error) {
            return access == FileAccess::Reading ? reason.reading : reason.writing;
        }
    }
    return "error del sistema número " + std::to_string(error);
}

} // namespace korvent::files
