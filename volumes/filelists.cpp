#include "volumes/filelists.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <functional>

#include "volumes/filesystem.h"

namespace quillane {

namespace {

// Return opens; with Ctrl or Alt it is a key of the window's (Ctrl+Return is SUBMIT), which the
// lists leave to it.
bool isReturn(const QKeyEvent* event) {
    const bool held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    return !held && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

// The folder above path, or path itself at a root ("/", "C:/", "//server/share").
QString parentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == path.size() - 1) return path;
    if (slash == 0) return QStringLiteral("/");
    if (slash == 2 && path.at(1) == QLatin1Char(':')) return path.left(3);
    if (path.startsWith(QLatin1String("//")) && path.indexOf(QLatin1Char('/'), 2) == slash)
        return path;
    return path.left(slash);
}

// The folders from the root down to path itself.
QStringList ancestry(const QString& path) {
    QStringList chain{path};
    for (QString parent = parentOf(path); parent != chain.front(); parent = parentOf(parent))
        chain.prepend(parent);
    return chain;
}

QString childPath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// A root is shown whole, in the platform's own spelling; any other folder by its name.
QString folderName(const QString& path) {
    if (parentOf(path) == path) return QDir::toNativeSeparators(path);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// How deep a folder entry lies in the tree the folder list draws.
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentStep = 8;

// Draws each folder entry, icon and all, moved right by its depth, as a tree view would.
class IndentDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->rect.setLeft(option->rect.left() + indent(index));
    }

  private:
    static int indent(const QModelIndex& index) {
        return index.data(kDepthRole).toInt() * kIndentStep;
    }
};

}  // namespace

// Keeps a list in step with the folder it shows: while the list is shown, a change in the folder
// (a file saved or deleted, a folder made) reads it again, and so does showing the list again
// after it was hidden, since the folder may have changed meanwhile. Nothing is watched while the
// list is hidden, nor a folder that did not answer the door. A change that comes while the
// window waits for a volume is read once that wait is over (VolumeDoor::whenFree). The watcher
// is this object's child, so a test can find it below the list and see what it watches.
class FollowFolder : public QObject {
  public:
    FollowFolder(QWidget* list, std::shared_ptr<VolumeDoor> door, std::function<QString()> folder,
                 std::function<void()> reread)
        : QObject(list),
          list_(list),
          door_(std::move(door)),
          folder_(std::move(folder)),
          reread_(std::move(reread)) {
        list->installEventFilter(this);
        connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
                [this] { VolumeDoor::whenFree(this, reread_); });
    }

    // The list moved to another folder: watch that one instead.
    void moved() {
        stop();
        if (list_->isVisible()) start();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_) return false;
        if (event->type() == QEvent::Show) {
            if (hiddenSince_) reread_();
            hiddenSince_ = false;
            start();
        } else if (event->type() == QEvent::Hide) {
            hiddenSince_ = true;
            stop();
        }
        return false;
    }

  private:
    // Watching a folder looks at it once more, just after it answered.
    void start() {
        const QString folder = folder_();
        const auto isFolder = [folder](const FileSystem&) { return QFileInfo(folder).isDir(); };
        if (door_->ask<bool>(folder, isFolder).value_or(false)) watcher_.addPath(folder);
    }
    void stop() {
        const QStringList watched = watcher_.directories();
        if (!watched.isEmpty()) watcher_.removePaths(watched);
    }

    QWidget* list_;
    std::shared_ptr<VolumeDoor> door_;
    std::function<QString()> folder_;
    std::function<void()> reread_;
    QFileSystemWatcher watcher_{this};
    bool hiddenSince_ = false;  // hidden after being shown: the folder may have changed
};

// ---- DriveListBox

// A volume that does not answer can hold up the whole listing: without an answer in time the
// list offers the fallback drive.
DriveListBox::DriveListBox(std::shared_ptr<VolumeDoor> door, QWidget* parent)
    : QComboBox(parent), door_(std::move(door)) {
    setAccessibleName(QStringLiteral("Drives"));
    setFocusPolicy(Qt::StrongFocus);
    // The volumes are read once here; on a system without drive letters that is the costly part.
    const QStringList drives = door_->drives().value_or(QStringList{fallbackDrive()});
    shown_ = door_->driveAmong(door_->currentFolder(), drives).value_or(QString());
    refill(drives);
    if (shown_.isEmpty()) shown_ = currentText();
    // One signal covers the mouse, the keyboard and the wheel; the comparison with the drive on
    // show keeps a repeated pick and a quiet refill from raising Change.
    connect(this, &QComboBox::currentIndexChanged, this, &DriveListBox::onIndexChanged);
}

QString DriveListBox::drive() const {
    return shown_;
}

