// The writer's window in the test language (scripts/pseudo-translate), whose texts are
// bracketed, accented and 40 % longer than English: on a laptop's 1024 x 768 (the screen_small
// run) every control is still on the screen and no text is cut, and nothing a screen reader is
// told is left in English.
#include "desktop/language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTranslator>

#include "tests/writer/windowfixtures.h"
#include "tools/writer/papercontent.h"
#include "tools/writer/window/paperdialog.h"

namespace writer::test {
namespace {

// The test language for one test: the translators are the application's, so they go with it.
class InPseudo : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_EQ(quillane::installLanguage(QStringLiteral("pseudo"), {}),
                  QStringLiteral("pseudo"));
    }
    void TearDown() override {
        WindowTest::TearDown();
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

// A text's ink and the width it has, for every widget of top that shows a text on one line.
struct Shown {
    QString text;
    int needs = 0;
    int has = 0;
};

QString withoutMarker(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

std::vector<Shown> textsShown(QWidget& top) {
    std::vector<Shown> shown;
    for (QWidget* w : top.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&top)) continue;
        const QFontMetrics metrics = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
            shown.push_back({label->text(), metrics.horizontalAdvance(withoutMarker(label->text())),
                             label->contentsRect().width()});
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
            shown.push_back({button->text(), button->minimumSizeHint().width(), button->width()});
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                shown.push_back({tabs->tabText(i),
                                 metrics.horizontalAdvance(withoutMarker(tabs->tabText(i))),
                                 tabs->tabRect(i).width()});
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->isVisible())
            for (int s = 0; s < header->count(); ++s) {
                const QString text =
                    header->model()->headerData(s, header->orientation()).toString();
                shown.push_back({text, metrics.horizontalAdvance(text), header->sectionSize(s)});
            }
    }
    return shown;
}

// Every control on the screen's free area and every text whole, in the window as it stands.
void expectAllShown(QWidget& window) {
    const QRect free = window.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(window.frameGeometry()));
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->focusPolicy() == Qt::NoFocus) continue;
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        EXPECT_TRUE(window.rect().intersects(at) && !w->visibleRegion().isEmpty())
            << w->metaObject()->className() << " " << w->accessibleName() << " is out of view";
    }
    for (const Shown& s : textsShown(window)) EXPECT_GE(s.has, s.needs) << s.text << " is cut";
}

// Whether Qt makes object and its text itself (a dock's title buttons, a button box's Close):
// Qt's own translations speak for them, and the test language has none.
bool isQtsOwn(const QObject* object) {
    if (!object) return false;
    if (object->inherits("QDockWidgetTitleButton")) return true;
    const auto* box = qobject_cast<const QDialogButtonBox*>(object->parent());
    const auto* button = qobject_cast<const QAbstractButton*>(object);
    return box && button &&
           box->standardButton(const_cast<QAbstractButton*>(button)) != QDialogButtonBox::NoButton;
}

// The names and texts of the accessible tree under at that hold a run of plain Latin letters:
// English no translation reached. The program's own name is not translated. The findings are
// snr's own words after their place, which are English for now.
void collectEnglish(QAccessibleInterface* at, QStringList& english, int depth = 0) {
    if (!at || depth > 30 || at->state().invisible || isQtsOwn(at->object())) return;
    static const QRegularExpression plain(QStringLiteral("[a-z]{3,}"));
    for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        QString text = at->text(kind);
        text.remove(QStringLiteral("Quillane Writer")).remove(QStringLiteral("Quillane"));
        // File names and patterns keep their letters (*.toml, writer.md).
        text.remove(QRegularExpression(QStringLiteral("[\\w*]*\\.\\w+")));
        if (plain.match(text).hasMatch()) english << text;
    }
    if (at->object() && at->object()->inherits("writer::FindingsList")) return;
    for (int i = 0; i < at->childCount(); ++i) collectEnglish(at->child(i), english, depth + 1);
}

TEST_F(InPseudo, TheWindowFitsWithEveryTextWholeAndNoEnglishLeft) {
    MainWindow& w = openWindow();
    onEachPage(w, [&w] {
        settle(w);
        expectAllShown(w);
        QStringList english;
        collectEnglish(QAccessible::queryAccessibleInterface(&w), english);
        EXPECT_TRUE(english.isEmpty()) << english.join(QStringLiteral(" | "));
    });
    SCOPED_TRACE("the paper dialog");
    PaperDialog paper(paperContent(w.document().questionnaire(), w.document().draft().codePage),
                      PaperPurpose::pdf, QStringLiteral("untitled"), &w);
    paper.show();
    for (const Shown& s : textsShown(paper)) EXPECT_GE(s.has, s.needs) << s.text << " is cut";
    QStringList english;
    collectEnglish(QAccessible::queryAccessibleInterface(&paper), english);
    EXPECT_TRUE(english.isEmpty()) << english.join(QStringLiteral(" | "));
}

}  // namespace
}  // namespace writer::test
