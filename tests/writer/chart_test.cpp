// The outcome chart: its numbers are the analysis snr check prints, and its picture shows each
// highlight where the layout says it is, and nothing of the kind where there is none. A screen
// reader finds the same numbers in its table, the keys move its current bar, and a label too
// long for its room is shortened with an ellipsis and kept whole in its tooltip.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QToolTip>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/testdata.h"
#include "tools/snr/check.h"
#include "tools/snr/commands.h"
#include "tools/snr/inputs.h"
#include "tools/writer/chartlayout.h"
#include "tools/writer/chartpainter.h"
#include "tools/writer/outcomechart.h"

namespace {

using nlohmann::json;
using writer::ChartData;
using writer::OutcomeChart;

snr::Analysis analysisOf(const std::string& file) {
    std::istringstream none;
    const snr::Findings found = snr::examine(snr::loadInput(file, none, 0));
    EXPECT_TRUE(found.analysis) << file;
    return found.analysis.value_or(snr::Analysis{});
}

json checkJson(const std::string& file) {
    const char* argv[] = {"snr", "check", "--json", file.c_str()};
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in;
    snr::runSnr(4, argv, out, err, in);
    return json::parse(out.str())["analysis"];
}

void expectSameNumbers(const ChartData& data, const json& a) {
    EXPECT_EQ(data.combinations, a["combinations"].get<std::uint64_t>());
    ASSERT_EQ(data.bars.size(), a["totals"].size());
    for (size_t i = 0; i < data.bars.size(); ++i) {
        EXPECT_EQ(data.bars[i].total, a["totals"][i]["total"].get<int>());
        EXPECT_EQ(data.bars[i].combinations, a["totals"][i]["combinations"].get<std::uint64_t>());
    }
    ASSERT_EQ(data.bands.size(), a["bands"].size());
    std::vector<int> unreached;
    for (size_t b = 0; b < data.bands.size(); ++b) {
        const json& band = a["bands"][b];
        EXPECT_EQ(data.bands[b].number, band["band"].get<int>());
        EXPECT_EQ(data.bands[b].low, band["low"].get<double>());
        EXPECT_EQ(data.bands[b].high, band["high"].get<double>());
        EXPECT_EQ(data.bands[b].combinations, band["combinations"].get<std::uint64_t>());
        if (band["combinations"] == 0) unreached.push_back(band["band"].get<int>());
    }
    EXPECT_EQ(data.unreached, unreached);
    EXPECT_EQ(data.uncovered, a["uncovered"].get<std::vector<int>>());
    ASSERT_EQ(data.overlaps.size(), a["overlaps"].size());
    for (size_t i = 0; i < data.overlaps.size(); ++i) {
        const json& o = a["overlaps"][i];
        EXPECT_EQ(data.overlaps[i].first, o["bands"][0].get<int>());
        EXPECT_EQ(data.overlaps[i].second, o["bands"][1].get<int>());
        EXPECT_EQ(data.overlaps[i].totals, o["totals"].get<std::vector<int>>());
    }
}

QAccessibleInterface* accessibleOf(OutcomeChart& chart) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&chart);
    EXPECT_TRUE(table && table->tableInterface());
    return table;
}

QString cellText(QAccessibleInterface* table, int row, int column) {
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
}

// The band column names the bands snr check gives that contain the total: "no band", "band N",
// or "bands" and their numbers.
void expectBandWords(const QString& words, const json& a, int total) {
    std::vector<int> want;
    for (const json& band : a["bands"])
        if (band["low"].get<double>() <= total && total <= band["high"].get<double>())
            want.push_back(band["band"].get<int>());
    std::vector<int> said;
    for (const auto& match : QRegularExpression(QStringLiteral("\\d+")).globalMatch(words))
        said.push_back(match.captured().toInt());
    EXPECT_EQ(said, want) << qPrintable(words);
    const char* start = want.empty() ? "no band" : want.size() == 1 ? "band " : "bands ";
    EXPECT_TRUE(words.startsWith(QString::fromUtf8(start))) << qPrintable(words);
}

