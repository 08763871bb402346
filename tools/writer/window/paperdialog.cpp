#include "tools/writer/window/paperdialog.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "desktop/runtime.h"
#include "tools/writer/paper.h"
#include "tools/writer/window/dialogs.h"
#include "tools/writer/window/namedcombobox.h"

namespace writer {
namespace {

// The width a window's title takes in its title bar: the title in the application's font made
// bold, as title bars draw it, and the window's icon and three buttons, each taken as a square
// two lines high, with a line's room to spare.
int titleWidth(const QWidget& window) {
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window.windowTitle()) + 9 * metrics.lineSpacing();
}

// A progress dialog over a window that shows itself once the drawing takes a moment; told how
// far the drawing is, it moves and says whether the person cancelled. It is titled as the window
// it works for, and wide enough for its title not to be cut where the title bar has the room.
class Progress {
  public:
    Progress(const QString& what, QWidget* parent)
        : dialog_(what, QObject::tr("Cancel"), 0, kSteps, parent) {
        dialog_.setWindowTitle(parent->windowTitle());
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(400);
        dialog_.setMinimumWidth(titleWidth(dialog_));
    }
    PaperProgress function() {
        return [this](std::size_t done, std::size_t all) {
            dialog_.setValue(all ? static_cast<int>(done * kSteps / all) : kSteps);
            QApplication::processEvents();
            return !dialog_.wasCanceled();
        };
    }

  private:
    static constexpr int kSteps = 1000;
    QProgressDialog dialog_;
};

}  // namespace

PaperDialog::PaperDialog(PaperContent content, PaperPurpose purpose, QString stem, QWidget* parent)
    : QDialog(parent), content_(std::move(content)), stem_(std::move(stem)) {
    setWindowTitle(purpose == PaperPurpose::print ? tr("Print") : tr("Export PDF"));
    printer_.setPageLayout(paperLayout());
    printer_.setDocName(QString::fromStdString(content_.title));

    kind_ = new NamedComboBox(this);
    kind_->setAccessibleName(tr("Document"));
    kind_->addItem(tr("The form, for respondents"), static_cast<int>(PaperKind::form));
    kind_->addItem(tr("The scoring key"), static_cast<int>(PaperKind::key));
    auto* label = new QLabel(tr("&Document:"), this);
    label->setBuddy(kind_);
    auto* setup = new QPushButton(tr("Page &Setup\u2026"), this);

    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setAccessibleName(tr("Preview of the pages"));
    // The view inside the preview takes the focus; a screen reader names it as the preview.
    for (QGraphicsView* view : preview_->findChildren<QGraphicsView*>()) {
        view->setAccessibleName(preview_->accessibleName());
        view->viewport()->setAccessibleName(preview_->accessibleName());
    }
    preview_->fitToWidth();
    // The preview shows pages as they are recorded: it is not drawn again until they all are.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        preview_->setUpdatesEnabled(false);
        draw(*printer);
        preview_->setUpdatesEnabled(true);
    });
    connect(kind_, &QComboBox::currentIndexChanged, preview_, &QPrintPreviewWidget::updatePreview);
    connect(setup, &QPushButton::clicked, this, [this] {
        QPageSetupDialog dialog(&printer_, this);
        if (dialog.exec() == QDialog::Accepted) preview_->updatePreview();
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* go = buttons->addButton(
        purpose == PaperPurpose::print ? tr("&Print\u2026") : tr("&Export PDF\u2026"),
        QDialogButtonBox::AcceptRole);
    go->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(go, &QPushButton::clicked, this, [this, purpose] {
        if (purpose == PaperPurpose::print ? print() : exportPdf()) accept();
    });

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(kind_);
    top->addStretch();
    top->addWidget(setup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(preview_, 1);
    layout->addWidget(buttons);
    // A page and a half high where the screen has room, and never larger than the screen.
    QSize size(720, 820);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.9);
    resize(size);
}

PaperKind PaperDialog::kind() const {
    return static_cast<PaperKind>(kind_->currentData().toInt());
}

void PaperDialog::setKind(PaperKind kind) {
    kind_->setCurrentIndex(kind_->findData(static_cast<int>(kind)));
}

bool PaperDialog::draw(QPagedPaintDevice& device) {
    Progress progress(tr("Drawing the pages\u2026"), this);
    return printPaper(content_, kind(), device, progress.function());
}

bool PaperDialog::print() {
    if (!Dialogs::askPrint(printer_, this)) return false;
    Progress progress(tr("Printing\u2026"), this);
    const PaperProgress tell = progress.function();
    // The pages are drawn twice, each pass half of the progress: first where nothing is sent,
    // then on the printer. A printer takes what was drawn on it even when the print is
    // cancelled on some systems (Qt's print engines on Linux cannot abort a job), so it is
    // given the pages only once the person has let them all be drawn.
    if (!drawnWhereNothingIsSent(
            [&](std::size_t done, std::size_t all) { return tell(done, 2 * all); }))
        return false;
    return printPaper(content_, kind(), printer_, [&](std::size_t done, std::size_t all) {
        if (tell(all + done, 2 * all)) return true;
        printer_.abort();  // where the system can, a print cancelled now is not sent either
        return false;
    });
}

bool PaperDialog::drawnWhereNothingIsSent(const PaperProgress& progress) {
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter rehearsal(&nowhere);
    rehearsal.setPageLayout(printer_.pageLayout());
    rehearsal.setResolution(printer_.resolution());
    return printPaper(content_, kind(), rehearsal, progress);
}

QString PaperDialog::suggestedName() const {
    return stem_ +
           (kind() == PaperKind::key ? QStringLiteral("-key.pdf") : QStringLiteral("-form.pdf"));
}

bool PaperDialog::exportPdf() {
    QString path =
        Dialogs::savePath(this, tr("Export PDF"), suggestedName(), tr("PDF documents (*.pdf)"));
    if (path.isEmpty()) return false;
    path = withSuffix(path, QStringLiteral("pdf"));
    Progress progress(tr("Writing %1\u2026").arg(QFileInfo(path).fileName()), this);
    const auto written =
        writer::exportPdf(content_, kind(), path, printer_.pageLayout(), progress.function());
    if (!written.ok())
        quillane::Runtime::msgBox(written.error, quillane::Buttons::Ok, windowTitle(), this);
    return written.ok() && *written.value;
}

}  // namespace writer
