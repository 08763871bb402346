#include "tools/writer/window/tryit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QProcess>

#include "tools/writer/document.h"

namespace writer {
namespace {

#ifdef Q_OS_WIN
const QString kPlayerName = QStringLiteral("quillane.exe");
#else
const QString kPlayerName = QStringLiteral("quillane");
#endif

}  // namespace

PlayerLauncher::PlayerLauncher()
    : start_([](const QString& program, const QStringList& arguments) {
          return QProcess::startDetached(program, arguments);
      }),
      candidates_(playerCandidates()) {}

QStringList PlayerLauncher::playerCandidates() {
    const QDir here(QCoreApplication::applicationDirPath());
    // Installed, the two programs share a folder; built, the writer is in tools/writer and the
    // player in player.
    return {here.filePath(kPlayerName),
            here.filePath(QStringLiteral("../../player/") + kPlayerName)};
}

QString PlayerLauncher::findPlayer() const {
    for (const QString& candidate : candidates_) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable()) return file.absoluteFilePath();
    }
    return {};
}

quillane::Result<QString, QString> PlayerLauncher::tryIt(const Document& document,
                                                         const QString& name, int question) {
    using Outcome = quillane::Result<QString, QString>;
    if (const auto bytes = document.packed(); !bytes.ok())
        return Outcome::failure(
            QObject::tr("The questionnaire cannot be tried while snr finds errors in it:\n") +
            bytes.error);
    const QString player = findPlayer();
    if (player.isEmpty())
        return Outcome::failure(QObject::tr("The player (%1) was not found in %2.")
                                    .arg(kPlayerName, candidates_.join(QStringLiteral(", "))));
    if (!folder_.isValid())
        return Outcome::failure(QObject::tr("No temporary folder for the questionnaire: %1")
                                    .arg(folder_.errorString()));
    // A file of its own for each try: a player started before may still be reading its own.
    const QString file = folder_.filePath(QStringLiteral("%1-%2.snr").arg(name).arg(++tries_));
    const auto exported = document.exportTo(file);
    if (!exported.ok()) return Outcome::failure(exported.error);
    // A questionnaire file does not say which page its texts are in, and the player reads them
    // in the system's unless told: it is told the draft's.
    const QStringList arguments{QStringLiteral("--codepage"),
                                QString::number(document.draft().codePage),
                                QStringLiteral("--question"), QString::number(question + 1), file};
    if (!start_(player, arguments))
        return Outcome::failure(QObject::tr("The player %1 did not start.").arg(player));
    return Outcome::success(file);
}

}  // namespace writer
