#pragma once

#include "desktop/identity.h"

namespace writer {

// The names the desktop knows the writer by, beside the player's (player/playeridentity.h): its
// desktop entry is org.quillane.Writer.desktop, and on X11 the window's class is the
// application name, which the entry names as its StartupWMClass.
inline const QString kApplicationName = QStringLiteral("Quillane Writer");
inline const QString kDesktopFileName = QStringLiteral("org.quillane.Writer");

inline void setProgramIdentity() {
    quillane::setIdentity(kApplicationName, kDesktopFileName);
}

}  // namespace writer
