#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

#include "version.h"

namespace quillane {

// The names the desktop knows the player by. The desktop file name is the name of its desktop
// entry (org.quillane.Quillane.desktop) and, on Wayland, the window's application id; on X11 the
// window's class is the application name, which the entry names as its StartupWMClass.
inline const QString kApplicationName = QStringLiteral("Quillane");
inline const QString kDesktopFileName = QStringLiteral("org.quillane.Quillane");

// Gives a program of the project its names and the project's version; called first, before
// anything reads them.
inline void setIdentity(const QString& applicationName, const QString& desktopFileName) {
    QCoreApplication::setApplicationName(applicationName);
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLANE_VERSION));
    QGuiApplication::setDesktopFileName(desktopFileName);
}

// The player's names.
inline void setProgramIdentity() {
    setIdentity(kApplicationName, kDesktopFileName);
}

}  // namespace quillane
