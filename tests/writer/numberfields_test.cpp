// Points and bounds typed into their fields: a text that says a number (as the source reads
// numbers, or with the person's decimal comma) becomes that number; any other text is kept as
// typed, saved quoted, reported at its field, and read back as it was. Never an old value.
#include <gtest/gtest.h>

#include <QLocale>

#include "tests/writer/fixtures.h"
#include "tools/writer/numbertext.h"

namespace writer::test {
namespace {

using Kind = Field::Kind;

TEST(NumberText, ReadsWhatTheSourceReads) {
    struct Case {
        const char* text;
        char point;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"5", '.', 5},       {"-9", '.', -9},      {"+3", '.', 3},     {"0.5", '.', 0.5},
        {"5e-1", '.', 0.5},  {"1_000", '.', 1000}, {"0,5", ',', 0.5},  {"0,5", '.', {}},
        {"0.5", ',', 0.5},   {"1,000.5", ',', {}}, {"-", '.', {}},     {"", '.', {}},
        {"0,5x", ',', {}},   {".5", '.', {}},      {"1 # 2", '.', {}}, {"1\nx = 2", '.', {}},
        {"\"1\"", '.', {}},  {"1 2", '.', {}},     {"five", '.', {}},  {"0x10", '.', 16},
        {"12.5", '.', 12.5}, {" 3 ", '.', 3},      {"\t-2", '.', -2},  {" 0,5 ", ',', 0.5},
        {" ", '.', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with the point " + c.point);
        EXPECT_EQ(readTypedNumber(c.text, c.point), c.number);
    }
}

// Restores the locale a test changes.
struct LocaleScope {
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

// What a field's text makes of the draft: the value, or the text kept as typed.
struct FieldCase {
    const char* name;
    const char* typed;
    QLocale::Language language;
    Kind field;
    std::optional<double> value;  // nothing: the text is kept as typed
};

void typeInto(Document& doc, Kind field, const QString& text) {
    if (field == Kind::answerPoints) doc.setAnswerPointsText(1, 0, text);
    if (field == Kind::bandLow) doc.setBandLowText(0, text);
    if (field == Kind::bandHigh) doc.setBandHighText(0, text);
}

std::pair<double, std::optional<std::string>> heldBy(const snr::Draft& d, Kind field) {
    if (field == Kind::answerPoints)
        return {d.questions[1].answers[0].points, d.questions[1].answers[0].typedPoints};
    if (field == Kind::bandLow) return {d.bands[0].low, d.bands[0].typedLow};
    return {d.bands[0].high, d.bands[0].typedHigh};
}

TEST(NumberFields, HoldWhatTheirTextSaysAndSaveIt) {
    const FieldCase cases[] = {
        {"a whole number", "7", QLocale::English, Kind::answerPoints, 7},
        {"a tenth with a point", "0.5", QLocale::English, Kind::answerPoints, 0.5},
        {"a decimal comma where the locale writes one", "0,5", QLocale::German, Kind::answerPoints,
         0.5},
        {"a decimal comma where it does not", "0,5", QLocale::English, Kind::answerPoints, {}},
        {"a dash alone", "-", QLocale::English, Kind::answerPoints, {}},
        {"nothing", "", QLocale::English, Kind::answerPoints, {}},
        {"a number and more", "0,5x", QLocale::German, Kind::answerPoints, {}},
        {"a fractional low bound", "12.5", QLocale::English, Kind::bandLow, 12.5},
        {"a low bound with a letter", "1x", QLocale::English, Kind::bandLow, {}},
        {"a high bound with a decimal comma", "20,5", QLocale::German, Kind::bandHigh, 20.5},
        {"an empty high bound", "", QLocale::English, Kind::bandHigh, {}},
    };
    TempFolder folder;
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LocaleScope locale{QLocale(c.language)};
        Document doc;
        const std::string saved = folder.file("full.toml", toSource(fullDraft())).string();
        ASSERT_TRUE(doc.open(QString::fromStdString(saved)).ok());
        typeInto(doc, c.field, QString::fromUtf8(c.typed));
        const auto [value, typed] = heldBy(doc.draft(), c.field);
        if (c.value) {
            EXPECT_EQ(value, *c.value);
            EXPECT_FALSE(typed);
        } else {
            EXPECT_EQ(typed, std::optional<std::string>(c.typed));
        }
        // The finding names the field exactly when the text is kept.
        const auto found = doc.findings();
        const bool named = std::any_of(found.begin(), found.end(), [&](const Finding& f) {
            return f.field && f.field->kind == c.field &&
                   f.problem.severity == snr::Problem::Severity::error;
        });
        EXPECT_EQ(named, !c.value);
        // Saved and opened again, the field holds the same.
        ASSERT_TRUE(doc.save(QString::fromStdString(saved)).ok());
        Document again;
        ASSERT_TRUE(again.open(QString::fromStdString(saved)).ok()) << contents(saved);
        EXPECT_EQ(again.draft(), doc.draft()) << contents(saved);
    }
}

// A number typed over a kept text takes its place, and undo brings the text back.
TEST(NumberFields, ANumberReplacesAKeptTextAndUndoBringsItBack) {
    TempFolder folder;
    Document doc;
    ASSERT_TRUE(
        doc.open(QString::fromStdString(folder.file("f.toml", toSource(fullDraft())).string()))
            .ok());
    doc.setAnswerPointsText(1, 0, QStringLiteral("-"));
    doc.setAnswerPointsText(1, 0, QStringLiteral("-2"));
    EXPECT_EQ(doc.draft().questions[1].answers[0].points, -2);
    EXPECT_FALSE(doc.draft().questions[1].answers[0].typedPoints);
    // Typing into one field is one step.
    doc.undoStack().undo();
    EXPECT_EQ(doc.draft(), fullDraft());
}

}  // namespace
}  // namespace writer::test