// Row by row, the table holds each reachable total, its answer sets grouped by thousands as a
// screen reader says them, and its bands.
void expectTableOfNumbers(OutcomeChart& chart, const json& a) {
    QAccessibleInterface* table = accessibleOf(chart);
    ASSERT_TRUE(table && table->tableInterface());
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), u"Outcome chart");
    const QStringList columns{"Total", "Answer sets", "Band"};
    ASSERT_EQ(table->tableInterface()->columnCount(), columns.size());
    for (int c = 0; c < columns.size(); ++c)
        EXPECT_EQ(table->tableInterface()->columnDescription(c), columns[c]);
    ASSERT_EQ(table->tableInterface()->rowCount(), static_cast<int>(a["totals"].size()));
    EXPECT_EQ(table->childCount(), 3 * static_cast<int>(a["totals"].size()));
    const QRegularExpression thousands(QStringLiteral("^\\d{1,3}(,\\d{3})*$"));
    for (int r = 0; r < table->tableInterface()->rowCount(); ++r) {
        const json& total = a["totals"][r];
        EXPECT_EQ(cellText(table, r, 0), QString::number(total["total"].get<int>()));
        const QString count = cellText(table, r, 1);
        EXPECT_TRUE(thousands.match(count).hasMatch()) << qPrintable(count);
        EXPECT_EQ(QString(count).remove(u',').toULongLong(),
                  total["combinations"].get<std::uint64_t>());
        expectBandWords(cellText(table, r, 2), a, total["total"].get<int>());
        QAccessibleInterface* cell = table->tableInterface()->cellAt(r, 2);
        EXPECT_EQ(table->indexOfChild(cell), 3 * r + 2);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
    }
}

// The chart drawn by the widget at a given size and written to a PNG, read back, with the
// layout it was drawn with.
struct Drawn {
    QImage image;
    writer::ChartLayout layout;
};

Drawn draw(OutcomeChart& chart, const quillane::test::TempFolder& folder) {
    chart.resize(720, 420);
    const QString path = QString::fromStdString(folder.path("chart.png").string());
    const auto saved = chart.savePicture(path);
    EXPECT_TRUE(saved.ok()) << qPrintable(saved.error);
    QImage image(path);
    EXPECT_EQ(image.size(), chart.size() * chart.devicePixelRatioF());
    image.setDevicePixelRatio(chart.devicePixelRatioF());
    return {image, writer::layoutChart(*chart.data(), chart.size(), QFontMetricsF(chart.font()))};
}

// How many pixels of a logical rectangle of the picture pass a test.
int count(const QImage& image, const QRectF& area, const std::function<bool(QColor)>& test) {
    const qreal r = image.devicePixelRatio();
    const QRect pixels = QRectF(area.topLeft() * r, area.size() * r).toRect() & image.rect();
    int n = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) n += test(image.pixelColor(x, y));
    return n;
}

