// The writer's keys and menus: Save As and the steps between questions reach the menus from any
// field, Try it opens the player at the question on show, and Help finds the writer's guide in
// every layout the program is installed or built in.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequenceEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <filesystem>

#include "desktop/runtime.h"
#include "engine/codepage.h"
#include "engine/reader.h"
#include "engine/systempage.h"
#include "tests/writer/windowfixtures.h"
#include "tools/writer/window/dialogs.h"
#include "tools/writer/window/headerfields.h"
#include "tools/writer/window/helpfile.h"
#include "tools/writer/window/helpwindow.h"
#include "tools/writer/window/questioneditor.h"
#include "tools/writer/window/questionlist.h"
#include "tools/writer/window/redokeys.h"

namespace writer::test {
namespace {

// The action of the menu bar's menu with this title and this text, menus' "&" left out.
QAction* menuAction(MainWindow& w, const QString& menu, const QString& text) {
    const auto plain = [](const QString& s) { return QString(s).remove(u'&'); };
    for (QAction* top : w.menuBar()->actions()) {
        if (plain(top->text()) != menu || !top->menu()) continue;
        for (QAction* action : top->menu()->actions())
            if (plain(action->text()) == text) return action;
    }
    ADD_FAILURE() << "no " << text.toStdString() << " in the " << menu.toStdString() << " menu";
    return nullptr;
}

void press(const QKeySequence& keys) {
    QTest::keySequence(QApplication::focusWidget(), keys);
}

// A field of the window that keeps every key pressed in it for itself, as a field for a key
// sequence does: a stand-in for any field that would take a menu's key for its own use.
QWidget* greedyField(MainWindow& w) {
    auto* field = new QKeySequenceEdit(w.centralWidget());
    field->setAccessibleName(QStringLiteral("Greedy"));
    field->show();
    return field;
}

// Ctrl+Shift+S is Save As on Linux's desktops; where the platform names no key for it, as on
// Windows, it is Save As all the same. The key reaches it while the cursor is in a text field,
// even one that would keep it.
TEST_F(WindowTest, SaveAsKeysReachSaveAsFromATextField) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    keys.prepend(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    const QList<QWidget*> fields{w.header().titleField(), greedyField(w)};
    int round = 0;
    for (const QKeySequence& key : keys) {
        for (QWidget* field : fields) {
            SCOPED_TRACE(key.toString().toStdString() + " in " +
                         field->accessibleName().toStdString());
            const QString path =
                QString::fromStdString(folder.path("saved-" + std::to_string(++round)).string());
            Dialogs::clear();
            Dialogs::setNextPath(path);
            type(w.header().titleField(), QStringLiteral("Saved %1").arg(round));
            field->setFocus();
            press(key);
            ASSERT_EQ(Dialogs::asked().size(), 1);
            EXPECT_TRUE(Dialogs::asked().front().startsWith(QStringLiteral("save ")))
                << Dialogs::asked().front().toStdString();
            EXPECT_TRUE(QFile::exists(path + QStringLiteral(".toml")));
            EXPECT_FALSE(w.isWindowModified());
        }
    }
    EXPECT_TRUE(menuAction(w, QStringLiteral("File"), QStringLiteral("Save As\u2026"))
                    ->shortcuts()
                    .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
}

// Ctrl+Page Down and Ctrl+Page Up step to the next and the previous question from any field,
// the page tabs and the question list too, and a field that would keep the keys for its own
// use; at the first and the last question they do nothing.
TEST_F(WindowTest, NextAndPreviousQuestionKeysWorkFromEveryField) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    const QKeySequence next(Qt::CTRL | Qt::Key_PageDown);
    const QKeySequence previous(Qt::CTRL | Qt::Key_PageUp);
    EXPECT_EQ(menuAction(w, QStringLiteral("View"), QStringLiteral("Next Question"))->shortcut(),
              next);
    EXPECT_EQ(
        menuAction(w, QStringLiteral("View"), QStringLiteral("Previous Question"))->shortcut(),
        previous);
    const std::pair<const char*, QWidget*> fields[] = {
        {"the title", w.header().titleField()},
        {"the question's text", w.questionEditor().textField()},
        {"the question list", &w.questionList()},
        {"the page tabs", w.pages().tabBar()},
        {"a field that keeps every key", greedyField(w)},
    };
    const struct {
        const char* proves;
        int from;
        QKeySequence key;
        int to;
    } steps[] = {
        {"next from the middle", 4, next, 5},     {"previous from the middle", 4, previous, 3},
        {"next from the first", 0, next, 1},      {"previous from the last", 10, previous, 9},
        {"no next after the last", 10, next, 10}, {"no previous before the first", 0, previous, 0},
    };
    for (const auto& [where, field] : fields) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(where) + ": " + step.proves);
            w.showQuestion(step.from);
            field->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), field);
            press(step.key);
            EXPECT_EQ(w.questionList().currentRow(), step.to);
            EXPECT_EQ(w.questionEditor().question(), step.to);
        }
    }
}

