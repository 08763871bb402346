#pragma once

#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>

#include "volumes/filesystem.h"
#include "volumes/volumedoor.h"

namespace quillane {

class FollowFolder;

// The drive list of the file chooser panel. On Windows it offers the drive letters ("c:");
// elsewhere the mounted volumes a person would recognise ("/", the home folder, removable
// media), never pseudo file systems. Changing the drive, by the user or by setDrive, emits
// Change at once; reading or listing a drive is left to the folder list. The three lists of a
// panel share one door (volumedoor.h), through which they read every volume.
class DriveListBox : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveListBox(std::shared_ptr<VolumeDoor> door, QWidget* parent = nullptr);

    QString drive() const;  // the drive text on show
    // Selects the drive (adding it if missing) and emits Change when it differs.
    void setDrive(const QString& drive);

    void showPopup() override;

  signals:
    void Change();

  protected:
    // The wheel over the closed list leaves the drive alone: each step would read a volume.
    void wheelEvent(QWheelEvent* event) override;

  private:
    void refill(QStringList drives);
    void onIndexChanged(int index);

    std::shared_ptr<VolumeDoor> door_;
    QString shown_;           // the drive on show; Change is raised only when it differs
    bool refilling_ = false;  // set while the items are replaced from code
};

// The folder list: the current folder's path and its subfolders. setPath with a drive text moves
// to that drive's current folder. A path that cannot be read leaves the list where it was and
// returns false; a successful move to another folder emits Change at once. Shown again, it reads
// its folder again, and while it shows it follows folders made and removed there.
class DirListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit DirListBox(std::shared_ptr<VolumeDoor> door, QWidget* parent = nullptr);

    QString path() const;
    bool setPath(const QString& path);

  signals:
    void Change();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool openFolder(const QString& folder);
    void moveTo(const QString& folder);
    // Reads the folder on show again; without an answer the list keeps what it shows.
    void reread();
    void refill(const QStringList& subfolders);
    void addEntry(const QString& folder, int depth, const QIcon& icon, const QString& role);
    void openEntry(QListWidgetItem* item);

    std::shared_ptr<VolumeDoor> door_;
    QString path_;  // with "/" separators, as QDir gives it
    FollowFolder* follow_ = nullptr;
};

// The file list: the files of one folder whose names match the pattern, in any letter case, in
// name order. A double click on an entry, or Return on the selected one, emits dblClick. Shown
// again, it reads its folder again, and while it shows it follows files saved and deleted there,
// keeping the selected file selected while it is there.
class FileListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FileListBox(std::shared_ptr<VolumeDoor> door, QWidget* parent = nullptr,
                         const QString& pattern = QStringLiteral("*"));

    QString path() const;
    bool setPath(const QString& path);
    QString pattern() const;
    void setPattern(const QString& pattern);
    QString fileName() const;  // the selected name without its folder, or empty
    // The selected name as the file system stores it, by which it opens; empty with none.
    std::filesystem::path nativeName() const;

  signals:
    void dblClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Lists the folder afresh, or again: a read of the same folder again keeps the selected
    // file selected, and without an answer keeps the list as it is. Afresh, a folder that does
    // not answer lists nothing.
    enum class Reading { Afresh, Again };
    void refill(Reading reading = Reading::Afresh);
    void showFiles(const QList<ListedFile>& files, bool keepSelection);

    std::shared_ptr<VolumeDoor> door_;
    QString path_;
    QString pattern_;
    QList<ListedFile> listed_;  // one per row
    FollowFolder* follow_ = nullptr;
};

}  // namespace quillane
