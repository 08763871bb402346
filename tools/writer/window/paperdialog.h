#pragma once

#include <QDialog>
#include <QPrinter>

#include "tools/writer/paper.h"
#include "tools/writer/papercontent.h"

class QComboBox;
class QPrintPreviewWidget;
class QPushButton;

namespace writer {

// What a paper dialog ends in: the platform's print dialog, or a PDF file.
enum class PaperPurpose { print, pdf };

// The questionnaire on paper before it goes out: a preview of the form for respondents or the
// scoring key, chosen in the dialog, on the locale's paper, which Page Setup changes; then
// Print… (the platform's print dialog) or Export PDF… (a file to write). Drawing many pages
// shows its progress and can be cancelled; a cancelled export writes nothing.
class PaperDialog : public QDialog {
    Q_OBJECT
  public:
    // stem names the PDF Export suggests ("sleep-form.pdf").
    PaperDialog(PaperContent content, PaperPurpose purpose, QString stem,
                QWidget* parent = nullptr);

    PaperKind kind() const;
    void setKind(PaperKind kind);
    QPrinter& printer() { return printer_; }
    QPrintPreviewWidget& preview() const { return *preview_; }

    // Print… and Export PDF…, as their buttons do them: each asks (the print dialog, a file
    // name through Dialogs), draws with progress, says what failed in a message box, and gives
    // whether the document went out.
    bool print();
    bool exportPdf();
    // The document drawn on device with progress; false when cancelled.
    bool draw(QPagedPaintDevice& device);

  private:
    QString suggestedName() const;
    // The document drawn where nothing is sent, at the printer's page and resolution; false
    // when cancelled.
    bool drawnWhereNothingIsSent(const PaperProgress& progress);

    PaperContent content_;
    QString stem_;
    QPrinter printer_;
    QComboBox* kind_ = nullptr;
    QPrintPreviewWidget* preview_ = nullptr;
};

}  // namespace writer
