// Thousands of events in a random but fixed order over the window: clicks on every hot spot and
// answer label, OPEN and Cancel, double clicks on good, broken and vanished files, folder and
// drive changes, drags with every button combination and message boxes answered both ways.
// The page's rules are the player's and are tested without a window; here, after each event,
// the screen must show what the player holds: the page and the panel never together and each
// shown whole, the counter, question and answers of the question on show, the choice marked.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <random>

#include "desktop/runtime.h"
#include "engine/codepage.h"
#include "engine/reader.h"
#include "engine/scoring.h"
#include "engine/scrambler.h"
#include "engine/writer.h"
#include "forms/formlabel.h"
#include "tests/window/fixtures.h"
#include "volumes/filelists.h"

namespace quillane::test {
namespace {

constexpr unsigned kSeed = 20261212;
constexpr int kEvents = 5000;

enum class Screen { None, Page, Panel };

// What a person expects the window to show after each event.
struct Model {
    Screen screen = Screen::None;
    int programEnds = 0;
};

const char* const kClickable[] = {"Label14", "Label13",  "Label17", "Label1",  "Label16",
                                  "Label2",  "Label7",   "Label8",  "answ(0)", "answ(1)",
                                  "answ(2)", "answ(3)",  "answ(4)", "answ(5)", "answ(6)",
                                  "answ(7)", "Command2", "move",    "QUEST",   "Label3"};

class RandomEvents : public FormTest {
  protected:
    void SetUp() override {
        writeFiles();
        // The lists read the folder when OPEN first shows them: once now, and back to the start.
        form->Label17_Click();
        form->Command2_Click();
        const QString home = QDir(dir.path()).canonicalPath();
        ASSERT_EQ(control<DirListBox>("Dir")->path(), home);
        ASSERT_EQ(control<FileListBox>("File")->path(), home);
        // Listed, then removed before anyone double-clicks it.
        ASSERT_EQ(control<FileListBox>("File")->findItems("gone.snr", Qt::MatchExactly).size(), 1);
        QFile::remove(dir.filePath("gone.snr"));
        showWindow();
    }

    void writeFiles();
    void writeBytes(const QString& name, const std::string& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    void click();
    // A double click through the platform window on an entry of a list.
    void doubleClickAt(QListWidget* list, QListWidgetItem* item) {
        const QRect rect = list->visualItemRect(item);
        const QPoint pixel = list->viewport()->mapTo(form.get(), rect.center());
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, pixel);
    }
    void drag();
    void doubleClickFile();
    void doubleClickFolder();
    void pickDrive();
    void checkWindow(int event, const char* what);

    bool pageShown();
    bool panelShown();

