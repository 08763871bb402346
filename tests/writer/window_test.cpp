// The writer's window: its preview is the player's own page, its fields edit the document and
// follow undo and redo, a finding leads to its field, and Tab reaches every field by name.
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "engine/reader.h"
#include "tests/writer/windowfixtures.h"
#include "tools/writer/window/bandeditor.h"
#include "tools/writer/window/findingspane.h"
#include "tools/writer/window/headerfields.h"
#include "tools/writer/window/previewpane.h"
#include "tools/writer/window/questioneditor.h"
#include "tools/writer/window/questionlist.h"
#include "tools/writer/window/rowlist.h"
#include "tools/writer/window/textbox.h"
#include "volumes/enginepath.h"
#include "volumes/filesystem.h"
#include "window/form1.h"

namespace writer::test {
namespace {

QString answerText(MainWindow& w, int row) {
    return cellText(w.questionEditor().answers(), row, 0);
}

void click(QWidget& w, const QString& name) {
    auto* button = qobject_cast<QPushButton*>(named(w, name));
    ASSERT_TRUE(button && button->isEnabled()) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST_F(WindowTest, PreviewIsThePlayersPageAndMarksWhatItCuts) {
    MainWindow& w = openWindow();
    for (const Example& example : examples()) {
        SCOPED_TRACE(example.name);
        ASSERT_TRUE(w.openPath(QString::fromStdString(example.source.string())));
        settle(w);
        const quillane::LoadResult file = quillane::readQuestionnaire(example.file);
        ASSERT_TRUE(file.ok());
        quillane::Form1 player(quillane::systemFileSystem());
        player.setCodePage(example.codePage);
        for (int q = 0; q < quillane::kQuestions; ++q) {
            SCOPED_TRACE(q + 1);
            w.questionList().setCurrentRow(q);
            player.showQuestionnaire(*file.value, q);
            const QImage expected = quillane::drawPage(player, w.preview().devicePixelRatioF());
            EXPECT_TRUE(w.preview().image() == expected);
            const quillane::PageCuts cuts = quillane::cutsOnShow(player);
            EXPECT_EQ(w.questionEditor().textMark(),
                      cuts.question.isEmpty() ? QString() : "Question text: " + cuts.question);
            for (int a = 0; a < w.questionEditor().answers().rowCount(); ++a) {
                const QString words = cuts.answers[static_cast<size_t>(a)];
                EXPECT_EQ(w.questionEditor().answers().mark(a),
                          words.isEmpty() ? QString()
                                          : QStringLiteral("Answer %1 text: ").arg(a + 1) + words);
            }
            EXPECT_EQ(w.header().titleMark(),
                      cuts.title.isEmpty() ? QString() : "Title: " + cuts.title);
        }
    }
}

TEST_F(WindowTest, EditsThroughTheFieldsAreUndoneAndRedoneInThem) {
    MainWindow& w = openWindow();
    const Document& doc = w.document();
    w.showQuestion(2);
    QuestionEditor& editor = w.questionEditor();
    QTest::keyClicks(editor.textField(), QStringLiteral("Slept?"));
    // Typing in the middle keeps the cursor where the person types.
    editor.textField()->setCursorPosition(4);
    QTest::keyClicks(editor.textField(), QStringLiteral("w"));
    EXPECT_EQ(editor.textField()->cursorPosition(), 5);
    EXPECT_EQ(doc.draft().questions[2].text, "Slepwt?");
    click(w, QStringLiteral("Add answer"));
    click(w, QStringLiteral("Add answer"));
    type(editor.answers().field(0, 0), QStringLiteral("No"));
    type(editor.answers().field(1, 0), QStringLiteral("Yes"));
    type(editor.answers().field(1, 1), QStringLiteral("2.5"));
    click(w, QStringLiteral("Move answer up"));
    ASSERT_EQ(doc.draft().questions[2].answers.size(), 2u);
    EXPECT_EQ(doc.draft().questions[2].answers[0], (snr::DraftAnswer{"Yes", 2.5, std::nullopt}));
    EXPECT_EQ(answerText(w, 0), QStringLiteral("Yes"));
    EXPECT_EQ(cellText(editor.answers(), 0, 1), QStringLiteral("2.5"));
    click(w, QStringLiteral("Remove answer"));
    EXPECT_EQ(editor.answers().rowCount(), 1);
    EXPECT_EQ(answerText(w, 0), QStringLiteral("No"));

    QUndoStack& undo = w.document().undoStack();
    // Typing into a field is one step each time, whatever the keys.
    EXPECT_EQ(undo.count(), 8);
    undo.undo();  // the removal
    EXPECT_EQ(answerText(w, 0), QStringLiteral("Yes"));
    EXPECT_EQ(answerText(w, 1), QStringLiteral("No"));
    undo.undo();  // the move
    EXPECT_EQ(answerText(w, 0), QStringLiteral("No"));
    EXPECT_EQ(cellText(editor.answers(), 1, 1), QStringLiteral("2.5"));
    w.showQuestion(0);
    undo.setIndex(0);
    // Undo brings back the question it is about, as it was.
    EXPECT_EQ(w.questionList().currentRow(), 2);
    EXPECT_EQ(editor.textField()->text(), QString());
    EXPECT_EQ(editor.answers().rowCount(), 0);
    undo.setIndex(undo.count());
    EXPECT_EQ(editor.textField()->text(), QStringLiteral("Slepwt?"));
    EXPECT_EQ(editor.answers().rowCount(), 1);
    EXPECT_EQ(answerText(w, 0), QStringLiteral("No"));
    EXPECT_EQ(w.questionList().item(2)->text(), QStringLiteral("3. Slepwt?"));
}

// The keys of Undo and Redo are the document's wherever the focus is: in a text field too, which
// would otherwise keep them for its own typing, so that after Add, with the focus in the new
// answer's field, the addition could not be undone from the keyboard.
TEST_F(WindowTest, UndoAndRedoKeysReachTheDocumentFromATextField) {
    MainWindow& w = openWindow();
    QuestionEditor& editor = w.questionEditor();
    type(editor.textField(), QStringLiteral("Slept?"));
    click(w, QStringLiteral("Add answer"));
    QWidget* answer = editor.answers().field(0, 0);
    ASSERT_TRUE(answer);
    answer->setFocus();
    const auto press = [&](const QKeySequence& keys) {
        QTest::keySequence(QApplication::focusWidget(), keys);
    };
    press(QKeySequence::Undo);
    EXPECT_EQ(editor.answers().rowCount(), 0) << "the addition is undone";
    editor.textField()->setFocus();
    press(QKeySequence::Undo);
    EXPECT_EQ(editor.textField()->text(), QString()) << "the typing is undone";
    press(QKeySequence::Redo);
    press(QKeySequence::Redo);
    EXPECT_EQ(editor.textField()->text(), QStringLiteral("Slept?"));
    EXPECT_EQ(editor.answers().rowCount(), 1);
}

// A finding of each kind of field, made by one edit of the sleep example.
struct FindingCase {
    const char* name;
    std::function<void(Document&)> edit;
    Field field;
    const char* focus;  // the field that has the focus after choosing the finding
    int page;
};

TEST_F(WindowTest, ChoosingAFindingGoesToItsField) {
    using Kind = Field::Kind;
    // Cyrillic letters are not in the example's code page; an empty answer is never shown.
    const QString cyrillic = QStringLiteral("\u0421\u043e\u043d");
    const FindingCase cases[] = {
        {"title", [&](Document& d) { d.setTitle(cyrillic); }, {Kind::title}, "Title", 0},
        {"question",
         [&](Document& d) { d.setQuestionText(6, cyrillic); },
         {Kind::question, 6},
         "Question text",
         0},
        {"answer text",
         [](Document& d) { d.setAnswerText(9, 1, {}); },
         {Kind::answerText, 9, 1},
         "Answer 2 text",
         0},
        {"answer points",
         [](Document& d) { d.setAnswerPoints(4, 2, 500); },
         {Kind::answerPoints, 4, 2},
         "Answer 3 points",
         0},
        {"band text",
         [&](Document& d) { d.setBandText(1, cyrillic); },
         {Kind::bandText, -1, 1},
         "Band 2 text",
         1},
        {"bands that overlap",
         [](Document& d) { d.setBandHigh(0, 40); },
         {Kind::bandLow, -1, 1},
         "Band 2 low",
         1},
    };
    MainWindow& w = openWindow();
    for (const FindingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
        w.showQuestion(0);
        c.edit(w.document());
        settle(w);
        const std::vector<Finding> found = w.document().findings();
        const auto it = std::find_if(found.begin(), found.end(),
                                     [&](const Finding& f) { return f.field == c.field; });
        ASSERT_NE(it, found.end());
        w.findings().setFocus();
        w.findings().setCurrentRow(static_cast<int>(it - found.begin()));
        QTest::keyClick(&w.findings(), Qt::Key_Return);
        EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
        EXPECT_EQ(w.pages().currentIndex(), c.page);
        if (c.field.question >= 0) {
            EXPECT_EQ(w.questionList().currentRow(), c.field.question);
        }
        w.document().undoStack().setClean();
    }
}

// The names Tab goes through from the title until it comes back to it.
QStringList tabCycle() {
    QStringList names{focusName()};
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (focusName() == names.front()) break;
        names << focusName();
    }
    return names;
}

QStringList rowNames(const QString& row, int count, const QStringList& columns) {
    QStringList names;
    for (int r = 1; r <= count; ++r)
        for (const QString& column : columns) names << row.arg(r) + u' ' + column;
    return names;
}

TEST_F(WindowTest, TabReachesEveryFieldByName) {
    const QStringList head{"Title", "Code page", "Pages"};
    struct Page {
        const char* name;
        bool results;
        QStringList names;
    };
    // The sleep example's first question has five answers, and it has four bands; Tab leaves
    // the last row, on which Move down has nothing to do.
    const Page pages[] = {
        {"questions", false,
         head + QStringList{"Questions", "Question text"} +
             rowNames(QStringLiteral("Answer %1"), 5, {"text", "points"}) +
             QStringList{"Add answer", "Remove answer", "Move answer up", "Findings"}},
        {"results", true,
         head + rowNames(QStringLiteral("Band %1"), 4, {"low", "high", "text"}) +
             QStringList{"Add band", "Remove band", "Move band up", "Outcome chart", "Findings"}},
    };
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    ASSERT_EQ(w.document().draft().bands.size(), 4u);
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        if (page.results) w.showResults();
        w.header().titleField()->setFocus();
        EXPECT_EQ(tabCycle().join(u','), page.names.join(u','));
    }
}

}  // namespace
}  // namespace writer::test
