#pragma once

// What the tests of the writer's window share: a window shown offscreen with nothing left over
// from the test before (answers queued for its questions, messages, recent files), typing into
// its fields, and finding a field by the name a screen reader gives it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <memory>
#include <ostream>

#include "fixtures.h"
#include "mainwindow.h"

// GoogleTest shows a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace writer::test {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new window (one a test), shown and active so that focus and Tab work as for a person.
    MainWindow& openWindow();
    // A copy of an example's source in the test's own folder, fresh at each call.
    QString copyOfExample(const std::string& name);

    TempFolder folder;

  private:
    std::unique_ptr<MainWindow> window_;
};

// Replaces the field's text as a person selecting it all and typing would: one edit.
void type(QLineEdit* field, const QString& text);

// The widget of the window with this accessible name; fails the test when there is none.
QWidget* named(QWidget& window, const QString& name);

// Where the focus is: its accessible name, or its class when it has none.
QString focusName();

}  // namespace writer::test
