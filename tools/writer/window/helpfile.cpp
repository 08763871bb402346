#include "tools/writer/window/helpfile.h"

#include <QDir>
#include <QFileInfo>

namespace writer {

QString HelpFile::installedFolder() {
    return QStringLiteral(QUILLANE_INSTALLED_HELP);
}

QString HelpFile::sourceFolder() {
    // Relative, so that no folder of the machine it was built on goes into the program.
    return QStringLiteral(QUILLANE_SOURCE_DOCS);
}

QStringList HelpFile::candidates(const QString& programFolder) {
    const QDir here(programFolder);
    QStringList places;
    for (const QString& folder : {QStringLiteral("docs"), installedFolder(), sourceFolder()})
        places << QDir::cleanPath(here.filePath(folder + QStringLiteral("/writer.md")));
    return places;
}

QString HelpFile::find(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

}  // namespace writer
