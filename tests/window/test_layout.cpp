// The window as built: its frame, which control a press at each pixel reaches, how labels
// draw their captions, the fonts, accessible names and the panel's tab order.

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QProxyStyle>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <vector>

#include "desktop/runtime.h"
#include "forms/fonts.h"
#include "forms/formlabel.h"
#include "tests/window/fixtures.h"
#include "volumes/filelists.h"

namespace quillane::test {
namespace {

using LayoutTest = FormTest;

TEST_F(LayoutTest, WindowIsFramelessFixedAndNamed) {
    EXPECT_EQ(form->size(), QSize(435, 411));
    EXPECT_EQ(form->minimumSize(), QSize(435, 411));
    EXPECT_EQ(form->maximumSize(), QSize(435, 411));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Window));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->windowTitle(), "Quillane - Ver 0.93 Beta");
    const QPoint middle = form->screen()->availableGeometry().center();
    EXPECT_LE((form->geometry().center() - middle).manhattanLength(), 1) << "centred at start";
}

// The colours the labels draw their text in: the pixels a caption covers fully are exactly its
// label's colour. Each label is given a caption, since some have none at start.
TEST_F(LayoutTest, TextLabelsHaveTheirFontColourAndAlignment) {
    struct Case {
        QString control;
        const char* family;
        int pixels;
        bool bold;
        bool underline;
        QColor colour;
        Qt::Alignment alignment;
    };
    std::vector<Case> cases = {
        {"Label3", "Aharoni", 15, true, false, QColor(192, 64, 0), Qt::AlignHCenter},
        {"Label6", "Zurich LtCn BT", 13, false, true, QColor(255, 255, 0), Qt::AlignHCenter},
        {"QUEST", "Zurich LtCn BT", 15, false, false, QColor(255, 0, 0), Qt::AlignHCenter},
        {"Label4", "Quorum Lt BT", 19, true, false, QColor(192, 192, 0), Qt::AlignLeft},
    };
    for (int i = 0; i < kShownAnswers; ++i) {
        cases.push_back({QString("answ(%1)").arg(i), "Zurich LtCn BT", 12, false, false,
                         QColor(0, 128, 0), Qt::AlignHCenter});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.toStdString());
        auto* label = form->findChild<FormLabel*>(c.control);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().family(), c.family);
        EXPECT_EQ(label->font().pixelSize(), c.pixels);
        EXPECT_EQ(label->font().bold(), c.bold);
        EXPECT_EQ(label->font().underline(), c.underline);
        EXPECT_EQ(label->alignment(), c.alignment);
        label->setCaption("Ww");
        QImage image(label->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int covered = 0;
        QList<QColor> others;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) < 255) continue;
                ++covered;
                if (image.pixelColor(x, y) != c.colour) others << image.pixelColor(x, y);
            }
        }
        EXPECT_GT(covered, 0) << "the caption is drawn";
        EXPECT_TRUE(others.isEmpty()) << others.size() << " pixels in another colour, the first "
                                      << qPrintable(others.value(0).name());
    }
    form->Label17_Click();
    EXPECT_EQ(control("Command2")->palette().color(QPalette::Button), QColor(255, 0, 0))
        << "Cancel is red";
}

// With nothing loaded and neither page shown, the grey rule under the title, one pixel high at
// y 96 from x 24 to 296, is all the window draws over its picture.
TEST_F(LayoutTest, AtStartOnlyTheGreyRuleLiesOverTheArtwork) {
    const QImage artwork =
        QImage(QStringLiteral(":/background.png")).convertToFormat(QImage::Format_RGB32);
    const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(artwork.isNull());
    ASSERT_EQ(window.size(), artwork.size());
    const QColor grey(128, 128, 128);
    int ruleDrawn = 0;
    QList<QPoint> elsewhere;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            if (y == 96 && x >= 24 && x <= 296) {
                ruleDrawn += window.pixelColor(x, y) == grey;
            } else if (window.pixel(x, y) != artwork.pixel(x, y)) {
                elsewhere << QPoint(x, y);
            }
        }
    }
    EXPECT_EQ(ruleDrawn, 296 - 24 + 1) << "every pixel of the rule is grey";
    EXPECT_TRUE(elsewhere.isEmpty()) << elsewhere.size() << " pixels off the rule differ, first at "
                                     << elsewhere.value(0).x() << "," << elsewhere.value(0).y();
}