void DriveListBox::setDrive(const QString& drive) {
    int index = findText(drive, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        const QScopedValueRollback<bool> quiet(refilling_, true);
        addItem(drive);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

// Volumes come and go (a memory stick is plugged in), so the list is read afresh each time it
// opens; the drive on show stays selected, and without an answer the list offers what it had.
void DriveListBox::showPopup() {
    if (const std::optional<QStringList> drives = door_->drives()) refill(*drives);
    QComboBox::showPopup();
}

void DriveListBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void DriveListBox::refill(QStringList drives) {
    const QScopedValueRollback<bool> quiet(refilling_, true);
    if (!shown_.isEmpty() && !drives.contains(shown_)) drives << shown_;
    clear();
    addItems(drives);
    setCurrentIndex(shown_.isEmpty() ? 0 : int(drives.indexOf(shown_)));
}

void DriveListBox::onIndexChanged(int index) {
    if (refilling_ || index < 0 || itemText(index) == shown_) return;
    shown_ = itemText(index);
    emit Change();
}

// ---- DirListBox

DirListBox::DirListBox(std::shared_ptr<VolumeDoor> door, QWidget* parent)
    : QListWidget(parent), door_(std::move(door)), path_(door_->currentFolder()) {
    setAccessibleName(QStringLiteral("Folders"));
    setFocusPolicy(Qt::StrongFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentDelegate(this));
    const int iconSide = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(iconSide, iconSide));
    connect(this, &QListWidget::itemDoubleClicked, this, &DirListBox::openEntry);
    follow_ = new FollowFolder(
        this, door_, [this] { return path_; }, [this] { reread(); });
    refill(door_->folders(path_).value_or(QStringList()));
}

QString DirListBox::path() const {
    return path_;
}

// A drive text stands for the drive's current folder; a relative path is taken from the folder
// on show. Where it leads, and whether that can be read, is asked of the volumes, which may not
// answer: one that keeps silent past the limit counts as unreadable.
bool DirListBox::setPath(const QString& path) {
    if (path.isEmpty()) return false;
    const QString asked = QDir::cleanPath(QDir(path_).absoluteFilePath(path));
    const std::optional<QString> folder =
        door_->ask<QString>(asked, [path, asked](const FileSystem& fs) -> QString {
            const QString target = fs.driveOf(path).compare(path, Qt::CaseInsensitive) == 0
                                       ? fs.startFolder(path)
                                       : asked;
            return fs.readable(target) ? target : QString();
        });
    if (!folder || folder->isEmpty()) return false;
    moveTo(*folder);
    return true;
}

bool DirListBox::openFolder(const QString& folder) {
    if (!door_->readable(folder).value_or(false)) return false;
    moveTo(folder);
    return true;
}

void DirListBox::moveTo(const QString& folder) {
    const bool changed = folder != path_;
    path_ = folder;
    refill(door_->folders(path_).value_or(QStringList()));
    follow_->moved();
    if (changed) emit Change();
}

// A list reads its folder again only on an answer, so a share that died while the panel was
// hidden cannot freeze the window when it is shown again.
void DirListBox::reread() {
    if (const std::optional<QStringList> subfolders = door_->folders(path_)) refill(*subfolders);
}

// One entry per folder from the root down to the current one, each indented one step further,
// then the current folder's subfolders one step further still. A screen reader hears which
// entries lie above and which below, as the indentation does not reach it.
void DirListBox::refill(const QStringList& subfolders) {
    clear();
    const QStringList chain = ancestry(path_);
    const int depth = int(chain.size());
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    for (int level = 0; level + 1 < depth; ++level)
        addEntry(chain.at(level), level, open, QStringLiteral("folder above"));
    addEntry(path_, depth - 1, open, QStringLiteral("current folder"));
    setCurrentRow(depth - 1);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    for (const QString& name : subfolders)
        addEntry(childPath(path_, name), depth, closed, QStringLiteral("subfolder"));
}

void DirListBox::addEntry(const QString& folder, int depth, const QIcon& icon,
                          const QString& role) {
    auto* item = new QListWidgetItem(icon, folderName(folder), this);
    item->setData(Qt::UserRole, folder);
    item->setData(kDepthRole, depth);
    item->setData(Qt::AccessibleDescriptionRole, role);
}

void DirListBox::openEntry(QListWidgetItem* item) {
    if (item) openFolder(item->data(Qt::UserRole).toString());
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
    if (!isReturn(event)) {
        QListWidget::keyPressEvent(event);
        return;
    }
    openEntry(currentItem());
    event->accept();
}

// ---- FileListBox

// The pattern comes with the list, so the start folder is read once, already filtered.
FileListBox::FileListBox(std::shared_ptr<VolumeDoor> door, QWidget* parent, const QString& pattern)
    : QListWidget(parent),
      door_(std::move(door)),
      path_(door_->currentFolder()),
      pattern_(pattern) {
    setAccessibleName(QStringLiteral("Questionnaire files"));
    setFocusPolicy(Qt::StrongFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &FileListBox::dblClick);
    follow_ = new FollowFolder(
        this, door_, [this] { return path_; }, [this] { refill(Reading::Again); });
    refill();
}

QString FileListBox::path() const {
    return path_;
}

bool FileListBox::setPath(const QString& path) {
    if (path.isEmpty()) return false;
    const QString folder = QDir::cleanPath(QDir(path_).absoluteFilePath(path));
    if (!door_->readable(folder).value_or(false)) return false;
    path_ = folder;
    refill();
    follow_->moved();
    return true;
}

QString FileListBox::pattern() const {
    return pattern_;
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    refill();
}

QString FileListBox::fileName() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.front()->text();
}

std::filesystem::path FileListBox::nativeName() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    if (chosen.isEmpty()) return {};
    const int index = row(chosen.front());
    return index < listed_.size() ? listed_.at(index).native : std::filesystem::path();
}

void FileListBox::refill(Reading reading) {
    const std::optional<QList<ListedFile>> files = door_->readableFiles(path_, pattern_);
    if (!files && reading == Reading::Again) return;
    showFiles(files.value_or(QList<ListedFile>()), reading == Reading::Again);
}

void FileListBox::showFiles(const QList<ListedFile>& files, bool keepSelection) {
    const std::filesystem::path selected = keepSelection ? nativeName() : std::filesystem::path();
    clear();
    listed_ = files;
    for (const ListedFile& file : listed_) {
        addItem(file.name);
        if (!selected.empty() && file.native == selected) setCurrentRow(count() - 1);
    }
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    if (!isReturn(event)) {
        QListWidget::keyPressEvent(event);
        return;
    }
    if (!selectedItems().isEmpty()) emit dblClick();
    event->accept();
}

}  // namespace quillane
