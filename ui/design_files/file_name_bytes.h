#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>

// File names as the system holds them (bytes) and as Qt holds them (QString). A name that is
// not valid UTF-8 does not survive Qt's own conversions, which put U+FFFD in place of each bad
// byte; here each such byte b becomes the lone surrogate U+DC00 + b and back, so that the
// program opens and saves the very file it was given.
namespace korvent::ui {

// The name `bytes` as a QString; valid UTF-8 reads as QFile::decodeName reads it.
QString fileNameOfBytes(const QByteArray& bytes);

// The bytes of `name`; as QFile::encodeName for a name without lone surrogates.
QByteArray bytesOfFileName(const QString& name);

// The path of `name` for the program's file code.
std::filesystem::path pathOfFileName(const QString& name);

} // namespace korvent::ui
