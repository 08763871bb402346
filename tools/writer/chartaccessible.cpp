/*
 * Exposes an OutcomeChart to Qt's accessibility layer as a read-only table, with a row for each
 * bar and the columns of kTableColumns. chartFactory, installed once, wraps each chart in a
 * ChartTable. The table makes a ChartCell for each child index when it is first asked for,
 * registers it with QAccessible and keeps its id, so later requests return the same cell. A
 * model-change event or the table's destruction deletes every kept cell. Each cell stores only its
 * row, column and a guarded pointer to the chart, and reads its text, rectangle and focus from the
 * chart on every call. announceCurrentBar and announceChartReset send the focus and model-reset
 * events that drive this.
 */
#include "tools/writer/chartaccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>

#include "tools/writer/outcomechart.h"

namespace writer {

namespace {

// Child index is row * kColumns + column throughout: with 3 columns, row 2 column 1 is child 7,
// and 7 / 3 = 2, 7 % 3 = 1 recovers it.
constexpr int kColumns = static_cast<int>(kTableColumns.size());

// Zero for a null chart or one without data, so every row check built on it fails instead of
// dereferencing.
int rowsOf(const OutcomeChart* chart) {
    return chart && chart->data() ? static_cast<int>(chart->data()->bars.size()) : 0;
}

// One cell of the chart's table. It keeps where it is, not what it says, and reads its words
// from the chart each time, so that a new analysis never leaves it saying an old number.
class ChartCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    ChartCell(OutcomeChart* chart, int row, int column)
        : chart_(chart), row_(row), column_(column) {}

    OutcomeChart* chart() const { return chart_; }
    // A cell whose row has since disappeared turns invalid instead of reading past the bars. Rows
    // are never negative, since child() rejects negative indices.
    bool isValid() const override { return row_ < rowsOf(chart_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The chart has no selection and no header cells: columnDescription names the columns.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    // Becomes null when the chart is destroyed, which makes rowsOf return 0 and so every accessor
    // below return an empty result.
    QPointer<OutcomeChart> chart_;
    int row_;
    int column_;
};

QWindow* ChartCell::window() const {
    return chart_ ? chart_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ChartCell::parent() const {
    return QAccessible::queryAccessibleInterface(chart_);
}

// The cell's name is what it holds; its description, the whole row, for a reader that says
// only the cell it lands on.
QString ChartCell::text(QAccessible::Text t) const {
    if (!isValid()) return {};
    // isValid has checked both the pointer and the row bound, so this index is in range.
    const ChartBar& bar = chart_->data()->bars[static_cast<size_t>(row_)];
    // column_ is below kColumns because child() forms it with index % kColumns, so it always names
    // one of the row's three entries.
    if (t == QAccessible::Name) return QString::fromStdString(tableRow(bar)[column_]);
    if (t == QAccessible::Description) return QString::fromStdString(barSentence(bar));
    return {};
}

QRect ChartCell::rect() const {
    if (!isValid()) return {};
    // barArea is in chart coordinates while accessibility wants screen ones, so only the corner is
    // mapped and the size kept.
    const QRect area = chart_->barArea(row_);
    return {chart_->mapToGlobal(area.topLeft()), area.size()};
}

QAccessible::State ChartCell::state() const {
    QAccessible::State state;
    state.invalid = !isValid();
    state.focusable = true;
    // Every cell of the current row reports focus, not only its first column.
    state.focused = isValid() && chart_->hasFocus() && chart_->currentBar() == row_;
    state.readOnly = true;
    return state;
}

void* ChartCell::interface_cast(QAccessible::InterfaceType t) {
    // Any other interface type gives null.
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                : nullptr;
}

// The chart as a table whose children are its cells, row by row. The cells are made when
// first asked for and kept in Qt's register until the rows change or the chart goes.
class ChartTable : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit ChartTable(OutcomeChart* chart) : QAccessibleWidget(chart, QAccessible::Table) {}
    // Deletes the registered cells so that none outlives its table.
    ~ChartTable() override { dropCells(); }

    void* interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override { return rowCount() * kColumns; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return rowsOf(chart()); }
    void modelChange(QAccessibleTableModelChangeEvent*) override { dropCells(); }

    // Nothing in the chart can be selected; the current bar is its focus.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

  private:
    OutcomeChart* chart() const { return static_cast<OutcomeChart*>(widget()); }
    void dropCells();

    // Mutable because the const child() fills it. Ids rather than pointers: the register owns the
    // cells, and accessibleInterface(id) gives them back.
    mutable std::map<int, QAccessible::Id> cells_;  // by child index
};

void* ChartTable::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface* ChartTable::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto kept = cells_.find(index); kept != cells_.end())
        return QAccessible::accessibleInterface(kept->second);
    // Ownership passes to Qt's register; the kept id makes later calls for this index return this
    // same object.
    auto* cell = new ChartCell(chart(), index / kColumns, index % kColumns);
    cells_[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

int ChartTable::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const ChartCell*>(child);
    // Cells of another chart, or cells whose row is gone, are not children of this table.
    if (!cell || cell->chart() != chart() || !cell->isValid()) return -1;
    return cell->rowIndex() * kColumns + cell->columnIndex();
}

QAccessibleInterface* ChartTable::cellAt(int row, int column) const {
    if (column < 0 || column >= kColumns) return nullptr;
    // The row range is left to child(). The column check stops a column overflow from wrapping
    // into the next row: row 0 column 3 would otherwise be child 3, which is row 1 column 0.
    return child(row * kColumns + column);
}

QAccessibleInterface* ChartTable::focusChild() const {
    // Focus lands on the first column of the current bar's row.
    return rowCount() > 0 ? cellAt(chart()->currentBar(), 0) : nullptr;
}

QAccessibleInterface* ChartTable::childAt(int x, int y) const {
    // x and y arrive in screen coordinates, but barUnder takes chart coordinates; a negative
    // result means no bar is there.
    const int bar = chart()->barUnder(chart()->mapFromGlobal(QPoint(x, y)));
    return bar >= 0 ? cellAt(bar, 0) : nullptr;
}

QString ChartTable::columnDescription(int column) const {
    return column >= 0 && column < kColumns ? QString::fromUtf8(kTableColumns[column]) : QString();
}

void ChartTable::dropCells() {
    // After this, child() builds fresh cells on demand, so changed rows never keep old ones.
    for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

// Returns null for any object that is not an OutcomeChart.
QAccessibleInterface* chartFactory(const QString&, QObject* object) {
    auto* chart = qobject_cast<OutcomeChart*>(object);
    return chart ? new ChartTable(chart) : nullptr;
}

}  // namespace

void installChartAccessible() {
    // A function-local static is initialised once, so only the first call installs the factory.
    static const bool installed = (QAccessible::installFactory(chartFactory), true);
    (void)installed;
}

void announceCurrentBar(OutcomeChart& chart) {
    // Nothing is announced while the chart lacks focus or has no bars.
    if (!chart.hasFocus() || rowsOf(&chart) == 0) return;
    QAccessibleEvent event(&chart, QAccessible::Focus);
    // The current row's first cell, the same one focusChild returns.
    event.setChild(chart.currentBar() * kColumns);
    QAccessible::updateAccessibility(&event);
}

void announceChartReset(OutcomeChart& chart) {
    // Qt passes a table model change to ChartTable::modelChange, which drops every kept cell.
    QAccessibleTableModelChangeEvent event(&chart, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

}  // namespace writer