enum class Page { None, Questions, Panel };

struct HitCase {
    const char* why;
    Page page;
    QPoint pixel;
    const char* control;  // nullptr: no control, the window itself
};

const HitCase kHits[] = {
    {"the minimise mark lies in front of the drag band", Page::None, {15, 15}, "Label14"},
    {"the close mark lies in front of the drag band", Page::None, {415, 15}, "Label13"},
    {"the rest of the top band is the drag handle", Page::None, {200, 15}, "move"},
    {"the last row of the drag band", Page::None, {200, 32}, "move"},
    {"the painted title below the band is no control", Page::None, {200, 40}, nullptr},
    {"OPEN", Page::None, {360, 265}, "Label17"},
    {"HELP", Page::None, {350, 305}, "Label1"},
    {"ABOUT", Page::None, {320, 345}, "Label16"},
    {"an empty title label still takes the pointer", Page::None, {100, 70}, "Label3"},
    {"SUBMIT is dead while the page is hidden", Page::None, {300, 384}, nullptr},
    {"the arrows are dead while the page is hidden", Page::None, {120, 360}, nullptr},
    {"the screen area is empty at start", Page::None, {150, 140}, nullptr},
    {"the grey rule takes no pointer", Page::None, {150, 96}, nullptr},
    {"SUBMIT", Page::Questions, {300, 384}, "Label2"},
    {"previous arrow", Page::Questions, {120, 360}, "Label7"},
    {"next arrow", Page::Questions, {200, 360}, "Label8"},
    {"counter", Page::Questions, {100, 100}, "Label6"},
    {"the first row of QUEST belongs to the counter", Page::Questions, {100, 112}, "Label6"},
    {"question text", Page::Questions, {100, 140}, "QUEST"},
    {"the last row of QUEST belongs to answ(0)", Page::Questions, {100, 168}, "answ(0)"},
    {"row 184 belongs to answ(1)", Page::Questions, {100, 184}, "answ(1)"},
    {"the eighth answer", Page::Questions, {100, 295}, "answ(7)"},
    {"OPEN stays live with the page", Page::Questions, {360, 265}, "Label17"},
    {"the panel's label", Page::Panel, {170, 110}, "Label4"},
    {"the last row of Label4 belongs to File", Page::Panel, {170, 128}, "File"},
    {"drive list", Page::Panel, {60, 110}, "Drive"},
    {"folder list", Page::Panel, {60, 200}, "Dir"},
    {"Cancel", Page::Panel, {210, 280}, "Command2"},
    {"SUBMIT is dead while the panel is shown", Page::Panel, {300, 384}, nullptr},
    {"answers are hidden while the panel is shown", Page::Panel, {285, 184}, nullptr},
};

TEST_F(LayoutTest, EachPixelReachesTheFrontMostShownControl) {
    const Questionnaire eightAnswers = makeQuestionnaire("T", std::vector<int>(11, 8), {});
    loadThroughPanel(eightAnswers);
    for (const HitCase& hit : kHits) {
        form->Label17_Click();                                // the panel
        if (hit.page != Page::Panel) form->Command2_Click();  // the page
        if (hit.page == Page::None) form->showqu(false);
        QWidget* reached = controlAt(hit.pixel);
        EXPECT_EQ(reached ? reached->objectName() : QString(), QString::fromLatin1(hit.control))
            << hit.why;
    }
}

