#pragma once

// The question page as the player draws it: the background picture at the window's size, the
// title with the rule under it, the counter ("Question  N/ 11"), the question and the answers
// it shows, each label where the window lays it out, the chosen answer marked. It shows what a
// Player has on show and nothing else: it reads no file, runs no procedure and has no frame,
// file chooser or volumes. The player's window (Form1) is a Page with all of those added; the
// writers' preview draws a Page alone, so the two draw the same pixels. The labels carry the
// window's names (Label3 the title, Label6 the counter, QUEST, answ, Line2 the rule), and the
// window's procedures use them as they stand.

#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/player.h"

namespace quillane {

class FormLabel;
class FormLine;

class Page : public QWidget {
    Q_OBJECT
  public:
    explicit Page(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Shows the question on show of player, its texts in codePage, or hides the counter, the
    // question and the answers. The title follows the questionnaire whenever the page comes
    // back, so a title blanked by a failed load returns with the questionnaire that was kept.
    void showTexts(const Player& player, int codePage, bool show);
    // Marks the answer at index as chosen and every other as not; -1 marks none.
    void markChosen(int index);
    // Shows question (from 0) of q, its texts in codePage, as a window that loaded q and
    // stepped to that question would show it.
    void showQuestion(const Questionnaire& q, int codePage, int question);

    // The labels that show the questionnaire's texts, for those who report what they cut.
    struct PageLabels {
        const FormLabel* title = nullptr;
        const FormLabel* question = nullptr;
        std::array<const FormLabel*, kShownAnswers> answers{};
    };
    PageLabels pageLabels() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

    FormLabel* addLabel(const char* name, int left, int top, int width, int height);
    FormLabel* addTextLabel(const char* name, QRect twips, const QFont& font, std::uint32_t bgr,
                            Qt::Alignment alignment, const char* caption);

    // The labels that show text, and the rule under the title.
    FormLabel* Label3 = nullptr;
    FormLabel* Label6 = nullptr;
    FormLabel* QUEST = nullptr;
    std::array<FormLabel*, kShownAnswers> answ{};
    FormLine* Line2 = nullptr;

  private:
    void loadBackground();
    void createTexts();

    QPixmap background_;
};

// Puts q on show in player and steps to question (from 0), as the arrows would.
void showAt(Player& player, const Questionnaire& q, int question);

// A questionnaire text as the page shows it: its 8-bit text read in codePage.
QString shownText(std::string_view text, int codePage);

}  // namespace quillane