bool red(QColor c) {
    return c.red() > 150 && c.green() < 110 && c.blue() < 110;
}
bool dark(QColor c) {
    return c.lightness() < 110;
}
bool near(QColor c, QColor want) {
    return std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
               std::abs(c.blue() - want.blue()) <
           30;
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Every reachable total is red under the axis exactly when no band covers it.
void expectUncoveredMarked(const Drawn& d, const ChartData& data) {
    for (const writer::ChartBar& bar : data.bars) {
        const QRectF strip = writer::columnRect(d.layout, bar.total, bar.total, d.layout.underAxis)
                                 .adjusted(1, 1, -1, -1);
        EXPECT_EQ(count(d.image, strip, red) > 0, contains(data.uncovered, bar.total))
            << "total " << bar.total;
    }
}

// Above each bar the plot is hatched exactly where two bands share the total.
void expectOverlapsHatched(const Drawn& d, const ChartData& data) {
    std::vector<int> shared;
    for (const writer::ChartOverlap& o : data.overlaps)
        shared.insert(shared.end(), o.totals.begin(), o.totals.end());
    for (const writer::ChartBar& bar : data.bars) {
        QRectF above = writer::barRect(d.layout, bar);
        above.setBottom(above.top() - 2);
        above.setTop(d.layout.plot.top() + 1);
        if (above.height() < 4) continue;
        EXPECT_EQ(count(d.image, above, dark) > 0, contains(shared, bar.total))
            << "total " << bar.total;
    }
}

// A band no total reaches is an outline with nothing inside; the others are filled, though
// where they share totals with another band a hatch covers part of the colour.
void expectUnreachedOutlined(const Drawn& d, const ChartData& data) {
    for (size_t b = 0; b < data.bands.size(); ++b) {
        const writer::BandPlace& place = d.layout.bands[b];
        const QColor colour = writer::bandColour(data.bands[b].colour);
        // Inside the outline; a label written there is in the text's colour, or for a filled
        // band on a patch of the band's own.
        const QRectF inside = place.range.adjusted(4, 4, -4, -4);
        const int filled = count(d.image, inside, [&](QColor c) { return near(c, colour); });
        const int area = count(d.image, inside, [](QColor) { return true; });
        const bool unreached = contains(data.unreached, data.bands[b].number);
        if (unreached)
            EXPECT_EQ(filled, 0) << "band " << data.bands[b].number;
        else
            EXPECT_GT(filled, area / 4) << "band " << data.bands[b].number;
    }
}

// The numbers of the chart and of its table.
TEST(OutcomeChart, NumbersAreWhatCheckPrintsForEveryExample) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLANE_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".toml") continue;
        ++examples;
        const std::string file = entry.path().string();
        SCOPED_TRACE(file);
        OutcomeChart chart;
        chart.setAnalysis(analysisOf(file));
        ASSERT_TRUE(chart.data());
        ASSERT_FALSE(chart.data()->bars.empty());
        const json check = checkJson(file);
        expectSameNumbers(*chart.data(), check);
        expectTableOfNumbers(chart, check);
    }
    EXPECT_GE(examples, 5);
}

struct Highlight {
    const char* name;
    std::vector<std::string> bands;
    std::vector<int> uncovered;
    std::vector<int> unreached;
    std::vector<std::vector<int>> overlaps;            // band, band, then the totals they share
    const char* said;                                  // part of the accessible description
    std::vector<std::pair<int, const char*>> inBands;  // a total, and the bands it is said in
};

void PrintTo(const Highlight& row, std::ostream* out) {
    *out << row.name;
}

// Each question has answers worth 0 and 1, so the totals run from 0 to 11.
const Highlight kHighlights[] = {
    {"TotalsNoBandCovers",
     {"   0   5Low", "   6   8Middle"},
     {9, 10, 11},
     {},
     {},
     "Totals 9 to 11 match no band.",
     {{5, "band 1"}, {6, "band 2"}, {9, "no band"}}},
    {"BandNoTotalReaches",
     {"   0  11All", "  13  15Beyond"},
     {},
     {2},
     {},
     "Band 2 covers 13 to 15, which no total reaches.",
     {{0, "band 1"}, {11, "band 1"}}},
    {"BandsSharingTotals",
     {"   0   6Low", "   5  11High"},
     {},
     {},
     {{1, 2, 5, 6}},
     "Bands 1 and 2 both match totals 5 to 6.",
     {{4, "band 1"}, {5, "bands 1 and 2"}, {7, "band 2"}}},
    {"AllAtOnce",
     {"   2   6Low", "   4   7Mid", "  13  14Beyond"},
     {0, 1, 8, 9, 10, 11},
     {3},
     {{1, 2, 4, 5, 6}},
     "Totals 0 to 1, 8 to 11 match no band.",
     {{1, "no band"}, {2, "band 1"}, {4, "bands 1 and 2"}, {7, "band 2"}}},
};

class Highlights : public testing::TestWithParam<Highlight> {};