// Try it (F5) starts the player on the exported file at the question being edited, counted from
// 1 as the player counts, with the page its texts are in: a questionnaire file does not say it,
// and the player would read them in the system's. The page here is not the system's, and read in
// it the file says what the draft says.
TEST_F(WindowTest, TryItOpensThePlayerAtTheQuestionOnShowInTheDraftsPage) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("rest-vi.toml")));
    const int page = w.document().draft().codePage;
    ASSERT_EQ(page, 1258);
    ASSERT_NE(quillane::systemCodePage(), page) << "the test needs a page not the system's";
    QStringList started;
    w.launcher().setCandidates({QCoreApplication::applicationFilePath()});
    w.launcher().setStart([&](const QString& program, const QStringList& arguments) {
        started = QStringList{program} + arguments;
        return true;
    });
    for (const int question : {0, 6, 10}) {
        SCOPED_TRACE(question);
        started.clear();
        w.showQuestion(question);
        w.questionEditor().textField()->setFocus();
        press(QKeySequence(Qt::Key_F5));
        ASSERT_EQ(started.size(), 6);
        EXPECT_EQ(started[0],
                  QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath());
        EXPECT_EQ(started.mid(1, 4),
                  (QStringList{"--codepage", "1258", "--question", QString::number(question + 1)}));
        const quillane::LoadResult file =
            quillane::readQuestionnaire(std::filesystem::path(started[5].toStdString()));
        ASSERT_TRUE(file.ok()) << started[5];
        // Vietnamese letters are stored in pieces (a letter and its mark): compared composed.
        const auto composed = [](const std::string& text) {
            return QString::fromStdString(text).normalized(QString::NormalizationForm_C);
        };
        const auto q = static_cast<size_t>(question);
        EXPECT_EQ(composed(quillane::toUtf8(file.value->qu[q], started[2].toInt())),
                  composed(w.document().draft().questions[q].text));
    }
}

// Redo is both Ctrl+Y and Ctrl+Shift+Z whatever the platform names, its own first key first (the
// one the menu shows).
TEST(RedoKeys, AreBothCtrlYAndCtrlShiftZWhateverThePlatformNames) {
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    const QKeySequence ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    const QKeySequence altShiftBackspace(Qt::ALT | Qt::SHIFT | Qt::Key_Backspace);
    const struct {
        const char* platform;
        QList<QKeySequence> names;
        QList<QKeySequence> keys;
    } cases[] = {
        {"Linux's desktops", {ctrlShiftZ}, {ctrlShiftZ, ctrlY}},
        {"Windows", {ctrlY, ctrlShiftZ, altShiftBackspace}, {ctrlY, ctrlShiftZ, altShiftBackspace}},
        {"one with Ctrl+Y alone", {ctrlY}, {ctrlY, ctrlShiftZ}},
        {"one with none", {}, {ctrlY, ctrlShiftZ}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        EXPECT_EQ(redoKeys(c.names), c.keys);
    }
}

// Both keys redo from a one-line field, a text box and a field that would keep the key.
TEST_F(WindowTest, BothRedoKeysRedoFromEveryKindOfField) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    w.showQuestion(0);
    const std::pair<const char*, std::function<QWidget*()>> fields[] = {
        {"an answer", [&] { return w.questionEditor().answers().field(0, 0); }},
        {"the question's text", [&] { return w.questionEditor().textField(); }},
        {"a field that keeps every key", [&] { return greedyField(w); }},
    };
    const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    int round = 0;
    for (const QKeySequence& key : keys) {
        for (const auto& [where, field] : fields) {
            SCOPED_TRACE(key.toString().toStdString() + " in " + where);
            const QString title = QStringLiteral("Title %1").arg(++round);
            type(w.header().titleField(), title);
            w.document().undoStack().undo();
            ASSERT_NE(w.document().draft().title, title.toStdString());
            QWidget* in = field();
            in->setFocus();
            press(key);
            EXPECT_EQ(w.document().draft().title, title.toStdString());
        }
    }
    // Nothing is left to redo, so the item reads "Redo" alone.
    QAction* redo = menuAction(w, QStringLiteral("Edit"), QStringLiteral("Redo"));
    ASSERT_TRUE(redo);
    EXPECT_EQ(redo->shortcuts(), redoKeys());
}