    std::mt19937 rng{kSeed};
    Model model;
    int failedLoads = 0, goodLoads = 0, exitsRefused = 0, exitsConfirmed = 0, unreadablePicks = 0;
};

// Good files with unusual shapes, broken files of every kind, one in a subfolder.
void RandomEvents::writeFiles() {
    const std::vector<std::string> bands = {"   0  20Low", "  21  40High", "  10  30Overlap"};
    Questionnaire alpha = makeQuestionnaire("Alpha", {3, 6, 4, 3, 5, 5, 6, 4, 4, 4, 3}, bands);
    Questionnaire beta =
        makeQuestionnaire("\xE0\xE1 Beta", {2, 9, 0, 8, 1, 3, 3, 3, 3, 3, 3}, bands);
    beta.ans[0].setItem(1, "");  // an answer nobody can choose
    beta.qu[5] = std::string(20000, 'x');
    writeSnr(dir, "alpha.snr", alpha);
    writeSnr(dir, "BETA.SNR", beta);
    writeSnr(dir, "gone.snr", alpha);
    const std::string good = fileBytes(alpha);
    writeBytes("empty.snr", "");
    writeBytes("half.snr", good.substr(0, good.size() / 2));
    writeBytes("bands29.snr", good.substr(0, good.rfind("\r\n", good.size() - 3) + 2));
    writeBytes("word.snr",
               "\"" + scramble("T") + "\"\r\n\"" + scramble("Q") + "\"\r\n\"\"\r\nmany\r\n");
    std::string noise(4096, '\0');
    for (char& c : noise) c = char(pick(256));
    writeBytes("noise.snr", noise);
    QDir(dir.path()).mkdir("sub");
    QDir(dir.path()).mkdir("folder.snr");
    writeSnr(dir, "sub/inner.snr", beta);
}

bool RandomEvents::pageShown() {
    const char* page[] = {"Label2", "Label6", "QUEST", "Label7", "Label8"};
    int shown = 0;
    for (const char* name : page) shown += control<FormLabel>(name)->isVisible();
    EXPECT_TRUE(shown == 0 || shown == 5) << "the page is shown only in part";
    return shown == 5;
}

bool RandomEvents::panelShown() {
    const char* panel[] = {"Drive", "Dir", "File", "Command2", "Label4"};
    int shown = 0;
    for (const char* name : panel) shown += control(name)->isVisible();
    EXPECT_TRUE(shown == 0 || shown == 5) << "the panel is shown only in part";
    return shown == 5;
}

// A left click through the platform window at the middle of a control: whatever shown control
// lies on top there receives it, as it would for a person.
void RandomEvents::click() {
    QWidget* target = control(kClickable[pick(int(std::size(kClickable)))]);
    const QPoint pixel = target->geometry().center();
    QWidget* hit = controlAt(pixel);
    const QString name = hit ? hit->objectName() : QString();
    if (name == "Drive") return;  // its pop-up list is pickDrive's business
    const bool yes = pick(2) == 0;
    Runtime::setNextAnswer(name == "Label13" ? (yes ? kYes : kNo) : kOk);
    clickAt(pixel);
    const int boxes = int(Runtime::messages().size());
    if (name == "Label17") {
        model.screen = Screen::Panel;
    } else if (name == "Command2") {
        model.screen = form->player().loaded() ? Screen::Page : Screen::None;
    } else if (name == "Label13") {
        ASSERT_EQ(boxes, 1);
        EXPECT_EQ(Runtime::messages().front().buttons, Buttons::YesNo);
        model.programEnds += yes;
        (yes ? exitsConfirmed : exitsRefused)++;
    } else if (name == "Label2") {
        ASSERT_EQ(boxes, 1);
        const bool all = choosedall(form->player().questionnaire());
        const char* title = all ? "Query results" : "Quillane - Problem";
        EXPECT_EQ(Runtime::messages().front().title, QString::fromLatin1(title));
    } else if (name == "Label14") {
        EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
        form->showNormal();  // the person brings it back from the task bar
    }
    const bool boxExpected =
        name == "Label13" || name == "Label2" || name == "Label1" || name == "Label16";
    EXPECT_EQ(boxes, boxExpected ? 1 : 0) << "click on " << name.toStdString();
}

// Press some buttons over the title band, move, release them: only the window's place changes.
void RandomEvents::drag() {
    QWindow* window = form->windowHandle();
    const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const int combination = 1 + pick(7);
    QPoint at(20 + pick(380), 5 + pick(20));
    QTest::mouseMove(window, at);
    for (int b = 0; b < 3; ++b)
        if (combination & (1 << b)) QTest::mousePress(window, kButtons[b], Qt::NoModifier, at);
    for (int step = 0; step < 3; ++step) {
        at += QPoint(pick(21) - 10, pick(21) - 10);
        QTest::mouseMove(window, at);
    }
    for (int b = 2; b >= 0; --b)
        if (combination & (1 << b)) QTest::mouseRelease(window, kButtons[b], Qt::NoModifier, at);
    EXPECT_EQ(form->size(), QSize(435, 411));
}

// A real double click on a listed file: the player holds what the engine reads from it.
void RandomEvents::doubleClickFile() {
    auto* list = control<FileListBox>("File");
    if (!list->isVisible() || list->count() == 0) return;
    QListWidgetItem* item = list->item(pick(list->count()));
    list->scrollToItem(item);
    list->setCurrentItem(item);
    const QString path = control<DirListBox>("Dir")->path() + "/" + item->text();
    const LoadResult expected = readQuestionnaire(path.toStdString());
    // The panel reads its folder again when it comes back, so the item may be gone by then.
    const QString name = item->text();
    const qsizetype boxes = Runtime::messages().size();
    if (!expected.ok()) Runtime::setNextAnswer(kOk);
    doubleClickAt(list, item);
    SCOPED_TRACE(path.toStdString());
    EXPECT_EQ(form->player().fileerr(), !expected.ok());
    // A failure, and only a failure, is told in one box.
    ASSERT_EQ(Runtime::messages().size(), boxes + (expected.ok() ? 0 : 1));
    if (!expected.ok()) {
        EXPECT_EQ(Runtime::messages().back().title, "Quillane - Problem");
        EXPECT_EQ(Runtime::messages().back().prompt,
                  name + " could not be opened:\n" +
                      QString::fromStdString(loadFailureSentence(expected.error)));
    }
    if (expected.ok()) {
        EXPECT_EQ(form->player().questionnaire(), *expected.value);
        model.screen = Screen::Page;
        ++goodLoads;
    } else {
        model.screen = Screen::Panel;
        EXPECT_TRUE(control<FormLabel>("Label3")->caption().isEmpty()) << "title after a failure";
        ++failedLoads;
    }
}

// A double click on an entry of the folder list; a person who wandered off comes back.
void RandomEvents::doubleClickFolder() {
    auto* folders = control<DirListBox>("Dir");
    if (!folders->isVisible() || folders->count() == 0) return;
    QListWidgetItem* item = folders->item(pick(folders->count()));
    folders->scrollToItem(item);
    doubleClickAt(folders, item);
    const QString home = QDir(dir.path()).canonicalPath();
    if (!folders->path().startsWith(home)) folders->setPath(home);
}

// Picks a drive, readable or not. Picking another drive that cannot be read brings exactly one
// "Error" box naming it, and the lists go back to the fallback drive; on Windows only drive A is
// named, and the other pass without a word. Any other pick brings no box.
void RandomEvents::pickDrive() {
    auto* drives = control<DriveListBox>("Drive");
    if (!drives->isVisible() || drives->count() == 0) return;
    const int index = pick(drives->count());
    const QString picked = drives->itemText(index);
    const bool unreadable = unreadableDrives().contains(picked);
#ifdef Q_OS_WIN
    const bool named = unreadable && picked == QLatin1String("a:");
#else
    const bool named = unreadable;
#endif
    const bool box = named && picked != drives->drive();
    if (box) Runtime::setNextAnswer(kOk);
    drives->setCurrentIndex(index);
    SCOPED_TRACE("drive " + picked.toStdString());
    ASSERT_EQ(Runtime::messages().size(), box ? 1 : 0);
    if (box) {
        EXPECT_EQ(Runtime::messages().front().title, QStringLiteral("Error"));
        EXPECT_EQ(Runtime::messages().front().prompt, "error reading drive " + picked);
        EXPECT_EQ(drives->drive(), fallbackDrive());
        ++unreadablePicks;
    }
}

void RandomEvents::checkWindow(int event, const char* what) {
    SCOPED_TRACE(testing::Message() << "event " << event << " (" << what << ")");
    const Player& p = form->player();
    const bool page = pageShown(), panel = panelShown();
    ASSERT_FALSE(page && panel) << "page and panel shown together";
    ASSERT_EQ(page, model.screen == Screen::Page);
    ASSERT_EQ(panel, model.screen == Screen::Panel);
    ASSERT_EQ(programEnds, model.programEnds);
    ASSERT_EQ(control<FormLabel>("Label6")->caption(),
              QStringLiteral("Question  %1/ 11").arg(p.qnum() + 1));
    if (!page) return;
    const ItemList& answers = p.answers();
    EXPECT_EQ(control<FormLabel>("QUEST")->caption().toStdString(),
              toUtf8(p.question(), form->codePage()));
    EXPECT_EQ(control<FormLabel>("Label3")->caption().toStdString(),
              toUtf8(p.questionnaire().title, form->codePage()));
    for (int i = 0; i < kShownAnswers; ++i) {
        auto* label = control<FormLabel>(("answ(" + std::to_string(i) + ")").c_str());
        ASSERT_EQ(label->isVisible(), i < answers.listCount()) << "answer label " << i;
        const bool chosen = i == answers.listIndex();
        EXPECT_EQ(label->foreColor(), colorFromBgr(chosen ? 0x00FF00 : 0x008000));
    }
}

TEST_F(RandomEvents, WindowStaysConsistentThroughThousandsOfEvents) {
    ASSERT_EQ(model.screen, Screen::None);
    checkWindow(0, "start");
    for (int event = 1; event <= kEvents; ++event) {
        Runtime::clearMessages();
        const int kind = pick(20);
        const char* what = kind < 12   ? "click"
                           : kind < 14 ? "drag"
                           : kind < 17 ? "file"
                           : kind < 19 ? "folder"
                                       : "drive";
        if (kind < 12)
            click();
        else if (kind < 14)
            drag();
        else if (kind < 17)
            doubleClickFile();
        else if (kind < 19)
            doubleClickFolder();
        else
            pickDrive();
        checkWindow(event, what);
        if (HasFatalFailure()) return;
    }
    // The run only proves something if it went everywhere.
    EXPECT_GT(goodLoads, 10);
    EXPECT_GT(failedLoads, 10);
    EXPECT_GT(exitsConfirmed, 0);
    EXPECT_GT(exitsRefused, 0);
    EXPECT_GT(unreadablePicks, 0);
}

}  // namespace
}  // namespace quillane::test
