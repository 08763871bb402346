// The writer's fields against what the document holds: a field shows what will be saved, keys
// typed right after Add or Move reach the row they made and after Remove change no row, and a
// button that cannot act takes its key without typing it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <random>
#include <set>
#include <utility>

#include "engine/reader.h"
#include "tests/writer/windowfixtures.h"
#include "tools/writer/numbertext.h"
#include "tools/writer/window/bandeditor.h"
#include "tools/writer/window/headerfields.h"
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

// Opens the file and shows the rows of its first question, or its bands; nothing when it does not
// open.
RowList* openRows(MainWindow& w, const QString& file, bool bands) {
    if (!w.openPath(file)) return nullptr;
    if (bands)
        w.showResults();
    else
        w.showQuestion(0);
    return bands ? &w.bandEditor().bands() : &w.questionEditor().answers();
}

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
        {"Add a band after the first", true,
         [](MainWindow& w) { w.bandEditor().bands().field(0, 2); }, Qt::Key_A, 1, 5},
    };
    MainWindow& w = openWindow();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        RowList* shown = openRows(w, copyOfExample("sleep.toml"), c.bands);
        ASSERT_TRUE(shown);
        RowList& rows = *shown;
        c.before(w);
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

// Every cell of a row as the table shows it, "|" between cells.
QStringList rowsOf(const RowList& rows) {
    QStringList all;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rows.model().columnCount(); ++c) cells << cellText(rows, r, c);
        all << cells.join(u'|');
    }
    return all;
}

// Gives the first question, or the bands, n rows, each with a text of its own.
void makeRows(Document& doc, bool bands, int n) {
    const auto count = [&] {
        return static_cast<int>(bands ? doc.draft().bands.size()
                                      : doc.draft().questions[0].answers.size());
    };
    while (count() > n) bands ? doc.removeBand(count() - 1) : doc.removeAnswer(0, count() - 1);
    while (count() < n) bands ? doc.insertBand(count()) : doc.insertAnswer(0, count());
    for (int r = 0; r < n; ++r) {
        const QString text = QStringLiteral("Row %1").arg(r + 1);
        bands ? doc.setBandText(r, text) : doc.setAnswerText(0, r, text);
    }
}

// Keys typed straight after Add or Remove, by its key or a click, at every number of rows: they
// fill the row Add made and never change a filled row the person did not choose (after a
// Remove, or an Add or a Remove that cannot act, no field is open). The person is in the middle
// row's first field, its text selected, or in the title when there are no rows. Answers go
// past the eighth, which the findings say no one can choose; bands stop at thirty, and Add then
// says why in its tooltip and the status bar.
TEST_F(WindowTest, KeysAfterAddOrRemoveChangeNoFilledRow) {
    struct Action {
        const char* name;
        bool add;
        bool click;
    };
    const Action actions[] = {
        {"Alt+A", true, false},
        {"Alt+R", false, false},
        {"Add clicked", true, true},
        {"Remove clicked", false, true},
    };
    struct Rows {
        bool bands;
        int count;
    };
    std::vector<Rows> counts;
    for (int n = 0; n <= 10; ++n) counts.push_back({false, n});
    for (const int n : {0, 1, 29, 30}) counts.push_back({true, n});
    MainWindow& w = openWindow();
    for (const Rows& rows : counts) {
        for (const Action& action : actions) {
            const QString noun = rows.bands ? QStringLiteral("band") : QStringLiteral("answer");
            SCOPED_TRACE(QStringLiteral("%1 with %2 %3s")
                             .arg(action.name)
                             .arg(rows.count)
                             .arg(noun)
                             .toStdString());
            ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
            makeRows(w.document(), rows.bands, rows.count);
            rows.bands ? w.showResults() : w.showQuestion(0);
            RowList& list = rows.bands ? w.bandEditor().bands() : w.questionEditor().answers();
            const int at = rows.count / 2;
            if (rows.count > 0)
                list.field(at, 0);
            else
                w.header().titleField()->setFocus();
            const QStringList before = rowsOf(list);
            const std::string title = w.document().draft().title;
            auto* button = qobject_cast<QPushButton*>(named(
                w,
                (action.add ? QStringLiteral("Add %1") : QStringLiteral("Remove %1")).arg(noun)));
            ASSERT_TRUE(button);
            const bool acts = action.add
                                  ? rows.count < (rows.bands ? 30 : quillane::kHighestAnswerCount)
                                  : rows.count > 0;
            EXPECT_EQ(button->isEnabled(), acts);
            if (action.click && !acts) continue;  // a greyed button takes no click
            if (action.click)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                press(w, action.add ? Qt::Key_A : Qt::Key_R, Qt::AltModifier);
            typeKeys(w, QStringLiteral("12"));

            QStringList expected = before;
            if (action.add && acts) {
                const int made = rows.count == 0 ? 0 : at + 1;
                ASSERT_EQ(list.rowCount(), rows.count + 1);
                EXPECT_EQ(cellText(list, made, 0), QStringLiteral("12")) << "the new row";
                expected.insert(made, rowsOf(list)[made]);
            } else if (acts) {
                expected.removeAt(at);
            }
            EXPECT_EQ(rowsOf(list), expected);
            EXPECT_EQ(w.document().draft().title, title);
            if (action.add && !acts) {
                const QString why =
                    QStringLiteral("A questionnaire holds at most 30 result bands.");
                EXPECT_EQ(w.statusBar()->currentMessage(), why);
                EXPECT_EQ(button->toolTip(), why);
            }
            if (!rows.bands && action.add && rows.count >= 8) {
                const auto found = w.document().findings();
                EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const Finding& f) {
                    return f.problem.what.find(
                               "never be chosen: the player shows only the first 8") !=
                           std::string::npos;
                }));
            }
            w.document().undoStack().setClean();
        }
    }
}