TEST_F(LayoutTest, HotSpotsCarryTheNameOfWhatTheyDo) {
    const std::pair<const char*, const char*> names[] = {
        {"Label17", "Open"},     {"Label1", "Help"},     {"Label16", "About"},
        {"Label2", "Submit"},    {"Label7", "Previous"}, {"Label8", "Next"},
        {"Label14", "Minimise"}, {"Label13", "Close"},   {"move", "Move"},
    };
    for (const auto& [control, name] : names) {
        auto* spot = this->control<FormLabel>(control);
        ASSERT_NE(spot, nullptr) << control;
        EXPECT_EQ(spot->accessibleName(), name) << control;
        EXPECT_TRUE(spot->caption().isEmpty()) << control;
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(spot);
        ASSERT_NE(seen, nullptr) << control;
        EXPECT_EQ(seen->role(), QAccessible::Button) << control;
        EXPECT_EQ(seen->text(QAccessible::Name), name) << control;
    }
    QAccessibleInterface* counter = QAccessible::queryAccessibleInterface(control("Label6"));
    EXPECT_EQ(counter->role(), QAccessible::StaticText);

    // An assistive tool's press runs the hot spot's procedure.
    Runtime::setNextAnswer(kOk);
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(control("Label1"));
    help->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(Runtime::messages().size(), 1);
    EXPECT_EQ(Runtime::messages().front().title, "Help");
}

TEST(AccessKeyMarkers, AmpersandUnderlinesTheNextCharacterAndDoubleDrawsOne) {
    struct Case {
        const char* why;
        const char* caption;
        const char* text;
        QList<int> underlined;
    } cases[] = {
        {"a marker underlines the next character", "&Open", "Open", {0}},
        {"a doubled marker draws one ampersand", "Salt && Pepper", "Salt & Pepper", {}},
        {"a marker after a doubled one", "a&&&b", "a&b", {2}},
        {"a marker at the end draws nothing", "end&", "end", {}},
        {"two markers underline two characters", "&a&b", "ab", {0, 1}},
    };
    for (const Case& c : cases) {
        const MarkedText marked = readMarkers(QString::fromLatin1(c.caption));
        EXPECT_EQ(marked.text, c.text) << c.why;
        EXPECT_EQ(marked.underlined, c.underlined) << c.why;
        FormLabel label;
        label.setCaption(QString::fromLatin1(c.caption));
        EXPECT_EQ(label.accessibleName(), c.text) << c.why;
    }
}

// The bounding box of the pixels a label drew, on a transparent ground.
QRect inked(FormLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
    return box;
}

// Which rows of its picture a label drew on, on a transparent ground.
QList<bool> inkedRows(FormLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QList<bool> rows(image.height(), false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) rows[y] = rows[y] || qAlpha(image.pixel(x, y)) > 0;
    return rows;
}

// The rows a label's caption inks when the label is tall enough to show every line: where the
// lines of the label itself would end if nothing cut them.
QList<bool> uncutRows(const FormLabel& label) {
    FormLabel tall;
    tall.setFont(label.font());
    tall.setAlignment(label.alignment());
    tall.resize(label.width(), label.height() * 4);
    tall.setCaption(label.caption());
    return inkedRows(tall);
}

// Checks a label's fit against what it paints, and against what it would paint uncut; how many
// of its lines show only in part.
int checkFitAgainstPicture(FormLabel& label) {
    const CaptionLayout layout = label.captionLayout();
    const CaptionFit fit = layout.fit();
    // Lines of Japanese break between letters, with no blank to join them by.
    const auto letters = [](QString text) { return text.remove(u' ').remove(u'\n'); };
    EXPECT_EQ(letters(fit.lines.join(QString())), letters(label.caption())) << "every letter once";
    EXPECT_EQ(fit.lines.size(), layout.lines().size());
    const QList<bool> inked = inkedRows(label);
    const QList<bool> uncut = uncutRows(label);
    QList<bool> explained(inked.size(), false);
    int inPart = 0;
    for (int i = 0; i < qMin(fit.lines.size(), layout.lines().size()); ++i) {
        const QRectF place = layout.lines()[i].place;
        const bool listed = i < fit.shownLines;
        bool ink = false;
        int lowestInk = -1;
        for (int y = int(place.top()); y < qMin(place.bottom(), qreal(uncut.size())); ++y) {
            if (y < inked.size()) {
                ink = ink || inked[y];
                explained[y] = explained[y] || listed;
            }
            if (uncut[y]) lowestInk = y;
        }
        EXPECT_EQ(ink, listed) << "line " << i << ": " << fit.lines[i].toStdString();
        EXPECT_EQ(i < fit.wholeLines, listed && lowestInk < label.height()) << "line " << i;
        inPart += listed && i >= fit.wholeLines;
    }
    for (int y = 0; y < inked.size(); ++y) EXPECT_TRUE(!inked[y] || explained[y]) << "row " << y;
    return inPart;
}

