#pragma once

#include <QKeySequence>
#include <QList>

namespace writer {

// The keys of Edit > Redo: the platform's own, the first of which the menu shows, and both
// Ctrl+Y and Ctrl+Shift+Z wherever the platform names only one of them. Linux's desktops name
// Ctrl+Shift+Z alone, Windows Ctrl+Y first; people move between the two, and the guide promises
// both.
QList<QKeySequence> redoKeys(
    QList<QKeySequence> platform = QKeySequence::keyBindings(QKeySequence::Redo));

}  // namespace writer