// What lies around a program's folder, each path from that folder.
struct HelpLayout {
    const char* proves;
    QStringList files;
    QStringList folders;
    QString found;  // empty for none
};

// A path from the program's folder, made absolute.
QString at(const QDir& program, const QString& path) {
    return QDir::cleanPath(program.filePath(path));
}

// The help is looked for beside the program (the Windows packages), where it is installed (the
// Debian package and `cmake --install`), then in the source tree of a build; a place that holds
// a folder of the name is passed over.
TEST(HelpFile, IsFoundWhereEachLayoutPutsIt) {
    const QString beside = QStringLiteral("docs/writer.md");
    const QString installed = HelpFile::installedFolder() + QStringLiteral("/writer.md");
    const QString source = HelpFile::sourceFolder() + QStringLiteral("/writer.md");
    const HelpLayout layouts[] = {
        {"the Windows zip and installer", {beside}, {}, beside},
        {"installed", {installed}, {}, installed},
        {"run from the build folder", {source}, {}, source},
        {"beside the program first", {beside, installed, source}, {}, beside},
        {"the installed help before the source tree's", {installed, source}, {}, installed},
        {"a folder named writer.md", {source}, {beside, installed}, source},
        {"nowhere", {}, {}, {}},
    };
    // The program's folder lies deep enough for every ".." of the places to stay in the test's.
    const qsizetype depth =
        std::max(installed.count(QStringLiteral("..")), source.count(QStringLiteral(".."))) + 1;
    TempFolder root;
    int round = 0;
    for (const HelpLayout& layout : layouts) {
        SCOPED_TRACE(layout.proves);
        QDir program(QString::fromStdString(root.path().string()));
        const QString top = QStringLiteral("layout-%1").arg(++round);
        ASSERT_TRUE(program.mkpath(top + QStringLiteral("/p").repeated(depth)));
        ASSERT_TRUE(program.cd(top + QStringLiteral("/p").repeated(depth)));
        for (const QString& folder : layout.folders)
            ASSERT_TRUE(QDir().mkpath(at(program, folder)));
        for (const QString& file : layout.files) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(at(program, file)).path()));
            QFile made(at(program, file));
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        const QString found = HelpFile::find(HelpFile::candidates(program.path()));
        EXPECT_EQ(found, layout.found.isEmpty() ? QString() : at(program, layout.found));
    }
}

// Help shows the guide in the writer's own window, whatever the desktop has for .md files, with
// its pictures from beside it; a link to a heading goes there.
TEST_F(WindowTest, HelpShowsTheGuideWithItsPictures) {
    MainWindow& w = openWindow();
    QAction* help = menuAction(w, QStringLiteral("Help"), QStringLiteral("Quillane Writer Help"));
    ASSERT_TRUE(help);
    help->trigger();
    EXPECT_TRUE(quillane::Runtime::messages().isEmpty());
    auto* shown = w.findChild<HelpWindow*>();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
    QTextDocument& guide = *shown->browser().document();
    EXPECT_TRUE(guide.toPlainText().startsWith(QStringLiteral("Quillane Writer\n")))
        << guide.toPlainText().left(80);
    QStringList pictures;
    for (QTextBlock block = guide.begin(); block.isValid(); block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part)
            if (part.fragment().charFormat().isImageFormat())
                pictures << part.fragment().charFormat().toImageFormat().name();
    EXPECT_EQ(pictures, (QStringList{"writer-question.png", "writer-form.png", "writer-key.png",
                                     "writer-results.png"}));
    for (const QString& picture : pictures) {
        SCOPED_TRACE(picture.toStdString());
        const QVariant drawn = guide.resource(QTextDocument::ImageResource, QUrl(picture));
        const QImage image = drawn.typeId() == QMetaType::QPixmap ? drawn.value<QPixmap>().toImage()
                                                                  : drawn.value<QImage>();
        EXPECT_EQ(image.size(), QImage(QStringLiteral(QUILLANE_DOCS_DIR "/") + picture).size());
        EXPECT_FALSE(image.isNull());
    }
    // Help again brings the same window back.
    help->trigger();
    EXPECT_EQ(w.findChildren<HelpWindow*>().size(), 1);
    emit shown->browser().anchorClicked(QUrl(QStringLiteral("#on-paper")));
    EXPECT_EQ(shown->browser().textCursor().block().text(), QStringLiteral("On paper"));
}

// The guide is in the Help menu, on F1 as in most programs.
TEST_F(WindowTest, TheGuideIsInTheHelpMenuOnF1) {
    MainWindow& w = openWindow();
    QAction* help = menuAction(w, QStringLiteral("Help"), QStringLiteral("Quillane Writer Help"));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
}

}  // namespace
}  // namespace writer::test
