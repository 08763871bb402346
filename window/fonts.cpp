#include "fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace quillane {

#ifdef Q_OS_WIN
namespace {

// Windows has none of the open stand-ins, so its build carries them as resources (see
// window/CMakeLists.txt) and registers them for this process alone: the window then looks as it
// does on Linux, and nothing is installed on the system.
void addCarriedFonts() {
    const QDir folder(QStringLiteral(":/fonts"));
    for (const QString& name : folder.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(name));
}

}  // namespace
#endif

void installFontSubstitutes() {
    static const bool installed = [] {
#ifdef Q_OS_WIN
        addCarriedFonts();
#endif
        QFont::insertSubstitutions(kZurich, {"DejaVu Sans Condensed", "Liberation Sans Narrow"});
        QFont::insertSubstitutions(kQuorum, {"URW Bookman", "DejaVu Serif"});
        QFont::insertSubstitutions(kAharoni, {"DejaVu Sans"});
        return true;
    }();
    (void)installed;
}

QFont designFont(const char* family, int pixelSize, bool bold, bool underline) {
    installFontSubstitutes();
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    // The light serif's own weights are Light and Demi; asking for Light or Bold picks them.
    if (bold) {
        font.setWeight(QFont::Bold);
    } else if (QLatin1String(family) == QLatin1String(kQuorum)) {
        font.setWeight(QFont::Light);
    }
    font.setUnderline(underline);
    return font;
}

}  // namespace quillane
