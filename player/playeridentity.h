#pragma once

#include "desktop/identity.h"

namespace quillane {

// The names the desktop knows the player by (see setIdentity).
inline const QString kApplicationName = QStringLiteral("Quillane");
inline const QString kDesktopFileName = QStringLiteral("org.quillane.Quillane");

inline void setProgramIdentity() {
    setIdentity(kApplicationName, kDesktopFileName);
}

}  // namespace quillane
