// The writer's fields against what the document holds: a field shows what will be saved, keys
// typed right after Add, Remove or Move reach the row they made, and a button that cannot act
// takes its key without typing it.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <random>

#include "tests/writer/windowfixtures.h"
#include "tools/writer/numbertext.h"
#include "tools/writer/window/bandeditor.h"
#include "tools/writer/window/questioneditor.h"
#include "tools/writer/window/rowlist.h"
#include "tools/writer/window/rowmodel.h"

namespace writer::test {
namespace {

// Keys as a person types them: to the window, delivered to whatever has the focus when each
// arrives, one right after the other.
void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

void typeKeys(QWidget& window, const QString& letters) {
    for (const QChar c : letters)
        QTest::keyClick(window.windowHandle(), static_cast<Qt::Key>(c.toUpper().unicode()),
                        Qt::NoModifier);
}

struct KeyCase {
    const char* name;
    bool bands;
    std::function<void(MainWindow&)> before;  // puts the focus where the person is
    Qt::Key key;                              // with Alt
    int row;                                  // the row whose first field gets the keys
    int rows;                                 // rows afterwards
};

TEST_F(WindowTest, KeysTypedRightAfterAButtonKeyReachTheRowItMade) {
    const KeyCase cases[] = {
        {"Add from the first answer", false,
         [](MainWindow& w) { w.questionEditor().answers().field(0, 0); }, Qt::Key_A, 1, 6},
        {"Add from the question text", false,
         [](MainWindow& w) { w.questionEditor().textField()->setFocus(); }, Qt::Key_A, 5, 6},
        {"Move up from the third answer", false,
         [](MainWindow& w) { w.questionEditor().answers().field(2, 1); }, Qt::Key_U, 1, 5},
        {"Move down from the first answer", false,
         [](MainWindow& w) { w.questionEditor().answers().field(0, 0); }, Qt::Key_D, 1, 5},
        {"Remove the second answer", false,
         [](MainWindow& w) { w.questionEditor().answers().field(1, 0); }, Qt::Key_R, 1, 4},
        {"Add a band after the first", true,
         [](MainWindow& w) { w.bandEditor().bands().field(0, 2); }, Qt::Key_A, 1, 5},
    };
    MainWindow& w = openWindow();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
        if (c.bands)
            w.showResults();
        else
            w.showQuestion(0);
        c.before(w);
        RowList& rows = c.bands ? w.bandEditor().bands() : w.questionEditor().answers();
        press(w, c.key, Qt::AltModifier);
        typeKeys(w, QStringLiteral("12"));
        EXPECT_EQ(rows.rowCount(), c.rows);
        // The row's first field was selected whole, so the keys replaced it; a new band's low
        // bound of 0 too.
        EXPECT_EQ(cellText(rows, c.row, 0), QStringLiteral("12"));
        EXPECT_EQ(focusName(),
                  (c.bands ? QStringLiteral("Band %1 low") : QStringLiteral("Answer %1 text"))
                      .arg(c.row + 1));
        w.document().undoStack().setClean();
    }
}

TEST_F(WindowTest, AKeyOfAButtonThatCannotActTypesNothing) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    w.showQuestion(0);
    RowList& answers = w.questionEditor().answers();
    QWidget* first = answers.field(0, 0);
    const QString text = textOf(first);
    // Move Up has nothing to do on the first row.
    press(w, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(textOf(QApplication::focusWidget()), text);
    EXPECT_EQ(cellText(answers, 0, 0), text);
    EXPECT_EQ(w.document().undoStack().count(), 0);
}

// A field's text after a person typed it, shown in its cell and saved, then opened again.
struct ShownCase {
    const char* name;
    bool band;
    int column;
    const char* typed;
    const char* shown;  // by the cell once typed; the same after saving and opening
    bool invalid;
};

TEST_F(WindowTest, AFieldShowsWhatIsSaved) {
    const ShownCase cases[] = {
        {"points", false, 1, "3", "3", false},
        {"points in tenths", false, 1, "0.5", "0.5", false},
        {"points with a decimal comma in an English locale", false, 1, "0,5", "0,5", true},
        {"points as a dash", false, 1, "-", "-", true},
        {"points left empty", false, 1, "", "", true},
        {"points in another spelling", false, 1, "5e-1", "0.5", false},
        {"a low bound", true, 0, "12", "12", false},
        {"a fractional high bound", true, 1, "12.5", "12.5", false},
        {"a high bound with a letter", true, 1, "1x", "1x", true},
    };
    QLocale::setDefault(QLocale(QLocale::English));
    MainWindow& w = openWindow();
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = copyOfExample("sleep.toml");
        ASSERT_TRUE(w.openPath(path));
        if (c.band)
            w.showResults();
        else
            w.showQuestion(0);
        RowList& rows = c.band ? w.bandEditor().bands() : w.questionEditor().answers();
        QWidget* field = rows.field(0, c.column);
        type(field, QString::fromUtf8(c.typed));
        EXPECT_EQ(textOf(field), QString::fromUtf8(c.typed)) << "the field keeps what was typed";
        // Leaving the field shows the cell.
        press(w, Qt::Key_Tab);
        const QModelIndex cell = rows.model().index(0, c.column);
        EXPECT_EQ(cell.data().toString(), QString::fromUtf8(c.shown));
        EXPECT_EQ(cell.data(RowModel::InvalidRole).toBool(), c.invalid);
        ASSERT_TRUE(w.save());
        ASSERT_TRUE(w.openPath(path));
        EXPECT_EQ(rows.model().index(0, c.column).data().toString(), QString::fromUtf8(c.shown));
    }
    QLocale::setDefault(QLocale::c());
}

// Random texts typed into random cells: every cell shows the last text typed into it (or the
// same number spelt as snr writes it), and the saved source opens to the same cells.
TEST_F(WindowTest, CellsFollowRandomTypingAndReadBackTheSame) {
    const QStringList texts{"",    "-",  "0",  "7",   "0.5",  "-9", "99", "1e1",
                            "0,5", "1x", "Ja", "Süß", "12.5", " 3", "+4"};
    MainWindow& w = openWindow();
    const QString path = copyOfExample("sleep.toml");
    ASSERT_TRUE(w.openPath(path));
    RowModel* models[] = {&w.questionEditor().answers().model(), &w.bandEditor().bands().model()};
    std::map<std::tuple<int, int, int>, QString> typed;
    std::mt19937 random(20261213);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto expectCells = [&](const char* when) {
        for (const auto& [at, text] : typed) {
            const auto [m, row, column] = at;
            const QString shown = models[m]->index(row, column).data().toString();
            EXPECT_TRUE(sayTheSame(shown.toStdString(), text.toStdString()))
                << when << ": cell " << row << "," << column << " shows " << shown.toStdString()
                << " after " << text.toStdString();
        }
    };
    for (int step = 0; step < 300; ++step) {
        const int m = pick(2);
        const QModelIndex cell =
            models[m]->index(pick(models[m]->rowCount()), pick(models[m]->columnCount()));
        const QString text = texts[pick(static_cast<int>(texts.size()))];
        models[m]->setData(cell, text, Qt::EditRole);
        typed[{m, cell.row(), cell.column()}] = text;
    }
    expectCells("after typing");
    ASSERT_TRUE(w.save());
    ASSERT_TRUE(w.openPath(path));
    expectCells("opened again");
}

}  // namespace
}  // namespace writer::test
