#pragma once

// What the tests of the writer's window share: a window shown offscreen with nothing left over
// from the test before (answers queued for its questions, messages, recent files), typing into
// its fields, and finding a field by the name a screen reader gives it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <functional>
#include <memory>
#include <ostream>

#include "tests/writer/fixtures.h"
#include "tools/writer/window/mainwindow.h"
#include "tools/writer/window/rowlist.h"

// GoogleTest shows a QString as its text, in a check's values and in its messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace writer::test {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new window (one a test), shown and active so that focus and Tab work as for a person.
    MainWindow& openWindow();
    // The window goes, as when a person closes it.
    void closeWindow() { window_.reset(); }
    // A copy of an example's source in the test's own folder, fresh at each call.
    QString copyOfExample(const std::string& name);

    TempFolder folder;

  private:
    std::unique_ptr<MainWindow> window_;
};

// Replaces the field's text as a person selecting it all and typing would: one edit. A field
// is a one-line field or a text box.
void type(QWidget* field, const QString& text);

// The text a field shows.
QString textOf(const QWidget* field);

// The text a row list's cell shows, or "(no row)".
QString cellText(const RowList& rows, int row, int column);

// Runs check on the window's questions page (at the first question) and then on its results
// page, each named in a failure's trace.
void onEachPage(MainWindow& window, const std::function<void()>& check);

// Lets the window show what snr says of the draft as it stands: the preview, the findings and
// the chart follow the draft once it is judged, off the window's thread.
void settle(MainWindow& window);

// The widget of the window with this accessible name; fails the test when there is none.
QWidget* named(QWidget& window, const QString& name);

// Where the focus is: its accessible name, or its class when it has none.
QString focusName();

}  // namespace writer::test