// Checks every text label of every page of the questionnaire on show against its picture (see
// below); whether any of them shows a line only in part.
bool linesCutOnPages(Form1& form) {
    int linesInPart = 0;
    for (int question = 1; question <= kQuestions; ++question) {
        if (question > 1) form.Label8_Click();
        QList<FormLabel*> labels = {form.findChild<FormLabel*>("Label3"),
                                    form.findChild<FormLabel*>("QUEST")};
        for (int i = 0; i < kShownAnswers; ++i)
            labels << form.findChild<FormLabel*>(QString("answ(%1)").arg(i));
        for (FormLabel* label : labels) {
            if (!label->isVisibleTo(&form) || label->caption().isEmpty()) continue;
            SCOPED_TRACE(QString("question %1, %2: %3")
                             .arg(question)
                             .arg(label->objectName(), label->caption())
                             .toStdString());
            linesInPart += checkFitAgainstPicture(*label);
        }
    }
    return linesInPart > 0;
}

// Every text label of an example on every page: the lines its fit lists as shown are the lines
// the label paints, each with ink in its own band, and it paints nowhere else; the lines listed
// as whole are the shown ones whose letters, drawn uncut, end above the label's bottom edge. The
// Japanese example is drawn in a font that stands in for the label's, whose lines reach deeper
// than its letters.
TEST_F(LayoutTest, TheFitOfEveryLabelOfAnExampleAgreesWithItsPicture) {
    const struct {
        const char* file;
        int codePage;
        bool cutsLines;
    } examples[] = {{"long.snr", 1252, true}, {"morning-ja.snr", 932, false}};
    for (const auto& example : examples) {
        form->setCodePage(example.codePage);
        form->openPath(QStringLiteral(QUILLANE_EXAMPLES_DIR "/") + example.file);
        ASSERT_FALSE(form->player().fileerr()) << example.file;
        EXPECT_EQ(linesCutOnPages(*form), example.cutsLines) << example.file;
    }
}

TEST(FormLabelDrawing, WrapsAlignsCutsAndUnderlines) {
    FormLabel label;
    label.setFont(designFont(kZurich, 15));
    label.resize(273, 57);
    label.setForeColor(Qt::red);
    label.setAlignment(Qt::AlignHCenter);
    label.setCaption("Short");
    const QRect centred = inked(label);
    EXPECT_GT(centred.left(), 100) << "a short centred caption sits in the middle";
    EXPECT_LT(centred.bottom(), 19) << "a short caption takes one line";

    label.setAlignment(Qt::AlignLeft);
    EXPECT_LT(inked(label).left(), 4) << "a left-aligned caption starts at the left edge";

    label.setCaption("A question long enough that it cannot stay on one line of this label");
    EXPECT_GT(inked(label).bottom(), 20) << "a long caption wraps onto further lines";

    label.resize(273, 17);
    EXPECT_LE(inked(label).bottom(), 16) << "nothing is drawn below the bottom edge";

    label.setCaption("");
    EXPECT_TRUE(inked(label).isNull()) << "an empty caption draws nothing";

    label.resize(273, 57);
    label.setCaption("W");
    const QRect plain = inked(label);
    label.setCaption("&W");
    EXPECT_GT(inked(label).bottom(), plain.bottom()) << "the marked character is underlined";
}