TEST_P(Highlights, AreInTheNumbersAndInThePicture) {
    const Highlight& row = GetParam();
    OutcomeChart chart;
    chart.setAnalysis(
        snr::analyse(quillane::test::uniformQuestionnaire({"no", "yes"}, "0001", row.bands)));
    ASSERT_TRUE(chart.data());
    const ChartData& data = *chart.data();
    EXPECT_EQ(data.uncovered, row.uncovered);
    EXPECT_EQ(data.unreached, row.unreached);
    std::vector<std::vector<int>> overlaps;
    for (const writer::ChartOverlap& o : data.overlaps) {
        overlaps.push_back({o.first, o.second});
        overlaps.back().insert(overlaps.back().end(), o.totals.begin(), o.totals.end());
    }
    EXPECT_EQ(overlaps, row.overlaps);
    EXPECT_TRUE(data.logScale);  // 462 answer sets reach 5, one reaches 0
    EXPECT_NE(chart.accessibleDescription().indexOf(QString::fromUtf8(row.said)), -1)
        << qPrintable(chart.accessibleDescription());

    const quillane::test::TempFolder folder;
    const Drawn drawn = draw(chart, folder);
    expectUncoveredMarked(drawn, data);
    expectOverlapsHatched(drawn, data);
    expectUnreachedOutlined(drawn, data);

    // The table and the bar's tooltip say which bands a total is in.
    QAccessibleInterface* table = accessibleOf(chart);
    for (const auto& [total, bands] : row.inBands) {
        SCOPED_TRACE("total " + std::to_string(total));
        const auto bar = std::find_if(data.bars.begin(), data.bars.end(),
                                      [&](const writer::ChartBar& b) { return b.total == total; });
        ASSERT_NE(bar, data.bars.end());
        EXPECT_EQ(cellText(table, static_cast<int>(bar - data.bars.begin()), 2), bands);
        const QString tip = chart.toolTipAt(writer::barRect(drawn.layout, *bar).center().toPoint());
        EXPECT_TRUE(tip.startsWith(QStringLiteral("Total %1: ").arg(total))) << qPrintable(tip);
        EXPECT_TRUE(tip.endsWith(QString::fromUtf8(bands))) << qPrintable(tip);
    }
}

INSTANTIATE_TEST_SUITE_P(OutcomeChart, Highlights, testing::ValuesIn(kHighlights),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(OutcomeChart, ExamplesDrawNoHighlightTheyDoNotHave) {
    const quillane::test::TempFolder folder;
    for (const char* name : {"sleep.toml", "long.toml", "workrest.toml"}) {
        SCOPED_TRACE(name);
        OutcomeChart chart;
        chart.setAnalysis(analysisOf(std::string(QUILLANE_EXAMPLES_DIR) + "/" + name));
        const Drawn drawn = draw(chart, folder);
        expectUncoveredMarked(drawn, *chart.data());
        expectOverlapsHatched(drawn, *chart.data());
        expectUnreachedOutlined(drawn, *chart.data());
    }
}

// From the smallest size the chart asks for to a large window, the axis labels keep apart, the
// bands in one lane do not run into each other and everything stays inside the widget.
TEST(OutcomeChart, LabelsKeepApartAtEverySize) {
    OutcomeChart chart;
    const QFontMetricsF metrics(chart.font());
    const auto analyses = {
        analysisOf(std::string(QUILLANE_EXAMPLES_DIR) + "/long.toml"),
        snr::analyse(quillane::test::uniformQuestionnaire(
            {"no", "yes"}, "0001", {"   2   6Low", "   4   7Mid", "  13  14Beyond"})),
    };
    for (const snr::Analysis& analysis : analyses) {
        const ChartData data = writer::chartData(analysis);
        const QSize least = writer::minimumChartSize(data, metrics).toSize();
        for (const QSize size : {least, QSize(720, 420), QSize(1600, 900)}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
            const writer::ChartLayout l = writer::layoutChart(data, size, metrics);
            EXPECT_GT(l.plot.height(), 4 * metrics.height());
            for (size_t i = 1; i < l.xTicks.size(); ++i) {
                const double room = l.xTicks[i].at - l.xTicks[i - 1].at;
                EXPECT_GT(room, (metrics.horizontalAdvance(l.xTicks[i].label) +
                                 metrics.horizontalAdvance(l.xTicks[i - 1].label)) /
                                    2);
            }
            for (size_t i = 1; i < l.yTicks.size(); ++i)
                EXPECT_GE(l.yTicks[i - 1].at - l.yTicks[i].at, metrics.height());
            for (const writer::BandPlace& a : l.bands) {
                EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(a.range.united(a.label)));
                for (const writer::BandPlace& b : l.bands) {
                    if (&a != &b && a.lane == b.lane) {
                        EXPECT_FALSE(a.label.intersects(b.label)) << qPrintable(a.text);
                    }
                }
            }
        }
    }
}

