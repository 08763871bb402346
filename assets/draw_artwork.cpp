// Draws the player's artwork and writes it into a folder (default: this program's
// source folder is passed by the `artwork` build target). The pictures are committed;
// run this only to change them.
//
// Usage: draw_artwork OUTPUT_DIR
// Writes background.png, background@2x.png, icon-32.png, icons/quillane-N.png,
// icons/questionnaire-N.png (the file-type icon), quillane.ico, and the writer's
// icons/quillane-writer-N.png and quillane-writer.ico. Exits with 1 if a font or a file
// cannot be handled.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "assets/artwork.h"

namespace {

bool save(const QImage &image, const QDir &dir, const QString &name) {
    const QString path = dir.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "draw_artwork: cannot write %s\n", qPrintable(path));
    return false;
}

bool drawIcons(const QDir &dir) {
    bool ok = dir.mkpath(QStringLiteral("icons"));
    for (int size : {16, 48, 128, 256})
        ok =
            save(artwork::drawIcon(size), dir, QStringLiteral("icons/quillane-%1.png").arg(size)) &&
            ok;
    for (int size : {16, 32, 48, 128, 256})
        ok = save(artwork::drawFileIcon(size), dir,
                  QStringLiteral("icons/questionnaire-%1.png").arg(size)) &&
             ok;
    for (int size : {16, 32, 48, 128, 256})
        ok = save(artwork::drawWriterIcon(size), dir,
                  QStringLiteral("icons/quillane-writer-%1.png").arg(size)) &&
             ok;
    const QString writerIco = dir.filePath(QStringLiteral("quillane-writer.ico"));
    if (!artwork::writeIco(writerIco,
                           {artwork::drawWriterIcon(16), artwork::drawWriterIcon(32),
                            artwork::drawWriterIcon(48), artwork::drawWriterIcon(256)})) {
        std::fprintf(stderr, "draw_artwork: cannot write %s\n", qPrintable(writerIco));
        ok = false;
    }
    const QImage sixteenColours = artwork::toSixteenColours(artwork::drawIcon(32));
    ok = save(sixteenColours, dir, QStringLiteral("icon-32.png")) && ok;
    const QString ico = dir.filePath(QStringLiteral("quillane.ico"));
    if (!artwork::writeIco(ico, {artwork::drawIcon(16), sixteenColours, artwork::drawIcon(48),
                                 artwork::drawIcon(256)})) {
        std::fprintf(stderr, "draw_artwork: cannot write %s\n", qPrintable(ico));
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_artwork OUTPUT_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "draw_artwork: cannot create %s\n", argv[1]);
        return 1;
    }
    if (!artwork::loadFonts()) {
        std::fprintf(stderr,
                     "draw_artwork: the DejaVu fonts are missing (fonts-dejavu-core, "
                     "fonts-dejavu-extra)\n");
        return 1;
    }
    bool ok = save(artwork::drawBackground(1), dir, QStringLiteral("background.png"));
    ok = save(artwork::drawBackground(2), dir, QStringLiteral("background@2x.png")) && ok;
    ok = drawIcons(dir) && ok;
    return ok ? 0 : 1;
}
