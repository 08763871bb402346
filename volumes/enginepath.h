#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <filesystem>

namespace quillane {

// A path as the engine opens it: wide characters on Windows, so names outside the ANSI code
// page open too; the file system's own bytes elsewhere.
inline std::filesystem::path enginePath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    const QByteArray bytes = QFile::encodeName(path);
    return std::filesystem::path(std::string(bytes.constData(), std::size_t(bytes.size())));
#endif
}

// The folder a path of the engine's lies in, as the file lists name folders.
inline QString folderOf(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
    const QString folder = QString::fromStdWString(path.parent_path().wstring());
#else
    const QString folder =
        QFile::decodeName(QByteArray::fromStdString(path.parent_path().native()));
#endif
    return QDir::fromNativeSeparators(folder);
}

}  // namespace quillane
