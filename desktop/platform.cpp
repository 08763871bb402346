#include "desktop/platform.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace quillane {
namespace {

// A platform of QT_QPA_PLATFORM's list, without its options ("xcb", not "xcb:option").
QByteArray platformName(const QByteArray& entry) {
    const qsizetype options = entry.indexOf(':');
    return (options < 0 ? entry : entry.first(options)).trimmed();
}

}  // namespace

Platform choosePlatform(bool needsScreen, const QByteArray& asked, bool x11, bool wayland) {
    if (!needsScreen) return {"offscreen", {}};
    QList<QByteArray> names;
    for (const QByteArray& entry : asked.split(';')) {
        if (const QByteArray name = platformName(entry); !name.isEmpty()) names << name;
    }
    // Unset, Qt takes X11 or Wayland, whichever the session has.
    bool needsX11 = names.isEmpty(), needsWayland = names.isEmpty();
    for (const QByteArray& name : names) {
        if (name == "xcb") {
            if (x11) return {};
            needsX11 = true;
        } else if (name.startsWith("wayland")) {
            if (wayland) return {};
            needsWayland = true;
        } else {
            return {};  // offscreen, minimal, vnc, a framebuffer: no display server needed
        }
    }
    if (x11 && needsX11) return {};
    if (wayland && needsWayland) return {};
    QStringList unset;
    if (needsX11) unset << QStringLiteral("DISPLAY");
    if (needsWayland) unset << QStringLiteral("WAYLAND_DISPLAY");
    QString why =
        unset.size() == 2
            ? QCoreApplication::translate("Platform", "neither DISPLAY nor WAYLAND_DISPLAY is set")
            : QCoreApplication::translate("Platform", "%1 is not set").arg(unset.front());
    if (!names.isEmpty())
        why = QCoreApplication::translate("Platform", "QT_QPA_PLATFORM is %1 and %2")
                  .arg(QString::fromLocal8Bit(asked), why);
    return {
        {},
        QCoreApplication::translate("Platform", "no display to show the window on: %1").arg(why)};
}

Platform platformForThisProcess(bool needsScreen) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const auto named = [](const char* variable) { return !qEnvironmentVariableIsEmpty(variable); };
    return choosePlatform(needsScreen, qgetenv("QT_QPA_PLATFORM"), named("DISPLAY"),
                          named("WAYLAND_DISPLAY"));
#else
    // The system's own platform always has its screen: only the offscreen one is chosen.
    return choosePlatform(needsScreen, qgetenv("QT_QPA_PLATFORM"), true, true);
#endif
}

}  // namespace quillane
