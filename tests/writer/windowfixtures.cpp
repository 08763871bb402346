/*
 * Sets up and tears down the window tests and gives them helpers that act as a person would. SetUp
 * clears the queued dialog answers and runtime messages and points user settings at the test's own
 * folder; openWindow makes a window that TearDown destroys before clearing again. The other
 * helpers type into fields, read cells, wait for the draft to be judged, and find widgets by
 * accessible name.
 */
#include "tests/writer/windowfixtures.h"

#include <QApplication>
#include <QSettings>
#include <QTest>
#include <filesystem>

#include "desktop/runtime.h"
#include "tools/writer/window/dialogs.h"
#include "tools/writer/window/fielddelegate.h"
#include "tools/writer/window/rowmodel.h"
#include "tools/writer/window/textbox.h"
#include "tools/writer/window/writeridentity.h"

namespace writer::test {

void WindowTest::SetUp() {
    // The window names itself after the program, and so does its title.
    setProgramIdentity();
    Dialogs::clear();
    quillane::Runtime::clearMessages();
    // The recent files of a run of tests stay in its own folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(folder.path("settings").string()));
}

void WindowTest::TearDown() {
    // The window goes before the queues are cleared, so nothing it records while going reaches the
    // next test.
    window_.reset();
    Dialogs::clear();
    quillane::Runtime::clearMessages();
}

MainWindow& WindowTest::openWindow() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QApplication::setActiveWindow(window_.get());
    // EXPECT rather than ASSERT: a window that never becomes active fails the test but still
    // returns it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    return *window_;
}

QString WindowTest::copyOfExample(const std::string& name) {
    const auto path = folder.path(name);
    // Overwriting makes a second call for the same name restore the example's bytes over any
    // edits.
    std::filesystem::copy_file(std::filesystem::path(QUILLANE_EXAMPLES_DIR) / name, path,
                               std::filesystem::copy_options::overwrite_existing);
    // As Qt spells paths, with forward slashes on every system.
    return QString::fromStdU16String(path.generic_u16string());
}

void type(QWidget* field, const QString& text) {
    ASSERT_TRUE(field);
    field->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        // Selecting all and inserting replaces the text as one edit, so one undo brings it back.
        line->selectAll();
        line->insert(text);
    } else if (auto* box = qobject_cast<TextBox*>(field)) {
        box->selectAll();
        box->insertPlainText(text);
    } else {
        ADD_FAILURE() << "not a field: " << field->metaObject()->className();
    }
}

QString textOf(const QWidget* field) {
    return FieldDelegate::textOf(field);
}

QString cellText(const RowList& rows, int row, int column) {
    const QModelIndex index = rows.model().index(row, column);
    // A row or column past the end gives an invalid index, hence the placeholder.
    return index.isValid() ? index.data().toString() : QStringLiteral("(no row)");
}

void settle(MainWindow& window) {
    const Document& doc = window.document();
    // Polls for up to 30 seconds until the judged generation catches up with the draft's.
    EXPECT_TRUE(QTest::qWaitFor([&] { return doc.judgedGeneration() == doc.generation(); }, 30000))
        << "the draft was not judged";
}

QWidget* named(QWidget& window, const QString& name) {
    // The first visible match wins; a same-named widget on a hidden page is passed over.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->accessibleName() == name && w->isVisibleTo(&window)) return w;
    ADD_FAILURE() << "no field named " << name.toStdString();
    return nullptr;
}

QString focusName() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return QStringLiteral("(nothing)");
    return w->accessibleName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->accessibleName();
}

void onEachPage(MainWindow& window, const std::function<void()>& check) {
    // The questions page is checked first, then the results page.
    for (const bool results : {false, true}) {
        SCOPED_TRACE(results ? "results" : "questions");
        if (results)
            window.showResults();
        else
            window.showQuestion(0);
        check();
    }
}

}  // namespace writer::test
