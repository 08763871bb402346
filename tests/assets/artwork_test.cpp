// The artwork as the player needs it. The folder of pictures to check is the first argument
// (the committed assets/, or a fresh drawing by draw_artwork).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

#include "tests/assets/probes.h"

namespace {

using namespace artwork_test;

// Set once in main, before any test runs, from the first argument, or "." when none is given;
// every picture is loaded relative to it.
QString g_dir;

// A picture that cannot be read records a non-fatal failure and returns a null image, which then
// also fails the size checks that follow instead of stopping the test.
QImage load(const QString &name) {
    QImage image(g_dir + QLatin1Char('/') + name);
    EXPECT_FALSE(image.isNull()) << "cannot read " << name.toStdString();
    return image;
}

TEST(Pictures, HaveTheSizesTheWindowAndTheDesktopNeed) {
    struct Row {
        const char *file;
        int width, height;
    };
    // Paths are relative to g_dir; the @2x background is exactly twice 435 by 411.
    const Row rows[] = {
        {"background.png", 435, 411},
        {"background@2x.png", 870, 822},
        {"icon-32.png", 32, 32},
        {"icons/quillane-16.png", 16, 16},
        {"icons/quillane-48.png", 48, 48},
        {"icons/quillane-128.png", 128, 128},
        {"icons/quillane-256.png", 256, 256},
        {"icons/questionnaire-16.png", 16, 16},
        {"icons/questionnaire-32.png", 32, 32},
        {"icons/questionnaire-48.png", 48, 48},
        {"icons/questionnaire-128.png", 128, 128},
        {"icons/questionnaire-256.png", 256, 256},
    };
    for (const Row &row : rows) {
        const QImage image = load(QString::fromLatin1(row.file));
        EXPECT_EQ(image.size(), QSize(row.width, row.height)) << row.file;
    }
}

TEST(Icon, IsThirtyTwoPixelsInSixteenColoursWithTransparentCorners) {
    const QImage icon = load(QStringLiteral("icon-32.png"));
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // An indexed format with at most 16 palette entries limits the palette, but a palette may hold
    // colours no pixel uses, so the colours actually drawn are counted below as well.
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 16);
    QSet<QRgb> used;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) used.insert(icon.pixel(x, y));
    EXPECT_LE(used.size(), 16);
    EXPECT_GE(used.size(), 6) << "an icon of a few flat colours is a placeholder";
    // A transparent corner and an opaque centre show that the icon's transparency is really used.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
}

// The .ico holds the four sizes Windows uses, and its 32-pixel entry is the 16-colour icon
// pixel for pixel (which proves the hand-written 4-bit bitmap and mask are laid out right).
TEST(WindowsIcon, HoldsFourSizesAndTheSixteenColourIcon) {
    QImageReader reader(g_dir + QStringLiteral("/quillane.ico"));
    ASSERT_EQ(reader.imageCount(), 4) << reader.errorString().toStdString();
    // Entries must come in this order: entry i must be sizes[i] pixels square.
    const int sizes[] = {16, 32, 48, 256};
    QImage entry32;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(sizes[i], sizes[i])) << "entry " << i;
        // Converted so that pixel() returns full ARGB values, which can be compared directly with
        // the PNG's.
        if (sizes[i] == 32) entry32 = image.convertToFormat(QImage::Format_ARGB32);
    }
    const QImage icon = load(QStringLiteral("icon-32.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(entry32.size(), icon.size());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb want = icon.pixel(x, y), got = entry32.pixel(x, y);
            // Under a transparent pixel only the alpha is compared, not the colour. ASSERT stops
            // at the first difference, so a misplaced bitmap reports one coordinate rather than
            // hundreds.
            if (qAlpha(want) == 0)
                ASSERT_EQ(qAlpha(got), 0) << x << "," << y;
            else
                ASSERT_EQ(got, want) << x << "," << y;
        }
}

// A region of the background and what must be seen there; `check` returns what was wrong.
struct Probe {
    const char *what;
    // Given in the 1x picture's pixels; the same probes run on both backgrounds, with the scale
    // passed to check alongside the rectangle.
    QRect rect;
    std::function<QString(const QImage &, QRect, int)> check;
};

QString describe(const Mean &m) {
    return QStringLiteral("mean colour %1,%2,%3").arg(m.red).arg(m.green).arg(m.blue);
}

// wanted is captured by value because the returned Probe outlives this call.
Probe meanIs(const char *what, QRect rect, std::function<bool(const Mean &)> wanted) {
    return {what, rect, [wanted](const QImage &image, QRect r, int scale) {
                const Mean m = meanColour(image, r, scale);
                return wanted(m) ? QString() : describe(m);
            }};
}

// least is the smallest share of the region that must be of the kind: for example 0.15 means at
// least 15 percent of it.
Probe shareAtLeast(const char *what, QRect rect, bool (*kind)(QColor), double least) {
    return {what, rect, [kind, least](const QImage &image, QRect r, int scale) {
                const double s = share(image, r, scale, kind);
                return s >= least ? QString() : QStringLiteral("share only %1").arg(s);
            }};
}

