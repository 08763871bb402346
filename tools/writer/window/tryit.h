#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <variant>

#include "engine/result.h"

namespace writer {

class Document;

// Try it: the questionnaire being written, exported to a file of the writer's own temporary
// folder, opened in the installed player at the question being edited, its texts read in the
// draft's code page. The folder lasts as long as this object (the writer's run), so the player
// can still read the file; the player runs on its own, started directly and never through a
// shell. Whether the questionnaire can be exported is the document's to say.
class PlayerLauncher {
  public:
    // Starts program with arguments; gives whether it started.
    using Start = std::function<bool(const QString& program, const QStringList& arguments)>;

    PlayerLauncher();

    // Exports the document and starts the player on it at question (from 0); the error says
    // why not in a sentence.
    quillane::Result<QString, QString> tryIt(const Document& document, const QString& name,
                                             int question);

    // Where the player is looked for: beside the writer, then where a build puts it.
    static QStringList playerCandidates();
    // Test hooks: another way to start the program, and other places to look for it.
    void setStart(Start start) { start_ = std::move(start); }
    void setCandidates(QStringList candidates) { candidates_ = std::move(candidates); }

  private:
    QString findPlayer() const;

    QTemporaryDir folder_;
    int tries_ = 0;
    Start start_;
    QStringList candidates_;
};

}  // namespace writer
