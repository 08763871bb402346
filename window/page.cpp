/*
 * Builds the fixed-size question page and fills it from a Player. The constructor loads the
 * background, then creates the rule and the text labels in their stacking order. showTexts copies
 * the player's title, counter, question and answers into the labels and sets which of them show,
 * then calls markChosen to colour the chosen answer. showQuestion and showAt drive a Player to a
 * given question. shownText turns each 8-bit text into a QString through the code page.
 */
#include "window/page.h"

#include <QPainter>
#include <QScreen>
#include <QString>

#include "engine/codepage.h"
#include "forms/fonts.h"
#include "forms/formlabel.h"
#include "forms/twips.h"

namespace quillane {
namespace {

constexpr int kWidth = 6525 / kTwipsPerPixel;   // 435 pixels
constexpr int kHeight = 6165 / kTwipsPerPixel;  // 411 pixels

// A non-negative number written for display: a blank, then its digits.
QString number(int n) {
    // For example, 4 gives " 4", so the counter reads "Question  4/ 11".
    return u' ' + QString::number(n);
}

}  // namespace

// All geometry below is given in twips and turned into pixels by pixelRect.
Page::Page(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    setFixedSize(kWidth, kHeight);
    loadBackground();
    createTexts();
}

void Page::loadBackground() {
    // On a high-density screen the picture drawn at twice the size keeps the artwork sharp.
    const qreal ratio = screen() ? screen()->devicePixelRatio() : 1.0;
    // If the @2x picture fails to load, the plain one is tried instead; a device pixel ratio of 2
    // makes it draw at the page's logical size.
    if (ratio > 1.0 && background_.load(QStringLiteral(":/background@2x.png"))) {
        background_.setDevicePixelRatio(2.0);
    } else {
        background_.load(QStringLiteral(":/background.png"));
    }
}

void Page::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Null when neither picture loaded; the page is then filled with a solid dark colour.
    if (background_.isNull()) {
        painter.fillRect(rect(), QColor(0x10, 0x14, 0x1c));
    } else {
        painter.drawPixmap(0, 0, background_);
    }
}

// Each label is a child of the page, so the page owns and deletes it.
FormLabel* Page::addLabel(const char* name, int left, int top, int width, int height) {
    auto* label = new FormLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(pixelRect(left, top, width, height));
    return label;
}

// A label that shows text: its font, text colour, alignment and design-time caption.
FormLabel* Page::addTextLabel(const char* name, QRect twips, const QFont& font, std::uint32_t bgr,
                              Qt::Alignment alignment, const char* caption) {
    FormLabel* label = addLabel(name, twips.x(), twips.y(), twips.width(), twips.height());
    label->setFont(font);
    label->setForeColor(colorFromBgr(bgr));
    label->setAlignment(alignment);
    label->setCaption(QString::fromLatin1(caption));
    return label;
}

// Made back to front, as the window stacks them: the counter overlaps the question's top.
void Page::createTexts() {
    // Later siblings draw above earlier ones. Label6 (top 1440, height 255, bottom 1695) therefore
    // lies over QUEST's first 15 twips (top 1680).
    Line2 = new FormLine(colorFromBgr(0x808080), this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setGeometry(horizontalLine(360, 1440, 4440));
    Label3 = addTextLabel("Label3", {600, 950, 3615, 495}, designFont(kAharoni, 15, true), 0x0040C0,
                          Qt::AlignHCenter, "");
    QUEST = addTextLabel("QUEST", {360, 1680, 4095, 855}, designFont(kZurich, 15), 0x0000FF,
                         Qt::AlignHCenter, "Label6");
    for (int i = 0; i < kShownAnswers; ++i) {
        // The answers step down by 240 twips from 2520, so answer 2 sits at 3000. Each is 255 high
        // and overlaps the next by 15. They start hidden until a questionnaire fills them.
        const QByteArray name = "answ(" + QByteArray::number(i) + ")";
        answ[i] = addTextLabel(name.constData(), {360, 2520 + 240 * i, 4095, 255},
                               designFont(kZurich, 12), 0x008000, Qt::AlignHCenter, "Label6");
        answ[i]->hide();
    }
    Label6 = addTextLabel("Label6", {360, 1440, 4095, 255}, designFont(kZurich, 13, false, true),
                          0x00FFFF, Qt::AlignHCenter, "Label6");
}

void Page::showTexts(const Player& player, int codePage, bool show) {
    const ItemList& answers = player.answers();
    // The title is only rewritten when showing and is never hidden here; the counter caption is
    // updated even while hiding.
    if (show) Label3->setCaption(shownText(player.questionnaire().title, codePage));
    Label6->setCaption("Question " + number(player.qnum() + 1) + "/" + number(kQuestions));
    Label6->setVisible(show);
    QUEST->setCaption(shownText(player.question(), codePage));
    QUEST->setVisible(show);
    for (int i = 0; i < kShownAnswers; ++i) {
        // Label slots past the player's answer count are hidden even when show is true.
        if (i < answers.listCount()) {
            answ[i]->setCaption(shownText(answers.item(i), codePage));
            answ[i]->setVisible(show);
        } else {
            answ[i]->setVisible(false);
        }
    }
    markChosen(answers.listIndex());
}

void Page::markChosen(int index) {
    for (int i = 0; i < kShownAnswers; ++i) {
        // The chosen answer gets full green; the rest keep the darker green they were created
        // with.
        answ[i]->setForeColor(colorFromBgr(i == index ? 0x00FF00 : 0x008000));
    }
}

void Page::showQuestion(const Questionnaire& q, int codePage, int question) {
    // A throwaway Player, so previewing a question leaves no window's player touched.
    Player player;
    showAt(player, q, question);
    showTexts(player, codePage, true);
}

Page::PageLabels Page::pageLabels() const {
    PageLabels labels{Label3, QUEST, {}};
    std::copy(answ.begin(), answ.end(), labels.answers.begin());
    return labels;
}

void showAt(Player& player, const Questionnaire& q, int question) {
    player.show(q);
    // Stops at the asked question, or earlier when next() fails, so a question past the last one
    // shows the last.
    while (player.qnum() < question && player.next()) {
    }
}

// Questionnaire texts are 8-bit, every one in the same code page.
QString shownText(std::string_view text, int codePage) {
    return QString::fromStdString(toUtf8(text, codePage));
}

}  // namespace quillane
