// The window on the screen it opens on: within the screen's free area, every column of the
// fields in view without scrolling sideways, its fields named for screen readers, and the
// arrangement a person made kept for the next window.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>

#include "tests/writer/windowfixtures.h"
#include "tools/writer/window/bandeditor.h"
#include "tools/writer/window/headerfields.h"
#include "tools/writer/window/previewpane.h"
#include "tools/writer/window/questioneditor.h"
#include "tools/writer/window/rowlist.h"

namespace writer::test {
namespace {

// Whether every column of a table is in view, none cut at the right.
void expectEveryColumnShows(const RowList& rows) {
    const QHeaderView& header = *rows.table().horizontalHeader();
    EXPECT_EQ(rows.table().horizontalScrollBar()->maximum(), 0);
    for (int c = 0; c < header.count(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_GT(header.sectionSize(c),
                  header.fontMetrics().horizontalAdvance(QStringLiteral("00")));
        EXPECT_LE(header.sectionViewportPosition(c) + header.sectionSize(c),
                  rows.table().viewport()->width());
    }
}

TEST_F(WindowTest, TheWindowFitsTheScreenWithEveryColumnInView) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    const QRect free = w.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(w.frameGeometry()))
        << "the screen's free area is " << free.width() << "x" << free.height();
    w.showQuestion(0);
    expectEveryColumnShows(w.questionEditor().answers());
    w.showResults();
    expectEveryColumnShows(w.bandEditor().bands());
}

TEST_F(WindowTest, TheArrangementIsKeptForTheNextWindow) {
    QList<int> sizes;
    QSize size;
    {
        MainWindow& w = openWindow();
        auto* split = w.findChild<QSplitter*>();
        ASSERT_TRUE(split);
        split->setSizes({150, 300, 300});
        sizes = split->sizes();
        for (QAction* a : w.findChildren<QAction*>())
            if (a->isCheckable() && a->text().contains(QStringLiteral("Preview")))
                a->setChecked(false);
        // As near this as the window's fields allow.
        w.resize(700, 500);
        size = w.size();
        closeWindow();
    }
    MainWindow& again = openWindow();
    EXPECT_EQ(again.size(), size);
    EXPECT_EQ(again.findChild<QSplitter*>()->sizes().front(), sizes.front());
    EXPECT_FALSE(again.preview().isVisibleTo(&again));
}

// A screen reader finds each cell by the name of its field.
TEST_F(WindowTest, EveryCellIsNamedForScreenReaders) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    w.showQuestion(0);
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(&w.questionEditor().answers().table());
    ASSERT_TRUE(table && table->tableInterface());
    QAccessibleInterface* points = table->tableInterface()->cellAt(2, 1);
    ASSERT_TRUE(points);
    EXPECT_EQ(points->text(QAccessible::Name), QStringLiteral("Answer 3 points"));
    EXPECT_EQ(points->text(QAccessible::Description), cellText(w.questionEditor().answers(), 2, 1));
    // The field a person types in has the same name.
    EXPECT_EQ(w.questionEditor().answers().field(2, 1)->accessibleName(),
              QStringLiteral("Answer 3 points"));
}

}  // namespace
}  // namespace writer::test

namespace writer::test {
namespace {

// Every object a person can act on, named: what a screen reader finds walking the window.
void collectUnnamed(QAccessibleInterface* at, QStringList& unnamed, int depth = 0) {
    if (!at || depth > 30) return;
    const QAccessible::State state = at->state();
    const bool acts = state.focusable || at->role() == QAccessible::PageTab ||
                      at->role() == QAccessible::PushButton || at->role() == QAccessible::ComboBox;
    if (acts && !state.invisible && at->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << QStringLiteral("%1 (role %2)")
                       .arg(at->object() ? at->object()->metaObject()->className() : "?")
                       .arg(at->role());
    for (int i = 0; i < at->childCount(); ++i) collectUnnamed(at->child(i), unnamed, depth + 1);
}

TEST_F(WindowTest, EverythingAPersonCanActOnIsNamed) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.header().codePageField());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Code page"));
    for (const bool results : {false, true}) {
        SCOPED_TRACE(results ? "results" : "questions");
        if (results)
            w.showResults();
        else
            w.showQuestion(0);
        QStringList unnamed;
        collectUnnamed(QAccessible::queryAccessibleInterface(&w), unnamed);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
    }
}

}  // namespace
}  // namespace writer::test

namespace writer::test {
namespace {

// A result text wraps in its row, which is as tall as its lines and no taller.
TEST_F(WindowTest, AResultTextRowIsAsTallAsItsLines) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    w.showResults();
    const FieldTable& table = w.bandEditor().bands().table();
    const int line = table.fontMetrics().lineSpacing();
    for (int r = 0; r < table.model()->rowCount(); ++r) {
        SCOPED_TRACE(r);
        const QString text = table.model()->index(r, 2).data().toString();
        const int lines = table.fontMetrics().horizontalAdvance(text) / table.columnWidth(2) + 1;
        EXPECT_GE(table.rowHeight(r), lines * line) << "column " << table.columnWidth(2);
        EXPECT_LE(table.rowHeight(r), (lines + 2) * line + 12) << "column " << table.columnWidth(2);
    }
}

}  // namespace
}  // namespace writer::test