// The focus events assistive technology is told of, while a test listens.
std::vector<std::pair<QObject*, int>> focusEvents;

void recordFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus)
        focusEvents.emplace_back(event->object(), event->child());
}

// Listens to what the chart tells assistive technology, as a screen reader would, until it goes.
class ScreenReader {
  public:
    ScreenReader()
        : handler_(QAccessible::installUpdateHandler(recordFocus)),
          active_(QAccessible::isActive()) {
        focusEvents.clear();
        QAccessible::setActive(true);
    }
    ~ScreenReader() {
        QAccessible::setActive(active_);
        QAccessible::installUpdateHandler(handler_);
    }

  private:
    QAccessible::UpdateHandler handler_;
    bool active_;
};

void press(QWidget& widget, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &down);
}

struct Step {
    const char* name;
    int key;
    int bar;  // the current bar after the key, from 0; from the end when negative
};

const Step kSteps[] = {
    {"Right", Qt::Key_Right, 1},
    {"Right again", Qt::Key_Right, 2},
    {"Left", Qt::Key_Left, 1},
    {"End", Qt::Key_End, -1},
    {"Right at the end", Qt::Key_Right, -1},
    {"Left from the end", Qt::Key_Left, -2},
    {"Home", Qt::Key_Home, 0},
    {"Left at the start", Qt::Key_Left, 0},
};

// A chart of the sample's 23 totals that has the keyboard's focus.
class FocusedChart : public testing::Test {
  protected:
    void SetUp() override {
        chart.setAnalysis(snr::analyse(quillane::test::sampleQuestionnaire()));
        chart.resize(720, 420);
        chart.show();
        QApplication::setActiveWindow(&chart);
        chart.setFocus();
        ASSERT_TRUE(chart.hasFocus());
        bars = static_cast<int>(chart.data()->bars.size());
        ASSERT_GT(bars, 3);
        ASSERT_EQ(chart.currentBar(), 0);
    }
    int wanted(const Step& step) const { return step.bar < 0 ? bars + step.bar : step.bar; }

    OutcomeChart chart;
    int bars = 0;
};

// The arrows, Home and End move the current bar and stop at either end; the table's focus is the
// current bar's row, and the bar is outlined.
TEST_F(FocusedChart, KeysMoveTheCurrentBarAndTheAccessibleFocusFollows) {
    QAccessibleInterface* table = accessibleOf(chart);
    const QColor outline = chart.palette().color(QPalette::Highlight);
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        const int want = wanted(step);
        press(chart, step.key);
        EXPECT_EQ(chart.currentBar(), want);
        QAccessibleInterface* focus = table->focusChild();
        ASSERT_TRUE(focus && focus->tableCellInterface());
        EXPECT_EQ(focus->tableCellInterface()->rowIndex(), want);
        EXPECT_EQ(focus->text(QAccessible::Name), QString::number(chart.data()->bars[want].total));
        EXPECT_TRUE(focus->state().focused);

        const QImage picture = chart.picture();
        const auto outlined = [&](int bar) {
            return count(picture, chart.barArea(bar).adjusted(-2, -2, 2, 2),
                         [&](QColor c) { return near(c, outline); });
        };
        EXPECT_GT(outlined(want), 0);
        EXPECT_EQ(outlined(want < bars / 2 ? bars - 1 : 0), 0);
    }
}

// Each move is told to assistive technology as the focus going to the current bar's cell. Qt
// tells it nothing without a bridge to a screen reader's bus, which the offscreen platform lacks:
// the tests run this under tests/support/with-accessibility-bus, which starts one and says so in
// QUILLANE_ACCESSIBILITY_BUS; a bus that then does not answer fails the test.
TEST_F(FocusedChart, EachMoveIsToldToAssistiveTechnology) {
    const bool busStarted = qEnvironmentVariableIsSet("QUILLANE_ACCESSIBILITY_BUS");
    if (!busStarted && QGuiApplication::platformName() == u"offscreen")
        GTEST_SKIP() << "no accessibility bridge: run under tests/support/with-accessibility-bus";
    const ScreenReader reader;
    // The bridge finds the screen reader's bus in the background.
    for (QDeadlineTimer wait(10000); !QAccessible::isActive() && !wait.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!busStarted && !QAccessible::isActive()) GTEST_SKIP() << "no screen reader's bus";
    ASSERT_TRUE(QAccessible::isActive()) << "the accessibility bus started for the test is not "
                                            "there, or Qt's bridge did not find it";
    QAccessibleInterface* table = accessibleOf(chart);
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        press(chart, step.key);
        ASSERT_FALSE(focusEvents.empty());
        EXPECT_EQ(focusEvents.back(), (std::pair<QObject*, int>(&chart, 3 * wanted(step))));
        EXPECT_EQ(table->indexOfChild(table->focusChild()), 3 * wanted(step));
    }
}

