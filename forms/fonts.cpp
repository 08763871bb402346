#include "forms/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QResource>
#include <QStringList>

namespace quillane {

namespace {

// The open stand-ins, in the order they are tried, for each design name.
struct Substitutes {
    const char* design;
    QStringList families;
    const char* carriedFile;  // the carried font that stands in on Windows
};

#ifdef Q_OS_WIN
// Registers a carried font from the program's resources for this process alone; the families
// it holds. The font database reads the bytes where they lie in the program, as they are
// stored without compression (see forms/CMakeLists.txt): a copy of them all would cost the
// start 1.5 MB of memory, as much again as the font data the first frame touches.
QStringList addCarriedFont(const QString& path) {
    const QResource resource(path);
    const QByteArray bytes =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                      resource.size())
            : resource.uncompressedData();
    return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(bytes));
}
#endif

}  // namespace

void installFontSubstitutes() {
    static const bool installed = [] {
        Substitutes substitutes[] = {
            {kZurich,
             {"DejaVu Sans Condensed", "Liberation Sans Narrow"},
             "DejaVuSansCondensed.ttf"},
            {kQuorum, {"URW Bookman", "DejaVu Serif"}, "URWBookman-Light.otf"},
            {kAharoni, {"DejaVu Sans"}, "DejaVuSans-Bold.ttf"},
        };
#ifdef Q_OS_WIN
        // Windows has none of the open stand-ins, so its build carries them as resources (see
        // forms/CMakeLists.txt) and registers them for this process alone: the window then
        // looks as it does on Linux, and nothing is installed on the system. A font database
        // may file a carried font under its file's family ("DejaVu Sans Condensed") or under
        // the wider family it belongs to ("DejaVu Sans", where it is the only regular face), so
        // the name it was given is tried too.
        const QDir folder(QStringLiteral(":/fonts"));
        QHash<QString, QStringList> carried;
        for (const QString& name : folder.entryList(QDir::Files))
            carried.insert(name, addCarriedFont(folder.filePath(name)));
        for (Substitutes& font : substitutes) {
            for (const QString& family : carried.value(QLatin1String(font.carriedFile)))
                if (!font.families.contains(family)) font.families << family;
        }
#endif
        for (const Substitutes& font : substitutes)
            QFont::insertSubstitutions(QLatin1String(font.design), font.families);
        return true;
    }();
    (void)installed;
}

QFont designFont(const char* family, int pixelSize, bool bold, bool underline) {
    installFontSubstitutes();
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    // The light serif's own weights are Light and Demi, and it is asked for just those: a font
    // engine that is asked for more than a face has may thicken it itself, which makes the
    // text wider than the artwork leaves room for.
    const bool serif = QLatin1String(family) == QLatin1String(kQuorum);
    if (bold) {
        font.setWeight(serif ? QFont::DemiBold : QFont::Bold);
    } else if (serif) {
        font.setWeight(QFont::Light);
    }
    font.setUnderline(underline);
    return font;
}

}  // namespace quillane
