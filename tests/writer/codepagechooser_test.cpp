// Choosing the code page of a questionnaire file: the chooser shows the title and first question
// as each page reads them, a right-to-left reading from the right, and File > Reopen in Code
// Page reads the file open again in another page after one question about the changes.
#include "tools/writer/window/codepagechooser.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTreeWidget>
#include <optional>

#include "desktop/runtime.h"
#include "tests/writer/windowfixtures.h"
#include "tools/writer/window/dialogs.h"
#include "tools/writer/window/headerfields.h"

namespace writer::test {
namespace {

// Question 1 has no text, so the first question shown is question 2.
std::string cyrillicSource() {
    // The code page line comes first, then the title, then one [[question]] table for each of the
    // quillane::kQuestions questions, each with a single answer worth one point.
    std::string toml = "codepage = 1251\ntitle = \"Тихий сон\"\n";
    // The loop counts from 1 through kQuestions inclusive. i == 1 gives an empty text, and every
    // other i gives a numbered question; for example, i = 2 gives "Вопрос 2?", which the Cyrillic
    // cases expect in the question column.
    for (int i = 1; i <= quillane::kQuestions; ++i)
        toml += "[[question]]\ntext = \"" +
                (i == 1 ? std::string() : "Вопрос " + std::to_string(i) + "?") +
                "\"\nanswers = [{ text = \"Да\", points = 1 }]\n";
    return toml;
}

// Finds a row by the code page stored under Qt::UserRole in column 0, not by its position. The
// tests therefore do not depend on the order the chooser lists its pages in. The first matching
// row is returned.
QTreeWidgetItem* rowOf(const CodePageChooser& chooser, int page) {
    QTreeWidget& pages = chooser.pages();
    for (int i = 0; i < pages.topLevelItemCount(); ++i)
        if (pages.topLevelItem(i)->data(0, Qt::UserRole).toInt() == page)
            return pages.topLevelItem(i);
    // With no match, this records a non-fatal failure and returns null. Every caller follows with
    // ASSERT_TRUE(row), so a missing row ends that case before it is used.
    ADD_FAILURE() << "no row for code page " << page;
    return nullptr;
}

// One case of the table-driven test: which file to open, which page the chooser starts on and is
// checked for, and the title and question that page's row must show.
struct SampleCase {
    const char* name;
    bool japanese;  // the Japanese example, else the Cyrillic source made above
    int page;
    // As Python's codecs read the same bytes, an undefined byte as U+FFFD.
    const char* title;
    // Null means the question column is not compared, as in the Japanese-as-Western case.
    const char* question;
};

TEST_F(WindowTest, TheChooserShowsTheTextsAsEachPageReadsThem) {
    const SampleCase cases[] = {
        {"Cyrillic in its own page", false, 1251, "Тихий сон", "Вопрос 2?"},
        {"Cyrillic read as Western", false, 1252, "Òèõèé ñîí", "Âîïðîñ 2?"},
        {"Cyrillic read as Greek, Т undefined", false, 1253, "\uFFFDθυθι ρξν", "Βξοπξρ 2?"},
        {"Japanese in its own page", true, 932, "朝の習慣チェック", "平日は何時ごろに起きますか？"},
        {"Japanese read as Western", true, 1252, "’©‚Ì\uFFFDKŠµƒ`ƒFƒbƒN", nullptr},
    };
    // The Cyrillic file is written once into the fixture's folder and shared by the three Cyrillic
    // cases. Each Japanese case takes a fresh copy of the example instead.
    const QString cyrillic = pathIn(folder, "cyrillic.snr");
    {
        // The inner block closes the QFile before questionnaireAt reads the same path, so the
        // bytes are on disk by then.
        QFile out(cyrillic);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The file holds packed(cyrillicSource()), not the TOML text itself.
        out.write(QByteArray::fromStdString(packed(cyrillicSource())));
    }
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.japanese ? copyOfExample("morning-ja.snr") : cyrillic;
        // An empty result ends this case through ASSERT_TRUE, before *file is used.
        const auto file = questionnaireAt(path);
        ASSERT_TRUE(file);
        // The page given first is chosen when the chooser opens.
        CodePageChooser chooser(path, codePageSamples(*file), c.page);
        EXPECT_EQ(chooser.chosenPage(), c.page);
        // Every page in quillane::codePages() gets a row, whichever page the chooser started on.
        EXPECT_EQ(chooser.pages().topLevelItemCount(), int(quillane::codePages().size()));
        const QTreeWidgetItem* row = rowOf(chooser, c.page);
        ASSERT_TRUE(row);
        // Column 1 holds the title and column 2 the question, both as decoded by that row's page.
        // The UTF-8 literals are converted to QString so they compare character by character.
        EXPECT_EQ(row->text(1), QString::fromUtf8(c.title));
        if (c.question) {
            EXPECT_EQ(row->text(2), QString::fromUtf8(c.question));
        }
    }
}

// The columns of a cell that hold ink: how far the first is from its left edge and the last
// from its right edge.
std::pair<int, int> inkMargins(const QImage& shot, const QTreeWidget& view, QTreeWidgetItem* row,
                               int column) {
    // The cell takes its horizontal extent from the header section and its vertical extent from
    // the row's rectangle. Both are in viewport coordinates, the same space as the grabbed
    // viewport image.
    const QRect rowRect = view.visualItemRect(row);
    const QRect cell(view.header()->sectionViewportPosition(column), rowRect.top(),
                     view.header()->sectionSize(column), rowRect.height());
    // The background colour is sampled one pixel in from the cell's top-left corner.
    const QRgb paper = shot.pixel(cell.topLeft() + QPoint(1, 1));
    // first starts at the right edge and last at the left edge, so any ink pixel moves them. With
    // no ink at all, both margins come out as the cell width minus one.
    int first = cell.right();
    int last = cell.left();
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qGray(shot.pixel(x, y)) < qGray(paper) - 80) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // For a 100-pixel cell starting at x = 10 (right edge 109) with ink from x = 20 to x = 60, the
    // result is {10, 49}.
    return {first - cell.left(), cell.right() - last};
}

