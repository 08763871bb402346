#pragma once

#include <QHash>
#include <QSize>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

namespace writer {

// The writer's guide in a window of its own, drawn from its Markdown with its pictures, so that
// Help works on a system with no program for .md files. A link within the guide scrolls to its
// heading, a link to another guide beside it opens that one here, and a web address goes to the
// desktop's browser. A picture wider than the window is shown at the window's width. Finding
// the guide (HelpFile) and saying that there is none are the caller's.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the guide at path (a Markdown file), its pictures looked for in its folder; false,
    // with nothing changed, when the file cannot be read.
    bool showGuide(const QString& path);
    QTextBrowser& browser() const { return *browser_; }

  private:
    void follow(const QUrl& link);
    void fitPictures();
    QSize pictureSize(const QString& name);

    QTextBrowser* browser_ = nullptr;
    QHash<QUrl, QSize> pictureSizes_;  // each picture's own size, read once
};

}  // namespace writer
