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
#include "tools/writer/papercontent.h"
#include "tools/writer/window/bandeditor.h"
#include "tools/writer/window/headerfields.h"
#include "tools/writer/window/paperdialog.h"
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

// The window's frame within the free area of the screen it is on.
void expectWithinItsScreen(const MainWindow& w) {
    const QRect free = w.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(w.frameGeometry()))
        << "the window's frame " << w.frameGeometry().width() << "x" << w.frameGeometry().height()
        << " at " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " on a free area of "
        << free.width() << "x" << free.height();
}

// Fresh or with an arrangement kept from a larger screen (a laptop off its monitor), a window
// opens within the screen it opens on; where the kept arrangement fits, it is kept. The tests
// also run on screens of 1024 x 768 and 1920 x 1200 (tests/writer/screens).
TEST_F(WindowTest, TheWindowFitsTheScreenItOpensOnEveryTime) {
    const QSize kept(1240, 820);
    {
        MainWindow& w = openWindow();
        SCOPED_TRACE("a fresh start");
        expectWithinItsScreen(w);
        // As the window was on a larger screen.
        w.setGeometry(QRect(QPoint(60, 40), kept));
        closeWindow();
    }
    SCOPED_TRACE("an arrangement kept from a larger screen");
    MainWindow& again = openWindow();
    expectWithinItsScreen(again);
    const QRect free = again.screen()->availableGeometry();
    if (free.width() >= 1400 && free.height() >= 1000) {
        EXPECT_EQ(again.size(), kept);
    }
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

// Every object a person can act on, named: what a screen reader finds walking the window. A
// splitter's handle is dragged, so it is one of them. A box is named for what it is for, not by
// its choice, which is its value and, for a reader on Linux, its text.
void collectUnnamed(QAccessibleInterface* at, QStringList& unnamed, int depth = 0) {
    if (!at || depth > 30) return;
    const QAccessible::State state = at->state();
    const QAccessible::Role role = at->role();
    const bool acts = state.focusable || role == QAccessible::PageTab ||
                      role == QAccessible::PushButton || role == QAccessible::ComboBox ||
                      role == QAccessible::Grip;
    const QString what = QStringLiteral("%1 \"%2\" (role %3)")
                             .arg(at->object() ? at->object()->metaObject()->className() : "?")
                             .arg(at->text(QAccessible::Name))
                             .arg(role);
    if (acts && !state.invisible && at->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << what;
    if (const auto* box = qobject_cast<const QComboBox*>(at->object()); box && !state.invisible) {
        QAccessibleTextInterface* text = at->textInterface();
        if (at->text(QAccessible::Name) == box->currentText() ||
            at->text(QAccessible::Value) != box->currentText() || !text ||
            text->text(0, text->characterCount()) != box->currentText())
            unnamed << what + QStringLiteral(" with the value \"%1\"")
                                  .arg(at->text(QAccessible::Value));
    }
    for (int i = 0; i < at->childCount(); ++i) collectUnnamed(at->child(i), unnamed, depth + 1);
}

TEST_F(WindowTest, EverythingAPersonCanActOnIsNamed) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.header().codePageField());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Code page"));
    onEachPage(w, [&w] {
        QStringList unnamed;
        collectUnnamed(QAccessible::queryAccessibleInterface(&w), unnamed);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
    });
    SCOPED_TRACE("the paper dialog");
    PaperDialog paper(paperContent(w.document().questionnaire(), w.document().draft().codePage),
                      PaperPurpose::pdf, QStringLiteral("sleep"), &w);
    paper.show();
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(&paper), unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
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