// How the window's labels lay out their captions. Beyond what each row expects, every layout
// must hold every character in one line, in order; place each line below the one before; show
// only what lies inside the label, always the first line and nothing of a line that starts
// below the bottom edge; and centre each line that fits in a centred label.
TEST(CaptionLayoutTest, PlacesEveryLineAndShowsWhatLiesInsideTheLabel) {
    // The labels that show text, with their fonts, sizes and alignments.
    struct Label {
        QFont font;
        QSize size;
        Qt::Alignment alignment;
    };
    const Label title{designFont(kAharoni, 15, true), {241, 33}, Qt::AlignHCenter};
    const Label question{designFont(kZurich, 15), {273, 57}, Qt::AlignHCenter};
    const Label answer{designFont(kZurich, 12), {273, 17}, Qt::AlignHCenter};
    const Label panel{designFont(kQuorum, 19, true), {49, 25}, Qt::AlignLeft};
    struct Case {
        const char* why;
        const Label& label;
        const char* caption;
        const char* text;  // what is drawn, markers read; nullptr: the caption itself
        int lines;
        int shown;      // lines drawn, whole or in part
        bool lastCut;   // the last line drawn is cut at the bottom edge
        bool overWide;  // a line is wider than the label and cut at its right edge
    } cases[] = {
        {"a long title shows the top of its second line", title,
         "Work and rest balance questionnaire", nullptr, 2, 2, true, false},
        {"a four-line question shows three lines, not the specks of the fourth", question,
         "Over the last four weeks, how often did you find that the hours you spent resting "
         "were not enough to make up for the hours you spent at work?",
         nullptr, 4, 3, false, false},
        {"a two-line answer shows its first line alone", answer,
         "Most days, though not on the days when I have had to work late into the night", nullptr,
         2, 1, false, false},
        {"a word wider than the label starts at its left edge and is cut at its right", question,
         "Pneumonoultramicroscopicsilicovolcanoconiosis", nullptr, 1, 1, false, true},
        {"markers are read before the layout", answer, "Salt && &Pepper", "Salt & Pepper", 1, 1,
         false, false},
        {"the first line is drawn though the label is shorter than one line", panel, "*.snr",
         nullptr, 1, 1, true, false},
        {"an empty caption has no lines", question, "", nullptr, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CaptionLayout layout(QString::fromUtf8(c.caption), c.label.font, c.label.size,
                                   c.label.alignment);
        const QRectF label(QPointF(0, 0), QSizeF(c.label.size));
        const QList<LaidLine>& lines = layout.lines();
        EXPECT_EQ(layout.text(), QString::fromUtf8(c.text ? c.text : c.caption));
        ASSERT_EQ(lines.size(), c.lines);
        int next = 0;
        int shown = 0;
        bool overWide = false;
        for (int i = 0; i < lines.size(); ++i) {
            const LaidLine& line = lines[i];
            EXPECT_EQ(line.start, next) << "line " << i;
            next = line.start + line.length;
            if (i > 0) {
                EXPECT_GE(line.place.top(), lines[i - 1].place.bottom()) << "line " << i;
            }
            if (i == 0) {
                EXPECT_FALSE(line.visible.isEmpty()) << "the first line is drawn";
            }
            if (line.visible.isEmpty()) continue;
            EXPECT_EQ(shown, i) << "line " << i << " shows after one that does not";
            EXPECT_LT(line.place.top(), label.height()) << "line " << i;
            ++shown;
            EXPECT_TRUE(label.contains(line.visible)) << "line " << i;
            EXPECT_EQ(line.visible, line.place.intersected(label)) << "line " << i;
            overWide = overWide || line.place.width() > label.width();
            if (c.label.alignment & Qt::AlignHCenter && line.place.width() <= label.width()) {
                EXPECT_NEAR(line.place.center().x(), label.center().x(), 0.5) << "line " << i;
            }
            if (line.place.width() > label.width()) {
                EXPECT_EQ(line.place.left(), 0) << "line " << i;
            }
        }
        EXPECT_EQ(next, layout.text().size()) << "every character is laid out";
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(overWide, c.overWide);
        if (shown > 0) {
            const LaidLine& last = lines[shown - 1];
            EXPECT_EQ(last.visible.height() < last.place.height(), c.lastCut);
        }
    }
}

TEST(Fonts, DesignNamesResolveToInstalledOpenFontsAtPixelSizes) {
    struct Case {
        const char* design;
        int pixels;
        bool bold;
        const char* family;
        bool condensed;
    } cases[] = {
        {kZurich, 12, false, "DejaVu Sans", true},
        {kZurich, 15, false, "DejaVu Sans", true},
        {kQuorum, 19, true, "URW Bookman", false},
        {kAharoni, 15, true, "DejaVu Sans", false},
    };
    for (const Case& c : cases) {
        const QFontInfo info(designFont(c.design, c.pixels, c.bold));
        // The family may carry its foundry, as in "URW Bookman [urw]". Whether the face is the
        // condensed one shows in its family ("DejaVu Sans Condensed") or, where a font database
        // files it under the wider family, in its style.
        EXPECT_TRUE(info.family().startsWith(c.family))
            << c.design << ": " << qPrintable(info.family());
        EXPECT_EQ((info.family() + ' ' + info.styleName()).contains("Condensed"), c.condensed)
            << c.design << ": " << qPrintable(info.family()) << " " << qPrintable(info.styleName());
        EXPECT_EQ(info.pixelSize(), c.pixels) << c.design;
    }
}

TEST_F(LayoutTest, DoubleClickOnAHotSpotIsOneClickThenADoubleClick) {
    loadThroughPanel(makeQuestionnaire("T", std::vector<int>(11, 2), {}));
    showWindow();
    int clicks = 0;
    int doubleClicks = 0;
    auto* next = control<FormLabel>("Label8");
    QObject::connect(next, &FormLabel::Click, [&] { ++clicks; });
    QObject::connect(next, &FormLabel::DblClick, [&] { ++doubleClicks; });
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, {200, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(form->player().qnum(), 1) << "a double click on the arrow steps one question";
}

TEST_F(LayoutTest, AssistiveToolsCannotPressAHiddenHotSpot) {
    loadThroughPanel(makeQuestionnaire("T", std::vector<int>(11, 2), {}));
    showWindow();
    form->Label17_Click();  // the panel hides the page and its arrows
    QAccessibleInterface* next = QAccessible::queryAccessibleInterface(control("Label8"));
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->player().qnum(), 0);
    EXPECT_TRUE(control("File")->isVisible()) << "the panel stays";
    EXPECT_FALSE(control("QUEST")->isVisible()) << "the page stays hidden";
}

// A style that lets the wheel step through a closed list, whatever the platform's style says.
class WheelScrollingStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_ComboBox_AllowWheelScrolling) return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