struct LabelRoom {
    const char* name;
    std::vector<std::string> bands;
    QSize size;
    bool shortened;  // whether some label cannot be shown whole
};

// Each label is shown whole, or as much of it as fits followed by an ellipsis; never cut without
// one. The tooltip over a band's range and over its label holds the whole of it.
TEST(OutcomeChart, LabelsTooLongForTheirRoomEndInAnEllipsisAndTheTooltipHoldsThemWhole) {
    const LabelRoom rows[] = {
        {"RoomForEveryLabel", {"   0   5Low", "   6  11High"}, {1600, 900}, false},
        {"RangesNarrowerThanTheirLabelsInALowChart",
         {"   0   5Low", "   6  11High"},
         {300, 120},
         true},
        // A chart with the height shows them whole, in lanes of their own.
        {"RangesNarrowerThanTheirLabelsInATallChart",
         {"   0   5Low", "   6  11High"},
         {300, 400},
         false},
        // Its lane is free beside the range: the label takes that room rather than being cut.
        {"RoomInTheLaneBesideTheRange", {"   0   2Low", "   8  11High"}, {330, 400}, false},
        {"ARangeNarrowerThanItsNameHasItBeside",
         {"   0   0None", "   1  10Some", "  11  11All"},
         {330, 400},
         false},
        {"NoRoomBesideEither", {"   0   0None", "   1  10Some", "  11  11All"}, {150, 400}, true},
        {"ABandNoTotalReaches", {"   0  11All", "  13  13Beyond"}, {330, 400}, false},
        {"ABandNoTotalReachesWithoutRoom", {"   0  11All", "  13  13Beyond"}, {200, 400}, true},
    };
    for (const LabelRoom& row : rows) {
        SCOPED_TRACE(row.name);
        OutcomeChart chart;
        chart.setAnalysis(
            snr::analyse(quillane::test::uniformQuestionnaire({"no", "yes"}, "0001", row.bands)));
        // The rooms are given for a font whose average letter is 6.92 pixels wide (Linux's
        // default here) and grow with a wider one (Windows' here is 12), so that the same
        // labels fit or do not.
        const double scale = QFontMetricsF(chart.font()).averageCharWidth() / 6.921875;
        chart.resize((QSizeF(row.size) * scale).toSize());
        const writer::ChartLayout l =
            writer::layoutChart(*chart.data(), chart.size(), QFontMetricsF(chart.font()));
        int shortened = 0;
        for (const writer::BandPlace& band : l.bands) {
            SCOPED_TRACE(band.full.toStdString());
            EXPECT_TRUE(band.full.startsWith(u"band ")) << qPrintable(band.full);
            if (band.text != band.full) {
                ++shortened;
                ASSERT_TRUE(band.text.endsWith(u'\u2026')) << qPrintable(band.text);
                EXPECT_TRUE(band.full.startsWith(band.text.chopped(1).trimmed()))
                    << qPrintable(band.text);
            }
            EXPECT_EQ(chart.toolTipAt(band.label.center().toPoint()), band.full);
            EXPECT_EQ(chart.toolTipAt(band.range.center().toPoint()), band.full);
        }
        EXPECT_EQ(shortened > 0, row.shortened);
    }
}

