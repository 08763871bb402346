/*
 * Three pieces of process-wide state live in function-local statics: a queue of preset answers, a
 * log of every box asked for, and a replaceable end of the program. msgBox logs each request
 * first, then returns the oldest queued answer if there is one, and only otherwise shows a real
 * QMessageBox. endProgram runs the hook when one is set, else stops the event loop; clearMessages
 * empties both the log and the queue.
 */
#include "desktop/runtime.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QQueue>

namespace quillane {
namespace {

QQueue<int>& nextAnswers() {
    static QQueue<int> answers;
    return answers;
}

QList<Message>& messageLog() {
    static QList<Message> log;
    return log;
}

std::function<void()>& endHook() {
    static std::function<void()> hook;
    return hook;
}

int runBox(const QString& prompt, Buttons buttons, const QString& title, QWidget* parent) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    // Plain text: a result text from a questionnaire file must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return kYes;
        case QMessageBox::No:
            return kNo;
        default:
            // Escape on a Yes/No box means No; on an OK box every way out is OK.
            return buttons == Buttons::YesNo ? kNo : kOk;
    }
}

}  // namespace

int Runtime::msgBox(const QString& prompt, Buttons buttons, const QString& title, QWidget* parent) {
    messageLog().append(Message{prompt, title, buttons});
    // A queued answer is returned whatever the buttons: a queued kYes answers an OK box with 6.
    if (!nextAnswers().isEmpty()) return nextAnswers().dequeue();
    return runBox(prompt, buttons, title, parent);
}

void Runtime::endProgram() {
    // An empty std::function tests false, so setting an empty hook brings back the real exit.
    if (endHook()) {
        endHook()();
        return;
    }
    // exit only asks the event loop to stop and then returns to the caller.
    QCoreApplication::exit(0);
}

void Runtime::setNextAnswer(int code) {
    nextAnswers().enqueue(code);
}

const QList<Message>& Runtime::messages() {
    return messageLog();
}

void Runtime::clearMessages() {
    messageLog().clear();
    nextAnswers().clear();
}

void Runtime::setEndProgramHook(std::function<void()> hook) {
    endHook() = std::move(hook);
}

}  // namespace quillane
