#pragma once

#include <QCoreApplication>
#include <QSettings>

namespace writer {

// The writer's settings (recent files, the window's arrangement): an INI file in the user's
// settings folder on every system, so tests can move it (with QSettings::setPath) wherever the
// program runs.
inline QSettings writerSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillane"),
                     QCoreApplication::applicationName());
}

}  // namespace writer
