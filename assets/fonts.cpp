// Fonts for the painted texts, and text drawn as outlined paths.
//
// The fonts come from Debian's DejaVu packages (fonts-dejavu-core and -extra) and are
// loaded by file, so the artwork does not change with the fonts a machine happens to have.
#include <QFontDatabase>
#include <QPainterPath>
#include <QStringList>

#include "assets/artwork.h"

namespace artwork {
namespace {

const char *const kFontDir = "/usr/share/fonts/truetype/dejavu/";

QString familyOf(const QString &file) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontDir) + file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

QString &condensedFamily() {
    static QString family;
    return family;
}

QString &boldFamily() {
    static QString family;
    return family;
}

}  // namespace

bool loadFonts() {
    condensedFamily() = familyOf(QStringLiteral("DejaVuSansCondensed-Bold.ttf"));
    boldFamily() = familyOf(QStringLiteral("DejaVuSans-Bold.ttf"));
    return !condensedFamily().isEmpty() && !boldFamily().isEmpty();
}

QFont titleFont() {
    QFont font(condensedFamily());
    font.setStretch(QFont::Condensed);
    font.setBold(true);
    font.setPixelSize(40);
    return font;
}

QFont buttonFont() {
    QFont font(boldFamily());
    font.setBold(true);
    font.setPixelSize(40);
    return font;
}

void drawFittedText(QPainter &p, const QRectF &rect, const QString &text, const QFont &font,
                    const QBrush &fill, const QPen &outline) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF from = path.boundingRect();
    const double inset = outline.style() == Qt::NoPen ? 0.0 : outline.widthF() / 2;
    const QRectF to = rect.adjusted(inset, inset, -inset, -inset);
    QTransform fit;
    fit.translate(to.left(), to.top());
    fit.scale(to.width() / from.width(), to.height() / from.height());
    fit.translate(-from.left(), -from.top());
    // The outline goes under the fill, so only its outer half shows and thin strokes keep
    // their colour.
    const QPainterPath shape = fit.map(path);
    if (outline.style() != Qt::NoPen) p.strokePath(shape, outline);
    p.fillPath(shape, fill);
}

}  // namespace artwork
