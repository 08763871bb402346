// The outcome chart: its numbers are the analysis snr check prints, and its picture shows each
// highlight where the layout says it is, and nothing of the kind where there is none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "chartlayout.h"
#include "chartpainter.h"
#include "check.h"
#include "commands.h"
#include "inputs.h"
#include "outcomechart.h"
#include "testdata.h"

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

TEST(OutcomeChart, NumbersAreWhatCheckPrintsForEveryExample) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLANE_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".toml") continue;
        ++examples;
        const std::string file = entry.path().string();
        SCOPED_TRACE(file);
        const ChartData data = writer::chartData(analysisOf(file));
        ASSERT_FALSE(data.bars.empty());
        expectSameNumbers(data, checkJson(file));
    }
    EXPECT_GE(examples, 5);
}

struct Highlight {
    const char* name;
    std::vector<std::string> bands;
    std::vector<int> uncovered;
    std::vector<int> unreached;
    std::vector<std::vector<int>> overlaps;  // band, band, then the totals they share
    const char* said;                        // part of the accessible description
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
     "Totals 9 to 11 match no band."},
    {"BandNoTotalReaches",
     {"   0  11All", "  13  15Beyond"},
     {},
     {2},
     {},
     "Band 2 covers 13 to 15, which no total reaches."},
    {"BandsSharingTotals",
     {"   0   6Low", "   5  11High"},
     {},
     {},
     {{1, 2, 5, 6}},
     "Bands 1 and 2 both match totals 5 to 6."},
    {"AllAtOnce",
     {"   2   6Low", "   4   7Mid", "  13  14Beyond"},
     {0, 1, 8, 9, 10, 11},
     {3},
     {{1, 2, 4, 5, 6}},
     "Totals 0 to 1, 8 to 11 match no band."},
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