TEST_F(WindowTest, ARightToLeftSampleReadsFromTheRight) {
    const QString path = copyOfExample("sleep-ru.snr");
    const auto file = questionnaireAt(path);
    ASSERT_TRUE(file);
    CodePageChooser chooser(path, codePageSamples(*file), 1252);
    chooser.show();
    // The grab is taken only after the window is exposed, so the viewport has been laid out and
    // painted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    const QImage shot = chooser.pages().viewport()->grab().toImage();
    // Read as Hebrew, the Cyrillic title is Hebrew letters; as Cyrillic, it reads from the left.
    const struct {
        int page;
        bool rightToLeft;
    } cases[] = {{1255, true}, {1256, true}, {1251, false}, {932, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        QTreeWidgetItem* row = rowOf(chooser, c.page);
        ASSERT_TRUE(row);
        // Two checks per page: Qt's own direction test of the decoded string, and the painted
        // layout. A right-to-left title leaves less blank space on the right of its cell than on
        // the left.
        EXPECT_EQ(row->text(1).isRightToLeft(), c.rightToLeft);
        const auto [left, right] = inkMargins(shot, chooser.pages(), row, 1);
        // On failure, both margins are printed.
        EXPECT_EQ(right < left, c.rightToLeft) << left << " " << right;
    }
}

// Looks the action up by its exact visible text, including the mnemonic ampersand and the U+2026
// ellipsis, so any change to that menu text makes this lookup fail.
QAction* reopenAction(MainWindow& w) {
    for (QAction* action : w.findChildren<QAction*>())
        if (action->text() == QStringLiteral("Reopen in Code &Page\u2026")) return action;
    ADD_FAILURE() << "no Reopen in Code Page";
    return nullptr;
}

TEST_F(WindowTest, ReopenIsOfferedForAQuestionnaireFileAlone) {
    MainWindow& w = openWindow();
    QAction* reopen = reopenAction(w);
    ASSERT_TRUE(reopen);
    // A new window with no file open starts with the action disabled.
    EXPECT_FALSE(reopen->isEnabled());
    // Queues the answer to the code page question that opening an .snr file asks through Dialogs.
    Dialogs::setNextCodePage(1251);
    ASSERT_TRUE(w.openPath(copyOfExample("sleep-ru.snr")));
    EXPECT_TRUE(reopen->isEnabled());
    w.newFile();
    EXPECT_FALSE(reopen->isEnabled());
    // Opening the same questionnaire as a .toml source leaves the action disabled.
    ASSERT_TRUE(w.openPath(copyOfExample("sleep-ru.toml")));
    EXPECT_FALSE(reopen->isEnabled());
    // Called anyway, it asks nothing and leaves the source open.
    Dialogs::clear();
    EXPECT_FALSE(w.reopenInCodePage());
    EXPECT_TRUE(Dialogs::asked().isEmpty());
    EXPECT_TRUE(w.document().filePath().endsWith(QStringLiteral(".toml")));
}

// asked lists the first word of each question Dialogs was asked, in order. reread says whether the
// draft should afterwards equal the one read from sleep-ru.toml.
struct ReopenCase {
    const char* name;
    std::optional<Dialogs::Unsaved> changes;  // typed changes and the answer to the prompt
    std::optional<int> page;                  // nothing: the chooser is cancelled
    QStringList asked;
    bool reread;
};

TEST_F(WindowTest, ReopenReadsTheFileAgainInThePageChosen) {
    using Unsaved = Dialogs::Unsaved;
    const ReopenCase cases[] = {
        {"no changes", std::nullopt, 1251, {"codepage"}, true},
        {"no changes, cancelled", std::nullopt, std::nullopt, {"codepage"}, false},
        {"changes, cancel", Unsaved::cancel, 1251, {"unsaved"}, false},
        {"changes, discard", Unsaved::discard, 1251, {"unsaved", "codepage"}, true},
        {"changes, save", Unsaved::save, 1251, {"unsaved", "save", "codepage"}, true},
        {"changes, discard, cancelled",
         Unsaved::discard,
         std::nullopt,
         {"unsaved", "codepage"},
         false},
    };
    // The reference draft is read from the .toml example. A correct reread of sleep-ru.snr in page
    // 1251 must equal it exactly.
    const snr::Draft expected =
        draftOf(contents(std::filesystem::path(QUILLANE_EXAMPLES_DIR) / "sleep-ru.toml"));
    MainWindow& w = openWindow();
    for (const ReopenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes a fresh copy of the file, so no earlier case's reread or save can affect
        // it.
        const QString file = copyOfExample("sleep-ru.snr");
        Dialogs::setNextCodePage(1252);
        ASSERT_TRUE(w.openPath(file));
        // Opened as 1252, the Cyrillic title comes out as Western letters. A reread in 1251 must
        // visibly change it to "Ваш сон".
        ASSERT_EQ(w.document().draft().title, "Âàø ñîí");
        // Typing adds an undo step and marks the document modified, which is what makes reopening
        // ask the "unsaved" question.
        if (c.changes) type(w.header().titleField(), QStringLiteral("Changed"));
        const snr::Draft before = w.document().draft();
        // The undo count is kept to check that a reopen that does not happen neither adds nor
        // drops a step.
        const int steps = w.document().undoStack().count();
        Dialogs::clear();
        if (c.changes) Dialogs::setNextUnsaved(*c.changes);
        // The save path and the page are queued in every case. A std::nullopt page makes the
        // chooser count as cancelled.
        Dialogs::setNextPath(pathIn(folder, "saved.toml"));
        Dialogs::setNextCodePage(c.page);
        reopenAction(w)->trigger();
        QStringList asked;
        // Only the first word of each question is kept; for example, "codepage …" becomes
        // "codepage".
        for (const QString& question : Dialogs::asked()) asked << question.section(u' ', 0, 0);
        EXPECT_EQ(asked, c.asked);
        // The document keeps the .snr path in every case, including save, which writes saved.toml
        // without making it the document's path.
        EXPECT_EQ(w.document().filePath(), file);
        if (c.reread) {
            EXPECT_EQ(w.document().draft(), expected);
            EXPECT_FALSE(w.document().isModified());
            EXPECT_EQ(w.header().titleField()->text(), QStringLiteral("Ваш сон"));
        } else {
            EXPECT_EQ(w.document().draft(), before);
            EXPECT_EQ(w.document().undoStack().count(), steps);
        }
        if (c.changes == Unsaved::save) {
            EXPECT_NE(contents(folder.path("saved.toml")).find("Changed"), std::string::npos);
        }
        // Marking the stack clean and clearing the dialogs means the next iteration's openPath
        // meets no unsaved changes from this one.
        w.document().undoStack().setClean();
        Dialogs::clear();
    }
}

TEST_F(WindowTest, AReopenThatFailsLeavesTheDocumentAsItWas) {
    MainWindow& w = openWindow();
    const QString file = copyOfExample("sleep-ru.snr");
    Dialogs::setNextCodePage(1252);
    ASSERT_TRUE(w.openPath(file));
    const snr::Draft before = w.document().draft();
    // The file is deleted after opening, so reading it again has nothing to read.
    ASSERT_TRUE(QFile::remove(file));
    // Queues kOk as the answer to the message that reports the failure. Exactly one message is
    // expected, and it must name the file.
    quillane::Runtime::setNextAnswer(quillane::kOk);
    EXPECT_FALSE(w.reopenInCodePage());
    ASSERT_EQ(quillane::Runtime::messages().size(), 1);
    EXPECT_TRUE(
        quillane::Runtime::messages().front().prompt.contains(QStringLiteral("sleep-ru.snr")));
    EXPECT_EQ(w.document().draft(), before);
    EXPECT_EQ(w.document().filePath(), file);
}

}  // namespace
}  // namespace writer::test
