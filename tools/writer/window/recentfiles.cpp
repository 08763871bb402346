/*
 * Keeps the recent paths in the writer's settings under one key, newest first and at most kKept,
 * and mirrors them in the menu. add and remove read the stored list, change it and hand it to
 * store, which writes it back and rebuilds the menu, so the menu follows each change. Each entry
 * emits chosen with its path.
 */
#include "tools/writer/window/recentfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "tools/writer/window/writersettings.h"

namespace writer {
namespace {

const QString kKey = QStringLiteral("recentFiles");

QSettings settings() {
    return writerSettings();
}

}  // namespace

RecentFiles::RecentFiles(QMenu& menu, QObject* parent) : QObject(parent), menu_(menu) {
    rebuildMenu();
}

QStringList RecentFiles::files() const {
    return settings().value(kKey).toStringList();
}

void RecentFiles::add(const QString& path) {
    // Made absolute so one file reached by different relative paths is one entry; removeAll then
    // prepend moves a repeat to the front.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(absolute);
    list.prepend(absolute);
    // Keeps the newest eight, dropping the oldest.
    store(list.mid(0, kKept));
}

void RecentFiles::remove(const QString& path) {
    QStringList list = files();
    list.removeAll(QFileInfo(path).absoluteFilePath());
    store(list);
}

void RecentFiles::store(const QStringList& list) {
    settings().setValue(kKey, list);
    rebuildMenu();
}

void RecentFiles::rebuildMenu() {
    menu_.clear();
    const QStringList list = files();
    for (int i = 0; i < list.size(); ++i) {
        const QString& path = list[i];
        // &1 to &8: a key for each, as menus of recent files have.
        QAction* action = menu_.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QDir::toNativeSeparators(path).replace(u'&', QStringLiteral("&&"))));
        connect(action, &QAction::triggered, this, [this, path] { emit chosen(path); });
    }
    // An empty list leaves the menu disabled.
    menu_.setEnabled(!list.isEmpty());
}

}  // namespace writer
