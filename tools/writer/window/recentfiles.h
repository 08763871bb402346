#pragma once

#include <QObject>
#include <QStringList>

class QMenu;

namespace writer {

// The files opened or saved last, newest first, kept in the writer's settings so they outlast
// the run, and offered in a menu. Opening the one chosen is the window's.
class RecentFiles : public QObject {
    Q_OBJECT
  public:
    static constexpr int kKept = 8;

    explicit RecentFiles(QMenu& menu, QObject* parent = nullptr);

    QStringList files() const;
    void add(const QString& path);
    void remove(const QString& path);

  signals:
    void chosen(const QString& path);

  private:
    void store(const QStringList& files);
    void rebuildMenu();

    QMenu& menu_;
};

}  // namespace writer