// What the pointer rests on is shown in a tooltip; where there is nothing to name, none shows.
TEST(OutcomeChart, TooltipShowsWhatIsUnderThePointer) {
    OutcomeChart chart;
    chart.setAnalysis(snr::analyse(quillane::test::sampleQuestionnaire()));
    chart.resize(720, 420);
    chart.show();
    const writer::ChartLayout l =
        writer::layoutChart(*chart.data(), chart.size(), QFontMetricsF(chart.font()));
    const writer::ChartBar& bar = chart.data()->bars.front();
    const struct {
        const char* name;
        QPoint at;
        QString shown;
    } rows[] = {
        {"the heading", l.heading.center().toPoint(), QString()},
        {"a bar", writer::barRect(l, bar).center().toPoint(),
         QStringLiteral("Total %1: 1 answer set, band 1").arg(bar.total)},
        {"a band", l.bands[1].range.center().toPoint(), l.bands[1].full},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QHelpEvent help(QEvent::ToolTip, row.at, chart.mapToGlobal(row.at));
        QApplication::sendEvent(&chart, &help);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), row.shown);
    }
}

struct Empty {
    const char* name;
    std::optional<snr::Analysis> analysis;
    QString reason;  // given by the caller
    const char* said;
};

TEST(OutcomeChart, SaysWhyThereIsNothingToDraw) {
    quillane::Questionnaire unanswerable =
        quillane::test::uniformQuestionnaire({"no", "yes"}, "0001", {"   0  11All"});
    unanswerable.ans[6].clear();
    const Empty rows[] = {
        {"unreadable", std::nullopt, {}, "cannot be read"},
        {"unreadable, with the caller's reason", std::nullopt,
         QStringLiteral("Line 4: a band needs a high bound."),
         "Line 4: a band needs a high bound."},
        {"a question without a choosable answer",
         snr::analyse(unanswerable),
         {},
         "no answer a respondent can choose"},
    };
    const quillane::test::TempFolder folder;
    for (const Empty& row : rows) {
        SCOPED_TRACE(row.name);
        OutcomeChart chart;
        chart.setAnalysis(snr::analyse(quillane::test::sampleQuestionnaire()));
        chart.setAnalysis(row.analysis, row.reason);
        EXPECT_NE(chart.emptyReason().indexOf(QString::fromUtf8(row.said)), -1)
            << qPrintable(chart.emptyReason());
        EXPECT_EQ(chart.accessibleDescription(), chart.emptyReason());
        // The sentence is drawn, and nothing else is: no bar, no band.
        const QImage picture = chart.picture();
        const QColor text = chart.palette().color(QPalette::Text);
        EXPECT_GT(count(picture, picture.rect(), [&](QColor c) { return near(c, text); }), 0);
        for (int colour = 0; colour < 3; ++colour)
            EXPECT_EQ(count(picture, picture.rect(),
                            [&](QColor c) { return near(c, writer::bandColour(colour)); }),
                      0);
    }
}

TEST(OutcomeChart, SavingWhereNoFileCanBeWrittenSaysWhereAndWhy) {
    const quillane::test::TempFolder folder;
    OutcomeChart chart;
    chart.setAnalysis(snr::analyse(quillane::test::sampleQuestionnaire()));
    const QString path = QString::fromStdString(folder.path("missing/chart.png").string());
    const auto saved = chart.savePicture(path);
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error.startsWith(path + u':')) << qPrintable(saved.error);
    EXPECT_NE(saved.error.indexOf(u"cannot write"), -1) << qPrintable(saved.error);
    EXPECT_FALSE(std::filesystem::exists(folder.path("missing")));
}

TEST(OutcomeChart, IsNamedForAssistiveTechnology) {
    OutcomeChart chart;
    chart.setAnalysis(snr::analyse(quillane::test::sampleQuestionnaire()));
    EXPECT_EQ(chart.accessibleName(), u"Outcome chart");
    // Eleven questions of 1, 2 or 3 points: 3^11 answer sets, the counts of each total those of
    // (1 + x + x^2)^11, worked out apart from the analysis (from 1 set reaching 11 to 25653
    // reaching 22).
    EXPECT_EQ(chart.accessibleDescription().toStdString(),
              "Totals 11 to 33 reachable, from 177,147 answer sets, counts on a log scale. "
              "Band 1 covers 11 to 17 (4.8% of answer sets). Band 2 covers 18 to 26 (90.5% of "
              "answer sets). Band 3 covers 27 to 33 (4.8% of answer sets).");
}

}  // namespace
