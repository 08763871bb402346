#include "tools/writer/window/helpwindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace writer {
namespace {

// The anchor a heading gets where the guide is read on the web: its words in lower case,
// joined by hyphens, without punctuation ("On paper" is #on-paper).
QString anchorOf(const QString& heading) {
    static const QRegularExpression punctuation(QStringLiteral("[^\\w\\- ]"));
    return heading.toLower().remove(punctuation).replace(u' ', u'-');
}

// The size a picture is drawn at by itself, from the resource the browser loads for it.
QSize naturalSize(const QVariant& resource) {
    if (resource.typeId() == QMetaType::QImage) return resource.value<QImage>().size();
    if (resource.typeId() == QMetaType::QPixmap) return resource.value<QPixmap>().size();
    return QImage::fromData(resource.toByteArray()).size();
}

class PictureFitter final : public QObject {
  public:
    PictureFitter(QWidget* viewport, std::function<void()> fit)
        : QObject(viewport), fit_(std::move(fit)) {
        viewport->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) fit_();
        return false;
    }

  private:
    std::function<void()> fit_;
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("%1 Help").arg(QCoreApplication::applicationName()));
    browser_ = new QTextBrowser(this);
    browser_->setAccessibleName(tr("Guide"));
    // Links are followed here: a heading within the guide, or the web in the desktop's browser.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::follow);
    new PictureFitter(browser_->viewport(), [this] { fitPictures(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // About eighty letters wide and a page high, within the screen.
    QSize size(browser_->fontMetrics().horizontalAdvance(u'x') * 100,
               browser_->fontMetrics().lineSpacing() * 45);
    if (const QScreen* on = parent ? parent->screen() : screen())
        size = size.boundedTo(on->availableSize() * 0.9);
    resize(size);
}

bool HelpWindow::showGuide(const QString& path) {
    if (!QFileInfo(path).isReadable()) return false;
    browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()),
                        QTextDocument::MarkdownResource);
    if (browser_->document()->isEmpty()) return false;
    fitPictures();
    return true;
}

void HelpWindow::follow(const QUrl& link) {
    const QUrl here = browser_->source();
    const QUrl target = here.resolved(link);
    if (target.isLocalFile() && target.adjusted(QUrl::RemoveFragment) != here &&
        QFileInfo(target.toLocalFile()).isReadable()) {
        browser_->setSource(target.adjusted(QUrl::RemoveFragment), QTextDocument::MarkdownResource);
        fitPictures();
    } else if (!target.isLocalFile()) {
        QDesktopServices::openUrl(target);
        return;
    }
    if (!link.hasFragment()) return;
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || anchorOf(block.text()) != link.fragment())
            continue;
        // The heading at the top of the view, as a link to it on a web page puts it.
        browser_->verticalScrollBar()->setValue(browser_->verticalScrollBar()->maximum());
        browser_->setTextCursor(QTextCursor(block));
        browser_->ensureCursorVisible();
        return;
    }
}

QSize HelpWindow::pictureSize(const QString& name) {
    const QUrl picture = browser_->source().resolved(QUrl(name));
    auto known = pictureSizes_.find(picture);
    if (known == pictureSizes_.end())
        known = pictureSizes_.insert(
            picture, naturalSize(browser_->loadResource(QTextDocument::ImageResource, picture)));
    return *known;
}

// Every picture as wide as it is, or as the view where the view is narrower, in proportion.
void HelpWindow::fitPictures() {
    const int room = browser_->viewport()->width() -
                     2 * static_cast<int>(browser_->document()->documentMargin()) - 8;
    if (room <= 0) return;
    QTextDocument& document = *browser_->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            const QSize natural = pictureSize(picture.name());
            if (natural.isEmpty()) continue;
            // Pictures side by side in a table share the width.
            const QTextTable* table = QTextCursor(block).currentTable();
            const double width =
                std::min<double>(natural.width(), table ? room / table->columns() - 8 : room);
            if (picture.width() == width) continue;
            picture.setWidth(width);
            picture.setHeight(width * natural.height() / natural.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
}

}  // namespace writer