TEST_F(LayoutTest, TheWheelOverTheClosedDriveListLeavesTheDrive) {
    showWindow();
    form->Label17_Click();
    auto* drives = control<DriveListBox>("Drive");
    // Some styles turn the wheel over a closed list off; the one Windows users see does not.
    auto* style = new WheelScrollingStyle;
    style->setParent(drives);
    drives->setStyle(style);
    const QString before = drives->drive();
    // Were the drive to change, the unreadable one would be named in a box: answer it.
    for (int i = 0; i < 3; ++i) Runtime::setNextAnswer(kOk);
    for (const int notch : {-120, 120, -120}) {
        QWheelEvent wheel(QPointF(10, 10), drives->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, notch), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(drives, &wheel);
        EXPECT_EQ(drives->drive(), before);
    }
    EXPECT_TRUE(Runtime::messages().empty());
}

TEST_F(LayoutTest, TabWalksThePanelFileDirDriveCancel) {
    showWindow();
    form->Label17_Click();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    control<QWidget>("File")->setFocus();
    QStringList walk;
    for (int i = 0; i < 4; ++i) {
        walk << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(walk, QStringList({"File", "Dir", "Drive", "Command2"}));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "File") << "the walk comes round";
}

}  // namespace
}  // namespace quillane::test
