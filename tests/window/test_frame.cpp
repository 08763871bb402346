// The window frame: dragging by the top band, minimising, the exit confirmation and every
// message box the window shows, with its exact prompt, title and buttons.

#include <QMoveEvent>
#include <QTest>
#include <functional>

#include "desktop/runtime.h"
#include "forms/formlabel.h"
#include "tests/window/fixtures.h"
#include "volumes/filelists.h"

namespace quillane::test {
namespace {

using FrameTest = FormTest;

// Records every place the window is moved to, in order.
class MoveRecorder : public QObject {
  public:
    // Each Move event's position is appended in arrival order, so a move done in two steps leaves
    // its intermediate point in the list.
    QList<QPoint> places;
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false lets every event, Move included, go on to the window, so the recorder
        // only observes.
        if (event->type() == QEvent::Move) places << static_cast<QMoveEvent*>(event)->pos();
        return false;
    }
};

struct DragCase {
    const char* why;
    bool anchorFirst;  // a movement with no button held at (3000, 225) twips comes first
    // Going by the case descriptions, button is a bit mask (1 left, 2 right, 4 middle, 3 left and
    // right) and shift is one too (1 shift, 6 ctrl and alt).
    int button, shift;
    float x, y;       // the movement under test, twips within the band
    // The expected pixels are the twip offset from the anchor divided by 15: (3150 - 3000) / 15 =
    // 10 and (300 - 225) / 15 = 5, while (2850 - 3000) / 15 gives -10.
    QPoint shift_px;  // how far the window moves
    // The anchor only changes on a movement with no button held; every other case leaves it where
    // it was.
    float mx, my;     // the anchor afterwards
};

const DragCase kDrags[] = {
    {"no button records the anchor and moves nothing", false, 0, 0, 3000, 225, {0, 0}, 3000, 225},
    {"the left button moves by the offset from the anchor",
     true,
     1,
     0,
     3150,
     300,
     {10, 5},
     3000,
     225},
    {"an empty anchor counts as 0", false, 1, 0, 150, 75, {10, 5}, 0, 0},
    {"a shift key changes nothing", true, 1, 1, 3150, 300, {10, 5}, 3000, 225},
    {"ctrl and alt change nothing", true, 1, 6, 2850, 150, {-10, -5}, 3000, 225},
    {"the right button does nothing", true, 2, 0, 3150, 300, {0, 0}, 3000, 225},
    {"the middle button does nothing", true, 4, 0, 3150, 300, {0, 0}, 3000, 225},
    {"left and right together do nothing", true, 3, 0, 3150, 300, {0, 0}, 3000, 225},
};

TEST_F(FrameTest, DragFollowsTheAnchorTopFirstThenLeft) {
    showWindow();
    for (const DragCase& drag : kDrags) {
        // Resetting the anchor and position on each pass keeps one case from leaking into the
        // next.
        form->mx = 0;
        form->my = 0;
        form->move(100, 100);
        // The no-button movement sets the anchor to (3000, 225) before the movement under test.
        if (drag.anchorFirst) form->move_MouseMove(0, 0, 3000, 225);
        // The recorder is installed only around the movement under test, so the reset and anchor
        // moves are not recorded.
        MoveRecorder recorder;
        form->installEventFilter(&recorder);
        form->move_MouseMove(drag.button, drag.shift, drag.x, drag.y);
        form->removeEventFilter(&recorder);
        const QPoint target = QPoint(100, 100) + drag.shift_px;
        EXPECT_EQ(form->pos(), target) << drag.why;
        EXPECT_EQ(form->mx, drag.mx) << drag.why;
        EXPECT_EQ(form->my, drag.my) << drag.why;
        // The top-then-left order is only visible when both axes change: the first recorded point
        // keeps x at 100 with the new y.
        if (drag.shift_px.x() != 0 && drag.shift_px.y() != 0) {
            EXPECT_EQ(recorder.places, QList<QPoint>({{100, target.y()}, target}))
                << drag.why << ": Top moves before Left";
        }
        // Dragging must never resize the window away from 435 by 411.
        EXPECT_EQ(form->size(), QSize(435, 411)) << drag.why;
    }
}

// Real pointer events go through the window, which checks where a press may start a drag.
TEST_F(FrameTest, RealDragStartsOnTheBandNotOnTheMarksOrTheTitle) {
    showWindow();
    struct Case {
        const char* why;
        QPoint start;
        bool moves;
    } cases[] = {
        {"the band moves the window", {200, 15}, true},
        {"the minimise mark does not", {15, 15}, false},
        {"the close mark does not", {415, 15}, false},
        {"the painted title below the band does not", {200, 40}, false},
    };
    // Events are sent to the native window handle so they take the same path as real input.
    QWindow* window = form->windowHandle();
    for (const Case& c : cases) {
        form->move(100, 100);
        QTest::mouseMove(window, c.start);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, c.start);
        // The pointer stays where it went on the screen while the window moves under it.
        const QPoint pointer = form->mapToGlobal(c.start + QPoint(10, 5));
        QTest::mouseMove(window, c.start + QPoint(10, 5));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, form->mapFromGlobal(pointer));
        EXPECT_EQ(form->pos(), c.moves ? QPoint(110, 105) : QPoint(100, 100)) << c.why;
    }
}

