#include "fonts.h"

#include <QStringList>

namespace quillane {

void installFontSubstitutes() {
    static const bool installed = [] {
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