// A cell reached by a click or by Tab opens with its text selected, so a key typed replaces it:
// every cell of an answer and of a band, the result text's wrapping box too.
TEST_F(WindowTest, ACellReachedByClickOrTabHasItsTextSelected) {
    MainWindow& w = openWindow();
    for (const bool bands : {false, true}) {
        for (const bool byTab : {false, true}) {
            RowList& rows = bands ? w.bandEditor().bands() : w.questionEditor().answers();
            for (int column = 0; column < rows.model().columnCount(); ++column) {
                SCOPED_TRACE(QStringLiteral("%1 column %2 by %3")
                                 .arg(bands ? "band" : "answer")
                                 .arg(column + 1)
                                 .arg(byTab ? "Tab" : "a click")
                                 .toStdString());
                ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
                bands ? w.showResults() : w.showQuestion(0);
                ASSERT_FALSE(cellText(rows, 1, column).isEmpty());
                FieldTable& table = rows.table();
                if (byTab) {
                    // From the cell before it.
                    rows.field(column == 0 ? 0 : 1,
                               column == 0 ? rows.model().columnCount() - 1 : column - 1);
                    press(w, Qt::Key_Tab);
                } else {
                    rows.field(0, 0);
                    const QRect cell = table.visualRect(rows.model().index(1, column));
                    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
                }
                ASSERT_EQ(focusName(), rows.model().column(column).name.arg(2));
                typeKeys(w, QStringLiteral("7"));
                EXPECT_EQ(cellText(rows, 1, column), QStringLiteral("7"));
                w.document().undoStack().setClean();
            }
        }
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

// A number its field cannot store is marked as a text that is no number is, in the cell and in
// its open field, and says why; one that fits is not. Blanks around a number are left out.
TEST_F(WindowTest, ANumberThatDoesNotFitIsMarkedAsTextThatIsNoNumber) {
    struct Case {
        const char* typed;
        bool band;
        const char* shown;  // by the cell once the field is left
        const char* why;    // the start of its description; empty when it is not marked
    };
    const Case cases[] = {
        {"100", false, "100", "100 does not fit"},
        {"-10", false, "-10", "-10 does not fit"},
        {"0.55", false, "0.55", "0.55 does not fit"},
        {"nan", false, "nan", "nan does not fit"},
        {"inf", false, "inf", "inf does not fit"},
        {"-inf", true, "-inf", "-inf does not fit"},
        {"10000", true, "10000", "10000 does not fit"},
        {"12.345", true, "12.345", "12.345 does not"},
        {"x", false, "x", "\u201cx\u201d is not a number"},
        {"99", false, "99", ""},
        {"-9", false, "-9", ""},
        {"0.5", false, "0.5", ""},
        {" 3 ", false, "3", ""},
        {"\t7", false, "7", ""},
        {"-999", true, "-999", ""},
        {"12.5 ", true, "12.5", ""},
    };
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    w.showQuestion(0);
    const auto markOf = [](const QWidget* field) {
        return std::pair{field->palette().color(QPalette::Text),
                         field->palette().color(QPalette::Base)};
    };
    // The marks of a text that is no number, in the cell and the field.
    RowList& answers = w.questionEditor().answers();
    QWidget* field = answers.field(0, 1);
    type(field, QStringLiteral("-"));
    const QModelIndex noNumber = answers.model().index(0, 1);
    ASSERT_TRUE(noNumber.data(RowModel::InvalidRole).toBool());
    const auto marked = markOf(field);
    const QVariant markedText = noNumber.data(Qt::ForegroundRole);
    const QVariant markedGround = noNumber.data(Qt::BackgroundRole);
    ASSERT_NE(marked, markOf(w.questionEditor().answers().field(1, 1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.band ? "low bound " : "points ") + c.typed);
        c.band ? w.showResults() : w.showQuestion(0);
        RowList& rows = c.band ? w.bandEditor().bands() : answers;
        const int column = c.band ? 0 : 1;
        field = rows.field(1, column);
        type(field, QString::fromUtf8(c.typed));
        const bool isMarked = *c.why != '\0';
        EXPECT_EQ(markOf(field) == marked, isMarked) << "the open field";
        press(w, Qt::Key_Tab);
        const QModelIndex cell = rows.model().index(1, column);
        EXPECT_EQ(cell.data().toString(), QString::fromUtf8(c.shown));
        EXPECT_EQ(cell.data(RowModel::InvalidRole).toBool(), isMarked);
        EXPECT_EQ(cell.data(Qt::ForegroundRole), isMarked ? markedText : QVariant());
        EXPECT_EQ(cell.data(Qt::BackgroundRole), isMarked ? markedGround : QVariant());
        const QString said = cell.data(Qt::AccessibleDescriptionRole).toString();
        EXPECT_TRUE(isMarked ? said.startsWith(QString::fromUtf8(c.why)) : said == c.shown) << said;
    }
}

// The cells a model told its views of since it was watched: those dataChanged names, or every
// cell after a reset, a new layout or rows moved.
class Told {
  public:
    explicit Told(QAbstractItemModel& model) {
        connections_ << QObject::connect(&model, &QAbstractItemModel::dataChanged,
                                         [this](const QModelIndex& from, const QModelIndex& to) {
                                             for (int r = from.row(); r <= to.row(); ++r)
                                                 for (int c = from.column(); c <= to.column(); ++c)
                                                     cells_.insert({r, c});
                                         });
        const auto everything = [this] { all_ = true; };
        connections_ << QObject::connect(&model, &QAbstractItemModel::modelReset, everything)
                     << QObject::connect(&model, &QAbstractItemModel::layoutChanged, everything)
                     << QObject::connect(&model, &QAbstractItemModel::rowsMoved, everything);
    }
    // The model outlives the watch: it tells this one nothing once it is gone.
    ~Told() {
        for (const QMetaObject::Connection& connection : connections_)
            QObject::disconnect(connection);
    }
    Told(const Told&) = delete;
    Told& operator=(const Told&) = delete;
    bool of(int row, int column) const { return all_ || cells_.contains({row, column}); }

  private:
    QList<QMetaObject::Connection> connections_;
    std::set<std::pair<int, int>> cells_;
    bool all_ = false;
};

// Every cell's text, row by row.
std::vector<QStringList> cellsOf(const RowModel& model) {
    std::vector<QStringList> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c) cells << model.index(r, c).data().toString();
        rows.push_back(cells);
    }
    return rows;
}

