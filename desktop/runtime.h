#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace quillane {

// The button sets of a message box: OK alone (0) or Yes and No with Yes the default (4).
enum class Buttons { Ok = 0, YesNo = 4 };

// The codes a message box returns for the button that closed it.
inline constexpr int kOk = 1;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

// One message box as the window asked for it.
struct Message {
    QString prompt;
    QString title;
    Buttons buttons = Buttons::Ok;
};

// The thin runtime layer of the window: modal message boxes and the end of the program. Every
// message box and the end of the program go through here, so tests can answer a box and stand
// in for the end without a person or a dying process. File-system access is FileSystem's.
class Runtime {
  public:
    // Shows a modal box with the prompt (a line feed breaks its line), the buttons and the
    // title, never an icon, and returns the code of the button that closed it.
    static int msgBox(const QString& prompt, Buttons buttons, const QString& title,
                      QWidget* parent = nullptr);

    // Ends the program: the event loop stops and no further event procedure runs. The caller
    // returns straight after, which matters only when a test has replaced the end.
    static void endProgram();

    // Test hooks. An answer set here is returned by the next message box, which is then not
    // shown; answers queue up in order. Every box, answered or shown, is kept in messages().
    static void setNextAnswer(int code);
    static const QList<Message>& messages();
    static void clearMessages();
    // Replaces the end of the program; an empty function restores the real end.
    static void setEndProgramHook(std::function<void()> hook);
};

}  // namespace quillane