// A dark rounded box with a word in light letters.
Probe button(const char *what, QRect rect) {
    return {what, rect, [](const QImage &image, QRect r, int scale) {
                const double light = share(image, r, scale, isLight);
                const double dark = share(image, r, scale, isDark);
                // Passes when light letters cover more than 8 percent but less than half of the
                // region, and dark covers more than 30 percent; a box with light 0 has no word and
                // fails, as does an all-light one.
                return light > 0.08 && light < 0.5 && dark > 0.3
                           ? QString()
                           : QStringLiteral("light %1, dark %2").arg(light).arg(dark);
            }};
}

std::vector<Probe> backgroundProbes() {
    return {
        meanIs("black edge 5 pixels wide", {0, 150, 5, 100},
               [](const Mean &m) { return m.brightest() < 12; }),
        meanIs("dark corner outside the rounded body", {12, 36, 5, 6},
               [](const Mean &m) { return m.brightest() < 60; }),
        meanIs("blue circuit board between web address and logo", {303, 62, 110, 50},
               [](const Mean &m) { return m.blue > m.red + 40 && m.blue > m.green; }),
        shareAtLeast("red title letters", {63, 17, 308, 29}, isRed, 0.15),
        shareAtLeast("light minimise mark", {7, 5, 22, 24}, isLight, 0.4),
        meanIs("minimise stroke starts red", {12, 20, 3, 3},
               [](const Mean &m) { return m.red > m.green + 60; }),
        meanIs("minimise stroke ends green", {21, 20, 3, 3},
               [](const Mean &m) { return m.green > m.red + 60; }),
        shareAtLeast("light close mark", {405, 8, 22, 22}, isLight, 0.35),
        shareAtLeast("white web address", {303, 47, 104, 10}, isLight, 0.15),
        meanIs("light bluish screen rim", {12, 120, 6, 100},
               [](const Mean &m) { return m.blue > 140 && m.blue >= m.red; }),
        meanIs("near-black screen interior", {150, 230, 100, 60},
               [](const Mean &m) { return m.brightest() < 35; }),
        meanIs("brightest flare near 107,140", {104, 137, 6, 6},
               [](const Mean &m) { return m.luminance() > 60; }),
        meanIs("green logo", {332, 119, 80, 81},
               [](const Mean &m) { return m.green > m.red + 80; }),
        shareAtLeast("white authors' names", {325, 204, 96, 11}, isLight, 0.15),
        button("OPEN button", {327, 250, 73, 32}),
        button("HELP button", {320, 290, 66, 32}),
        button("ABOUT button", {273, 330, 96, 33}),
        button("SUBMIT button", {251, 368, 100, 33}),
        meanIs("blue-grey arrow box", {90, 334, 12, 58},
               [](const Mean &m) { return m.blue > m.red + 15 && m.luminance() > 60; }),
        meanIs("red left arrow", {124, 364, 6, 6},
               [](const Mean &m) { return m.red > 150 && m.green < 80; }),
        meanIs("red right arrow", {194, 361, 6, 6},
               [](const Mean &m) { return m.red > 150 && m.green < 80; }),
    };
}

TEST(Background, EveryElementLiesWhereItsHotSpotExpectsIt) {
    for (const auto &[file, scale] : {std::pair{"background.png", 1}, {"background@2x.png", 2}}) {
        const QImage image = load(QString::fromLatin1(file));
        // ASSERT leaves the whole test, so when the 1x background has the wrong size the @2x one
        // is not checked.
        ASSERT_EQ(image.size(), QSize(435, 411) * scale) << file;
        for (const Probe &probe : backgroundProbes()) {
            const QString wrong = probe.check(image, probe.rect, scale);
            EXPECT_TRUE(wrong.isEmpty())
                << file << ": " << probe.what << ": " << wrong.toStdString();
        }
    }
}

// Where the player draws yellow, red and green text the screen stays dark enough to read it.
TEST(Background, ScreenStaysDarkBehindTheTexts) {
    const QImage image = load(QStringLiteral("background.png"));
    const QRect texts[] = {
        {40, 63, 241, 33}, {24, 96, 273, 17}, {24, 112, 273, 57}, {24, 168, 273, 130}};
    for (const QRect &r : texts) {
        const double dark = share(image, r, 1, isDark);
        // Above 93 percent dark, so only a few bright pixels may lie behind any block of text.
        EXPECT_GT(dark, 0.93) << r.x() << "," << r.y() << ": dark share " << dark;
    }
}

}  // namespace

int main(int argc, char **argv) {
    // Created before the tests so that QImage and QImageReader can find their image plugins, the
    // .ico reader among them.
    QCoreApplication app(argc, argv);  // for the image plugins; no display needed
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed the flags it recognises from argv, so argv[1] is the
    // folder even when test flags are passed.
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    return RUN_ALL_TESTS();
}