// Rows that move change every cell they pass, and the table is told of each: the points and the
// bounds as well as the texts.
TEST_F(WindowTest, RowsThatMoveTellTheTableOfEveryCellTheyChange) {
    const struct {
        const char* name;
        bool bands;
        std::function<void(Document&)> move;
    } cases[] = {
        {"an answer moved down", false, [](Document& d) { d.moveAnswer(0, 0, 3); }},
        {"an answer moved up", false, [](Document& d) { d.moveAnswer(0, 4, 1); }},
        {"a band moved down", true, [](Document& d) { d.moveBand(0, 2); }},
        {"a band moved up", true, [](Document& d) { d.moveBand(2, 0); }},
    };
    MainWindow& w = openWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RowList* shown = openRows(w, copyOfExample("sleep.toml"), c.bands);
        ASSERT_TRUE(shown);
        RowModel& model = shown->model();
        const std::vector<QStringList> before = cellsOf(model);
        const Told told(model);
        c.move(w.document());
        const std::vector<QStringList> after = cellsOf(model);
        ASSERT_EQ(after.size(), before.size());
        std::set<int> changedColumns;
        for (int r = 0; r < model.rowCount(); ++r)
            for (int col = 0; col < model.columnCount(); ++col) {
                const auto i = static_cast<std::size_t>(r);
                if (after[i][col] == before[i][col]) continue;
                changedColumns.insert(col);
                EXPECT_TRUE(told.of(r, col))
                    << "row " << r + 1 << ", column " << col + 1 << " shows "
                    << after[i][col].toStdString() << " untold";
            }
        EXPECT_EQ(static_cast<int>(changedColumns.size()), model.columnCount())
            << "the move does not change every column, so it shows nothing of some";
        w.document().undoStack().setClean();
    }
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
