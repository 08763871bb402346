// How the program starts: the platform it chooses before the application object exists, the
// question a file named on the command line opens at, and the names the desktop knows it by,
// which its desktop entry must match.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include "desktop/platform.h"
#include "desktop/runtime.h"
#include "forms/formlabel.h"
#include "player/playeridentity.h"
#include "player/startfile.h"
#include "tests/window/fixtures.h"

namespace quillane::test {
namespace {

TEST(Startup, ThePreviewDrawsOffscreenAndTheWindowNeedsADisplayOnlyWhereItsPlatformDoes) {
    const QString none = QStringLiteral("no display to show the window on: ");
    const struct {
        const char* proves;
        bool needsScreen;  // false for the preview, drawn into files
        QByteArray asked;  // QT_QPA_PLATFORM
        bool x11, wayland;
        QByteArray platform;
        QString noDisplay;
    } rows[] = {
        {"the preview without a display", false, "", false, false, "offscreen", ""},
        {"the preview when xcb is asked", false, "xcb", true, false, "offscreen", ""},
        {"the preview when wayland is asked", false, "wayland", false, false, "offscreen", ""},
        {"the window on an X11 display", true, "", true, false, "", ""},
        {"the window on a Wayland display", true, "", false, true, "", ""},
        {"the window with no display", true, "", false, false, "",
         none + "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"xcb asked on a Wayland display only", true, "xcb", false, true, "",
         none + "QT_QPA_PLATFORM is xcb and DISPLAY is not set"},
        {"xcb with its options", true, "xcb:nograb", true, false, "", ""},
        {"wayland-egl asked with no display", true, "wayland-egl", false, false, "",
         none + "QT_QPA_PLATFORM is wayland-egl and WAYLAND_DISPLAY is not set"},
        {"a list where the second has its display", true, "wayland;xcb", true, false, "", ""},
        {"a list where neither has", true, "wayland;xcb", false, false, "",
         none + "QT_QPA_PLATFORM is wayland;xcb and neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"offscreen asked needs no display", true, "offscreen", false, false, "", ""},
        {"minimal asked needs no display", true, "minimal", false, false, "", ""},
        {"a list that ends in offscreen", true, "xcb;offscreen", false, false, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.proves);
        const Platform chosen = choosePlatform(row.needsScreen, row.asked, row.x11, row.wayland);
        EXPECT_EQ(chosen.name, row.platform);
        EXPECT_EQ(chosen.noDisplay, row.noDisplay);
    }
}

// --question opens the file at that question, as the right arrow would step to it; a file that
// does not load leaves the panel and no question on show.
TEST_F(FormTest, AFileNamedAtStartOpensAtTheQuestionAsked) {
    const QString file =
        writeSnr(dir, "start.snr", makeQuestionnaire("Start", std::vector<int>(11, 3), {}));
    const struct {
        const char* proves;
        QString path;
        int question;
        std::string counter;  // empty for the panel
    } rows[] = {
        {"the first question", file, 1, "Question  1/ 11"},
        {"one in the middle", file, 6, "Question  6/ 11"},
        {"the last question", file, 11, "Question  11/ 11"},
        {"a file that does not load", dir.filePath("missing.snr"), 6, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.proves);
        Runtime::clearMessages();
        form = std::make_unique<Form1>(fs);
        Runtime::setNextAnswer(kOk);
        openAtStart(*form, row.path, row.question);
        const bool loaded = !row.counter.empty();
        EXPECT_EQ(Runtime::messages().size(), loaded ? 0 : 1);
        EXPECT_EQ(control<FormLabel>("Label4")->isVisibleTo(form.get()), !loaded) << "the panel";
        EXPECT_EQ(control<FormLabel>("Label6")->isVisibleTo(form.get()), loaded);
        if (!loaded) continue;
        EXPECT_EQ(control<FormLabel>("Label6")->caption().toStdString(), row.counter);
        EXPECT_EQ(control<FormLabel>("QUEST")->caption().toStdString(),
                  "Question number " + std::to_string(row.question));
    }
}

// The desktop entry is found by the desktop file name (on Wayland, the window's application id),
// and on X11 by the window's class, which Qt takes from the application name.
TEST(Startup, TheDesktopEntryNamesTheProgramAsItNamesItself) {
    setProgramIdentity();
    const QString name = QGuiApplication::desktopFileName() + ".desktop";
    ASSERT_TRUE(QDir(QStringLiteral(QUILLANE_PACKAGING_DIR))
                    .entryList({QStringLiteral("*.desktop")})
                    .contains(name));
    QFile entry(QStringLiteral(QUILLANE_PACKAGING_DIR "/") + name);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpressionMatch wmClass =
        QRegularExpression(QStringLiteral("^StartupWMClass=(.*)$"),
                           QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(entry.readAll()));
    ASSERT_TRUE(wmClass.hasMatch());
    EXPECT_EQ(wmClass.captured(1), QCoreApplication::applicationName());
}

}  // namespace
}  // namespace quillane::test
