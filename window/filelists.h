#pragma once

#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace quillane {

class FileSystem;

// The drive list of the file chooser panel. On Windows it offers the drive letters ("c:");
// elsewhere the mounted volumes a person would recognise ("/", the home folder, removable
// media), never pseudo file systems. Changing the drive, by the user or by setDrive, emits
// Change at once; reading or listing a drive is left to the folder list.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(FileSystem& fs, QWidget* parent = nullptr);

    QString drive() const;                 // the drive text on show
    void setDrive(const QString& drive);   // selects it (adding it if missing), emits Change when it differs

    void showPopup() override;

signals:
    void Change();

private:
    void refill(QStringList drives);
    void onIndexChanged(int index);

    FileSystem& fs_;
    QString shown_;           // the drive on show; Change is raised only when it differs
    bool refilling_ = false;  // set while the items are replaced from code
};

// The folder list: the current folder's path and its subfolders. setPath with a drive text moves
// to that drive's current folder. A path that cannot be read leaves the list where it was and
// returns false; a successful move to another folder emits Change at once.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(FileSystem& fs, QWidget* parent = nullptr);

    QString path() const;
    bool setPath(const QString& path);

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool openFolder(const QString& folder);
    void refill();
    void addEntry(const QString& folder, int depth, const QIcon& icon, const QString& role);
    void openEntry(QListWidgetItem* item);

    FileSystem& fs_;
    QString path_;  // with "/" separators, as QDir gives it
};

// The file list: the files of one folder whose names match the pattern, in any letter case, in
// name order. A double click on an entry, or Return on the selected one, emits dblClick.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(FileSystem& fs, QWidget* parent = nullptr,
                         const QString& pattern = QStringLiteral("*"));

    QString path() const;
    bool setPath(const QString& path);
    QString pattern() const;
    void setPattern(const QString& pattern);
    QString fileName() const;  // the selected name without its folder, or empty

signals:
    void dblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refill();

    FileSystem& fs_;
    QString path_;
    QString pattern_;
};

}  // namespace quillane
