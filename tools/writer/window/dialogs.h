#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "tools/writer/window/codepages.h"

class QPrinter;
class QWidget;

namespace writer {

// The questions the writer asks a person that the runtime's message boxes (desktop/runtime.h)
// cannot ask: whether to save changes (Save, Discard or Cancel), which file to open or write,
// which code page a questionnaire file's texts are in, and where and how to print. Like the
// runtime, every question goes through here so that tests can answer it without a person; what
// follows from the answer is the window's.
class Dialogs {
  public:
    enum class Unsaved { save, discard, cancel };

    // "Save the changes to NAME?" with Save, Discard and Cancel, Save the default.
    static Unsaved askUnsaved(const QString& name, QWidget* parent);
    // A file to open or to write, through the platform's file dialog; empty when cancelled.
    static QString openPath(QWidget* parent, const QString& caption, const QString& filters);
    static QString savePath(QWidget* parent, const QString& caption, const QString& suggested,
                            const QString& filters);
    // The code page the texts of the questionnaire file at path are in, chosen by its samples
    // (CodePageChooser) with `first` chosen first; nothing when cancelled.
    static std::optional<int> codePageFor(const QString& path,
                                          const std::vector<CodePageSample>& samples, int first,
                                          QWidget* parent);
    // The platform's print dialog for printer, which it sets up; whether the person chose Print.
    static bool askPrint(QPrinter& printer, QWidget* parent);

    // Test hooks. An answer set here is given by the next question of its kind, which is then
    // not shown; answers queue up in order. An empty path, no code page, or a print not chosen,
    // is a Cancel. Every question asked, answered or shown, is kept in asked() as "unsaved",
    // "open", "save", "codepage" or "print" followed by a space and its name or caption.
    static void setNextUnsaved(Unsaved answer);
    static void setNextPath(const QString& path);
    static void setNextCodePage(std::optional<int> page);
    static void setNextPrint(bool print);
    static const QStringList& asked();
    static void clear();
};

// The path with the suffix given when it has none, as a name typed into a file dialog is taken.
QString withSuffix(const QString& path, const QString& suffix);

}  // namespace writer
