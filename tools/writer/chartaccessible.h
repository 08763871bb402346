#pragma once

namespace writer {

class OutcomeChart;

// How assistive technology reads the outcome chart: as a table with a row for each reachable
// total (the total, its answer sets, the bands it lies in), focused on the current bar's row.
// The words come from the chart's data; which bar is current is the chart's to keep.

// Has Qt offer the table for every outcome chart. Once a program is enough; more do no harm.
void installChartAccessible();

// Tells assistive technology that the current bar moved, when the chart has the focus.
void announceCurrentBar(OutcomeChart& chart);
// Tells it that every row may be new.
void announceChartReset(OutcomeChart& chart);

}  // namespace writer
