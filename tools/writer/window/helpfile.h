#pragma once

#include <QString>
#include <QStringList>

namespace writer {

// Where the writer's help, docs/writer.md with its pictures, is found, from the program's
// folder: in a docs folder beside the program (the Windows zip and installer), where
// `cmake --install` puts it (on Linux /usr/share/quillane/docs for /usr/bin), then in the docs
// of the source tree, for a program run from the build folder it was built in. It only looks:
// opening the file, or saying that there is none, is the window's.
class HelpFile {
  public:
    // The places tried, in order, for a program in programFolder.
    static QStringList candidates(const QString& programFolder);
    // The first of the places that is a file, as an absolute path; empty when none is.
    static QString find(const QStringList& candidates);

    // Where `cmake --install` puts the help, and where the source tree's docs are from the
    // build's program, both relative to the program's folder.
    static QString installedFolder();
    static QString sourceFolder();
};

}  // namespace writer
