/*
 * Appends Ctrl+Y and Ctrl+Shift+Z to the platform's redo keys where missing, keeping the
 * platform's first key first.
 */
#include "tools/writer/window/redokeys.h"

namespace writer {

QList<QKeySequence> redoKeys(QList<QKeySequence> platform) {
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        if (!platform.contains(key)) platform << key;
    return platform;
}

}  // namespace writer
