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

// The language the writer speaks when its command line names none ("de", "pseudo"); empty, as
// it is unless set, for the system's.
inline QString languageSetting() {
    return writerSettings().value(QStringLiteral("language")).toString();
}

}  // namespace writer