TEST_F(FrameTest, MinimiseMarkMinimisesAndKeepsTheState) {
    showWindow();
    // Label17_Click comes first so that the Drive control is on view when the window is minimised.
    form->Label17_Click();
    form->Label14_Click();
    EXPECT_TRUE(form->windowState().testFlag(Qt::WindowMinimized));
    // Minimising must not hide the Drive control.
    EXPECT_TRUE(control<QWidget>("Drive")->isVisibleTo(form.get()));
}

struct MessageCase {
    const char* why;
    // The action receives the fixture as well as the form so it can reach controls by name.
    std::function<void(FormTest&, Form1&)> action;
    const char* prompt;
    const char* title;
    Buttons buttons;
};

TEST_F(FrameTest, EveryMessageHasItsExactPromptTitleAndButtons) {
    const MessageCase cases[] = {
        {"help", [](FormTest&, Form1& f) { f.Label1_Click(); },
         "For help go to www.quillane.org/help  ", "Help", Buttons::Ok},
        {"about", [](FormTest&, Form1& f) { f.Label16_Click(); },
         "          Quillane - Ver 0.93 Beta\n"
         "          Visit Us At www.quillane.org     \n"
         "              E-mail: team@quillane.org\n"
         "\n"
         "                 M. ARDEN & T. VOSS",
         "About", Buttons::Ok},
        {"exit", [](FormTest&, Form1& f) { f.Label13_Click(); },
         "    Are you sure you want to exit?", "Quillane", Buttons::YesNo},
        {"submit with the built-in content, nothing answered",
         [](FormTest&, Form1& f) { f.Label2_Click(); },
         "You didnt answered all the questions\n"
         "in order to confirm the form you have to CHOOSE and MARK all answers",
         "Quillane - Problem", Buttons::Ok},
        {"a volume that cannot be read",
         [](FormTest& t, Form1& f) {
             f.Label17_Click();
             // Pointing the drive list at an unreadable volume raises the error box; its text
             // depends on the platform.
             t.control<DriveListBox>("Drive")->setDrive(unreadableDrive());
         },
#ifdef Q_OS_WIN
         "error reading drive a:",
#else
         "error reading drive /media/nodisk",
#endif
         "Error", Buttons::Ok},
    };
    for (const MessageCase& c : cases) {
        // Clearing the record on each pass lets exactly one message be expected per case.
        Runtime::clearMessages();
        // Answering No to the exit question keeps the program running for the later cases.
        Runtime::setNextAnswer(c.buttons == Buttons::YesNo ? kNo : kOk);
        c.action(*this, *form);
        ASSERT_EQ(Runtime::messages().size(), 1) << c.why;
        const Message& shown = Runtime::messages().front();
        EXPECT_EQ(shown.prompt, QString::fromUtf8(c.prompt)) << c.why;
        EXPECT_EQ(shown.title, c.title) << c.why;
        EXPECT_EQ(shown.buttons, c.buttons) << c.why;
        // msgres holds whatever answer the message box returned.
        EXPECT_EQ(form->msgres, c.buttons == Buttons::YesNo ? kNo : kOk) << c.why;
    }
}

TEST_F(FrameTest, ExitAnsweredNoChangesNothingAndYesEndsTheProgram) {
    Questionnaire q = makeQuestionnaire("Title", std::vector<int>(11, 3), {});
    loadThroughPanel(q);
    form->Label8_Click();
    // Choosing an answer gives the window a changed state, which a No to the exit question must
    // leave untouched.
    form->answ_Click(2);
    const Questionnaire before = form->player().questionnaire();

    Runtime::setNextAnswer(kNo);
    form->Label13_Click();
    // programEnds counts requests to end the program; No must leave it at zero.
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(form->player().questionnaire(), before);
    EXPECT_EQ(form->player().qnum(), 1);
    EXPECT_EQ(form->msgres, kNo);
    EXPECT_TRUE(control<QWidget>("QUEST")->isVisibleTo(form.get()));

    Runtime::setNextAnswer(kYes);
    form->Label13_Click();
    // A Yes ends the program exactly once.
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(form->msgres, kYes);
}

// Closing the window by the platform's own means (Alt+F4, a task bar's menu) asks nothing: only
// the close mark and Ctrl+Q confirm.
TEST_F(FrameTest, AClosingByThePlatformAsksNothing) {
    loadThroughPanel(makeQuestionnaire("Title", std::vector<int>(11, 3), {}));
    showWindow();
    Runtime::clearMessages();
    // close() returning true means nothing vetoed the close, and the empty message list shows no
    // confirmation was asked.
    EXPECT_TRUE(form->close()) << "the window does not refuse to close";
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Runtime::messages().isEmpty());
}

}  // namespace
}  // namespace quillane::test
