// The file chooser panel: OPEN and Cancel, where the lists start and that they keep their place,
// loads that fail and succeed, a volume that cannot be read, and one whole run from OPEN to the
// results through the window's own clicks.

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "desktop/runtime.h"
#include "forms/formlabel.h"
#include "tests/support/gate.h"
#include "tests/window/fixtures.h"
#include "volumes/filelists.h"

namespace quillane::test {
namespace {

using FileChooserTest = FormTest;

// A control of the panel that the first OPEN has not built yet is not shown either.
bool shown(QWidget* w) {
    return w && w->isVisibleTo(w->parentWidget());
}

QStringList texts(const QListWidget& list) {
    QStringList result;
    for (int row = 0; row < list.count(); ++row) result << list.item(row)->text();
    return result;
}

TEST_F(FileChooserTest, OpenAndCancelSwapThePanelAndThePage) {
    const char* panel[] = {"Drive", "Dir", "File", "Command2", "Label4"};
    const char* page[] = {"Label2", "Label6", "QUEST", "Label7", "Label8"};
    const auto expectShown = [&](bool panelShown, bool pageShown, const char* why) {
        for (const char* name : panel) EXPECT_EQ(shown(control(name)), panelShown) << why << name;
        for (const char* name : page) EXPECT_EQ(shown(control(name)), pageShown) << why << name;
    };
    expectShown(false, false, "at start neither is shown: ");
    form->Label17_Click();
    expectShown(true, false, "OPEN shows the panel: ");
    form->Command2_Click();
    expectShown(false, false, "Cancel with nothing loaded shows neither: ");

    loadThroughPanel(makeQuestionnaire("T", std::vector<int>(11, 3), {}));
    expectShown(false, true, "a load shows the page: ");
    for (int i = 0; i < 4; ++i) form->Label8_Click();
    form->answ_Click(1);
    form->Label17_Click();
    expectShown(true, false, "OPEN hides the page: ");
    form->Command2_Click();
    expectShown(false, true, "Cancel with a questionnaire brings the page back: ");
    EXPECT_EQ(control<FormLabel>("Label6")->caption(), "Question  5/ 11");
    EXPECT_EQ(control<FormLabel>("answ(1)")->foreColor(), QColor(0, 255, 0));
}

TEST_F(FileChooserTest, TheListsOpenAtTheCurrentFolderAndKeepTheirPlaceWhileHidden) {
    // Written after the window was built: the lists read the folder when OPEN first shows them.
    writeSnr(dir, "quiz.SNR", makeQuestionnaire("Q", std::vector<int>(11, 1), {}));
    writeSnr(dir, "notes.txt", makeQuestionnaire("N", std::vector<int>(11, 1), {}));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    form->Label17_Click();
    auto* drive = control<DriveListBox>("Drive");
    auto* folders = control<DirListBox>("Dir");
    auto* files = control<FileListBox>("File");
    const QString start = fs->currentFolder();
    EXPECT_EQ(drive->drive(), fs->driveOf(start));
    EXPECT_EQ(folders->path(), start);
    EXPECT_EQ(folders->currentItem()->data(Qt::UserRole).toString(), start);
    EXPECT_EQ(files->path(), start);
    EXPECT_EQ(texts(*files), QStringList({"quiz.SNR"})) << "questionnaire files only";

    ASSERT_TRUE(folders->setPath(start + "/sub"));
    EXPECT_EQ(files->path(), start + "/sub") << "the file list follows the folder list";
    form->Command2_Click();
    form->Label17_Click();
    EXPECT_EQ(control<DirListBox>("Dir"), folders) << "OPEN again shows the same lists";
    EXPECT_EQ(folders->path(), start + "/sub") << "the folder list keeps its place while hidden";
    EXPECT_EQ(files->path(), start + "/sub");
}

// Every way a load can fail, by every way of opening a file: a double click in the file list,
// one with no file selected, a path (as the command line gives it) and a drop. Each brings the
// panel back with the title blank, keeps what was on show, and names the file it tried with the
// true reason; the questionnaire on show before comes back whole with Cancel.
class FailedLoadTest : public FormTest {
  protected:
    enum class Way { DoubleClick, NoSelection, Path, Drop };
    struct Row {
        const char* proves;
        Way way;
        const char* file;  // within the test's folder
        const char* why;
        bool loadedBefore = true;
        bool vanishes = false;  // the file goes after it is selected, before the double click
        bool silences = false;  // its volume stops answering then
    };

    void SetUp() override {
        writeBytes("broken.snr", "\"not a questionnaire\"\r\n");
        writeBytes("empty.snr", "");
        writeBytes("notes.txt", "");
        ASSERT_TRUE(QDir(dir.path()).mkdir("folder.snr"));
#ifndef Q_OS_WIN
        ASSERT_TRUE(QFile::link("/dev/null", dir.filePath("device.snr")));
#endif
    }
    void writeBytes(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A fresh window on the screen, where the lists read their folder again each time they
    // come back; with question 3 of a questionnaire on show and its third answer chosen.
    void start(bool loaded) {
        form = std::make_unique<Form1>(fs);
        showWindow();
        if (!loaded) return;
        loadThroughPanel(makeQuestionnaire("Good title", std::vector<int>(11, 3), {}), "good.snr");
        form->Label8_Click();
        form->Label8_Click();
        form->answ_Click(2);
    }
    void open(const Row& row) {
        const QString path = dir.filePath(row.file);
        if (row.way == Way::Path) return form->openPath(path);
        if (row.way == Way::Drop) return drop(path);
        form->Label17_Click();
        auto* list = control<FileListBox>("File");
        ASSERT_TRUE(control<DirListBox>("Dir")->setPath(QDir(dir.path()).canonicalPath()));
        list->setPath(control<DirListBox>("Dir")->path());  // re-read: the files are newer
        list->setCurrentItem(row.way == Way::NoSelection
                                 ? nullptr
                                 : list->findItems(row.file, Qt::MatchExactly).value(0));
        ASSERT_EQ(list->fileName(), row.way == Way::NoSelection ? "" : row.file);
        if (row.vanishes) {
            ASSERT_TRUE(QFile::remove(path));
        }
        if (row.silences) {
            fs->gate = sleeping.gate;
            fs->silent = {QDir(dir.path()).canonicalPath()};
        }
        form->File_dblClick();
        fs->silent.clear();
    }
    // The volume that stops answering answers again when the test ends.
    const test::OpenAtEnd sleeping;
    void drop(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form.get(), &enter);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form.get(), &drop);
        ASSERT_TRUE(drop.isAccepted());
    }
};

TEST_F(FailedLoadTest, ThePanelComesBackAndTheBoxNamesTheFileAndWhy) {
    const QString folder = QDir::toNativeSeparators(QDir(dir.path()).canonicalPath());
    const char* const gone = "the file is no longer there; it may have been moved or deleted.";
    const char* const isFolder = "this is a folder, not a questionnaire file.";
    const Row rows[] = {
        {"a broken file", Way::DoubleClick, "broken.snr",
         "the file ends before the text of question 1."},
        {"an empty file, nothing loaded before", Way::DoubleClick, "empty.snr",
         "the file is empty.", false},
        {"a file that went after it was listed", Way::DoubleClick, "gone.snr", gone, true, true},
#ifndef Q_OS_WIN
        {"a link named like a questionnaire that leads to a device", Way::DoubleClick, "device.snr",
         "this is a device or a pipe, not a questionnaire file."},
#endif
        {"no file selected: the folder is tried", Way::NoSelection, "", isFolder},
        {"a broken file by its path", Way::Path, "broken.snr",
         "the file ends before the text of question 1."},
        {"a missing file by its path", Way::Path, "missing.snr", gone},
        {"a path through a folder that is not there", Way::Path, "no/such/x.snr", gone},
        {"a folder named like a questionnaire, by its path", Way::Path, "folder.snr", isFolder},
        {"a file the list would not offer, by its path", Way::Path, "notes.txt",
         "the player opens only questionnaire files, whose names end in .snr."},
        {"nothing loaded before, by its path", Way::Path, "missing.snr", gone, false},
        {"a dropped folder named like a questionnaire", Way::Drop, "folder.snr", isFolder},
        {"a file on a share that stops answering before the double click", Way::DoubleClick,
         "good.snr", "the system could not read the file.", true, false, true},
    };
    // A double click names the file as the list shows it, and with none selected the folder; a
    // path or a drop is named as it was given.
    const auto named = [&](const Row& row) {
        if (row.way == Way::DoubleClick) return QString(row.file);
        if (row.way == Way::NoSelection) return folder;
        return QDir::toNativeSeparators(dir.filePath(row.file));
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        if (row.vanishes) writeBytes(row.file, "");
        start(row.loadedBefore);
        // A share that does not answer is given a second, not the window's five.
        const test::VolumeLimit limit(row.silences ? std::chrono::seconds(1) : volumeAnswerLimit());
        const Questionnaire before = form->player().questionnaire();
        Runtime::clearMessages();
        Runtime::setNextAnswer(kOk);
        open(row);
        EXPECT_TRUE(form->player().fileerr());
        EXPECT_EQ(form->player().loaded(), row.loadedBefore);
        EXPECT_TRUE(shown(control("File"))) << "the panel comes back";
        EXPECT_FALSE(shown(control("QUEST")));
        EXPECT_EQ(control<FormLabel>("Label3")->caption(), "") << "the title label is blanked";
        EXPECT_EQ(form->player().questionnaire(), before)
            << "a failed load leaves the questionnaire untouched";
        ASSERT_EQ(Runtime::messages().size(), 1) << "a failed load says why";
        EXPECT_EQ(Runtime::messages().front().title, "Quillane - Problem");
        EXPECT_EQ(Runtime::messages().front().prompt,
                  named(row) + " could not be opened:\n" + QString::fromUtf8(row.why));
        EXPECT_EQ(Runtime::messages().front().buttons, Buttons::Ok);

        form->Command2_Click();
        EXPECT_EQ(shown(control("QUEST")), row.loadedBefore) << "Cancel shows a page only if one "
                                                                "was loaded";
        if (!row.loadedBefore) continue;
        EXPECT_EQ(control<FormLabel>("Label3")->caption(), "Good title");
        EXPECT_EQ(control<FormLabel>("Label6")->caption(), "Question  3/ 11");
        EXPECT_EQ(control<FormLabel>("answ(2)")->foreColor(), QColor(0, 255, 0));
    }
}

TEST_F(FileChooserTest, ASuccessfulLoadStartsAtTheFirstQuestion) {
    loadThroughPanel(makeQuestionnaire("One", std::vector<int>(11, 2), {}), "one.snr");
    for (int i = 0; i < 6; ++i) form->Label8_Click();
    form->answ_Click(1);
    loadThroughPanel(makeQuestionnaire("Two", std::vector<int>(11, 4), {}), "two.snr");
    EXPECT_EQ(form->player().qnum(), 0);
    EXPECT_FALSE(form->player().fileerr());
    EXPECT_EQ(control<FormLabel>("Label3")->caption(), "Two");
    EXPECT_EQ(control<FormLabel>("Label6")->caption(), "Question  1/ 11");
    EXPECT_EQ(form->player().questionnaire().ans[6].listIndex(), -1)
        << "the new questionnaire has no choices";
}

#ifndef Q_OS_WIN
// A file whose name does not read in the system's encoding (Latin-1 bytes on a UTF-8 system)
// is listed with a replacement mark and opens by its stored name.
TEST_F(FileChooserTest, AFileNamedInAnotherEncodingIsListedAndOpens) {
    const QString written =
        writeSnr(dir, "written.snr", makeQuestionnaire("Caf", std::vector<int>(11, 2), {}));
    const std::string latin1 = QFile::encodeName(dir.path()).toStdString() + "/caf\xe9.snr";
    std::filesystem::rename(QFile::encodeName(written).toStdString(), latin1);
    form->Label17_Click();
    auto* list = control<FileListBox>("File");
    list->setPath(control<DirListBox>("Dir")->path());
    const auto found =
        list->findItems(QString("caf") + QChar::ReplacementCharacter + ".snr", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << texts(*list).join(' ').toStdString();
    list->setCurrentItem(found.front());
    form->File_dblClick();
    EXPECT_FALSE(form->player().fileerr());
    EXPECT_EQ(control<FormLabel>("Label3")->caption(), "Caf");
}
#endif

// Without drive letters every volume that cannot be read is named, and the lists go back to
// the root. With drive letters only drive A is named and the lists go back to drive C; another
// drive passes without a word and the lists stay where they were.
TEST_F(FileChooserTest, AnUnreadableDriveIsNamedOnlyWhereTheRuleSays) {
    struct Row {
        const char* proves;
        QString drive;
        bool named;
    } rows[] = {
#ifdef Q_OS_WIN
        {"drive A is named, then the lists go back to C", "a:", true},
        {"another drive passes without a word", "q:", false},
#else
        {"a volume is named, then the lists go back to the root", "/media/nodisk", true},
#endif
    };
#ifdef Q_OS_WIN
    const QString fallback = "c:";
#else
    const QString fallback = "/";
#endif
    form->Label17_Click();
    auto* drive = control<DriveListBox>("Drive");
    auto* folders = control<DirListBox>("Dir");
    auto* files = control<FileListBox>("File");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        ASSERT_TRUE(unreadableDrives().contains(row.drive));
        ASSERT_TRUE(folders->setPath(QDir::tempPath()));
        const QString before = folders->path();
        Runtime::clearMessages();
        Runtime::setNextAnswer(kOk);
        drive->setDrive(row.drive);
        if (row.named) {
            ASSERT_EQ(Runtime::messages().size(), 1);
            EXPECT_EQ(Runtime::messages().front().prompt, "error reading drive " + row.drive);
            EXPECT_EQ(Runtime::messages().front().title, "Error");
            EXPECT_EQ(drive->drive(), fallback);
            EXPECT_EQ(folders->path(), fs->startFolder(fallback));
        } else {
            EXPECT_TRUE(Runtime::messages().isEmpty());
            EXPECT_EQ(drive->drive(), row.drive) << "the drive list shows the drive picked";
            EXPECT_EQ(folders->path(), before) << "the folder list stays";
        }
        EXPECT_EQ(files->path(), folders->path()) << "the file list follows the folder list";
        drive->setDrive(fallback);
    }
}

// The drive that cannot be read in the other tests, with a disk in it: the lists move to its
// folder and nothing is said. On Windows that drive is A, the one whose failure is named.
TEST_F(FileChooserTest, AReadableDriveMovesTheListsWithoutAWord) {
    const QString disk = QDir(dir.path()).canonicalPath() + "/disk";
    ASSERT_TRUE(QDir().mkpath(disk));
    writeSnr(dir, "disk/quiz.snr", makeQuestionnaire("Q", std::vector<int>(11, 1), {}));
    fs->mount(unreadableDrive(), disk);
    form->Label17_Click();
    auto* drive = control<DriveListBox>("Drive");
    Runtime::setNextAnswer(kOk);  // were a box shown, the test would not wait for a person
    drive->setDrive(unreadableDrive());
    EXPECT_TRUE(Runtime::messages().isEmpty());
    EXPECT_EQ(drive->drive(), unreadableDrive());
    EXPECT_EQ(control<DirListBox>("Dir")->path(), disk);
    EXPECT_EQ(control<FileListBox>("File")->path(), disk);
    EXPECT_EQ(texts(*control<FileListBox>("File")), QStringList({"quiz.snr"}));
}

// Hidden and shown again, the panel shows the drive, the folder and the files it showed, with
// the same file selected.
TEST_F(FileChooserTest, ThePanelKeepsItsDriveFolderAndSelectionWhileHidden) {
    const QString forms = QDir(dir.path()).canonicalPath() + "/disk/forms";
    ASSERT_TRUE(QDir().mkpath(forms));
    for (const char* name : {"disk/forms/a.snr", "disk/forms/b.snr"})
        writeSnr(dir, name, makeQuestionnaire("Q", std::vector<int>(11, 1), {}));
    fs->mount(unreadableDrive(), QDir(dir.path()).canonicalPath() + "/disk");
    showWindow();
    form->Label17_Click();
    auto* drive = control<DriveListBox>("Drive");
    auto* folders = control<DirListBox>("Dir");
    auto* files = control<FileListBox>("File");
    drive->setDrive(unreadableDrive());
    ASSERT_TRUE(folders->setPath(forms));
    files->setCurrentItem(files->findItems("b.snr", Qt::MatchExactly).value(0));
    ASSERT_EQ(files->fileName(), "b.snr");

    form->Command2_Click();
    ASSERT_FALSE(shown(files));
    form->Label17_Click();
    ASSERT_TRUE(shown(files));
    EXPECT_EQ(drive->drive(), unreadableDrive());
    EXPECT_EQ(drive->currentText(), unreadableDrive());
    EXPECT_EQ(folders->path(), forms);
    EXPECT_EQ(files->path(), forms);
    EXPECT_EQ(texts(*files), QStringList({"a.snr", "b.snr"}));
    EXPECT_EQ(files->fileName(), "b.snr");
}

// The path a double click hands the engine, as the system spells it: the folder list's path,
// one separator and the name. At a root, whose path ends in the separator, it is doubled; with
// no file selected the path ends in the separator. The files are the fake's, so none need be
// written at a root.
TEST_F(FileChooserTest, TheEngineGetsTheFolderASeparatorAndTheName) {
    const QString folder = QDir(dir.path()).canonicalPath();
    form->Label17_Click();
    auto* folders = control<DirListBox>("Dir");
    auto* files = control<FileListBox>("File");
    const QString root = folders->item(0)->data(Qt::UserRole).toString();  // atop the tree
    fs->addFile(root, "quiz.snr");
    fs->addFile(folder, "quiz.snr");
#ifdef Q_OS_WIN
    const QString here = QString(folder).replace(u'/', u'\\');
    const QString atRoot = root.left(2) + "\\\\quiz.snr";  // "C:\\quiz.snr"
    const QString separator = "\\";
#else
    const QString here = folder;
    const QString atRoot = "//quiz.snr";
    const QString separator = "/";
#endif
    const struct {
        const char* proves;
        QString folder;
        const char* select;  // nullptr: no file selected
        QString path;
    } rows[] = {
        {"a folder, a separator and the name", folder, "quiz.snr", here + separator + "quiz.snr"},
        {"at a root the separator is doubled", root, "quiz.snr", atRoot},
        {"with no file selected the path ends in the separator", folder, nullptr, here + separator},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.proves);
        // The root is reached as a person reaches it: Return on its entry atop the folder list.
        folders->setCurrentRow(0);
        QTest::keyClick(folders, Qt::Key_Return);
        ASSERT_EQ(folders->path(), root);
        if (row.folder != root) {
            ASSERT_TRUE(folders->setPath(row.folder));
        }
        files->setCurrentItem(row.select ? files->findItems(row.select, Qt::MatchExactly).value(0)
                                         : nullptr);
        ASSERT_EQ(files->fileName(), row.select ? row.select : "");
        EXPECT_EQ(QString::fromStdU16String(form->chosenFilePath().u16string()), row.path);
    }
}

#ifndef Q_OS_WIN
// Picking a volume that does not answer is picking one that cannot be read: once the limit has
// passed it is named in the drive message and the lists go back to the root, which answers
// though the share's worker is still stuck.
TEST(FileChooserSilentVolume, PickingAShareThatDoesNotAnswerNamesItAndGoesBackToTheRoot) {
    QTemporaryDir dir;
    const OpenAtEnd sleeping;
    const ShortVolumeLimit limit;
    // The disk with one volume beside the root: a network share that never answers until the
    // test ends.
    const QString share = QStringLiteral("/media/share");
    const std::shared_ptr<FakeFileSystem> fs =
        diskWithUnreadableDrives(QDir(dir.path()).canonicalPath());
    fs->driveList = {QStringLiteral("/"), share};
    fs->silent = {share};
    fs->gate = sleeping.gate;
    Runtime::clearMessages();
    Form1 form(fs);
    form.Label17_Click();
    auto* drive = form.findChild<DriveListBox*>("Drive");
    Runtime::setNextAnswer(kOk);
    drive->setDrive(share);
    ASSERT_EQ(Runtime::messages().size(), 1);
    EXPECT_EQ(Runtime::messages().front().prompt, "error reading drive /media/share");
    EXPECT_EQ(drive->drive(), "/");
    EXPECT_EQ(form.findChild<DirListBox*>("Dir")->path(), fs->startFolder("/"));
    Runtime::clearMessages();
}
#endif

// A share the lists showed dies while the panel is hidden. Shown again, the panel comes back
// once the limit has passed (a test that froze would end at its time limit), the lists keep
// what they showed, as they do for any folder that cannot be read, and another folder still
// opens.
TEST_F(FileChooserTest, AShareThatDiedWhileThePanelWasHiddenKeepsTheLists) {
    const OpenAtEnd sleeping;
    const ShortVolumeLimit limit;
    const QString share = QDir(dir.path()).canonicalPath() + "/share";
    ASSERT_TRUE(QDir().mkpath(share + "/forms"));
    writeSnr(dir, "share/quiz.snr", makeQuestionnaire("Q", std::vector<int>(11, 1), {}));
    showWindow();
    form->Label17_Click();
    auto* folders = control<DirListBox>("Dir");
    auto* files = control<FileListBox>("File");
    ASSERT_TRUE(folders->setPath(share));
    const QStringList folderEntries = texts(*folders);
    ASSERT_EQ(texts(*files), QStringList({"quiz.snr"}));
    form->Command2_Click();

    fs->gate = sleeping.gate;
    fs->silent = {share};
    form->Label17_Click();
    EXPECT_TRUE(shown(files));
    EXPECT_EQ(folders->path(), share);
    EXPECT_EQ(texts(*folders), folderEntries);
    EXPECT_EQ(files->path(), share);
    EXPECT_EQ(texts(*files), QStringList({"quiz.snr"}));
    EXPECT_TRUE(Runtime::messages().isEmpty());
    const VolumeLimit patient(std::chrono::hours(1));  // however loaded the machine
    EXPECT_TRUE(folders->setPath(QDir(dir.path()).canonicalPath())) << "another folder opens";
    EXPECT_EQ(files->path(), folders->path());
}

// A click that comes while a slow drive is read (here on Cancel, posted before the pick) is
// held until the pick is done: the lists move to the drive whole, then the click hides the
// panel, and OPEN shows it again where the pick left it.
TEST_F(FileChooserTest, AClickWhileADriveIsReadRunsAfterThePick) {
    const QString disk = QDir(dir.path()).canonicalPath() + "/disk";
    ASSERT_TRUE(QDir().mkpath(disk));
    writeSnr(dir, "disk/quiz.snr", makeQuestionnaire("Q", std::vector<int>(11, 1), {}));
    fs->mount(unreadableDrive(), disk);
    fs->slow = {{disk, std::chrono::milliseconds(200)}};
    showWindow();
    form->Label17_Click();
    auto* drive = control<DriveListBox>("Drive");
    auto* cancel = control<QPushButton>("Command2");
    const QPointF centre = QRectF(cancel->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(
            cancel, new QMouseEvent(type, centre, cancel->mapToGlobal(centre), Qt::LeftButton, held,
                                    Qt::NoModifier));
    }
    drive->setDrive(unreadableDrive());
    EXPECT_TRUE(shown(control("File"))) << "the click ran in the middle of the pick";
    EXPECT_EQ(control<DirListBox>("Dir")->path(), disk);
    EXPECT_EQ(control<FileListBox>("File")->path(), disk);
    EXPECT_EQ(texts(*control<FileListBox>("File")), QStringList({"quiz.snr"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(control("File")); })) << "then it ran";
    EXPECT_FALSE(shown(control("Dir")));
    EXPECT_FALSE(shown(control("QUEST")));
    form->Label17_Click();
    EXPECT_EQ(drive->drive(), unreadableDrive());
    EXPECT_EQ(control<DirListBox>("Dir")->path(), disk);
    EXPECT_EQ(texts(*control<FileListBox>("File")), QStringList({"quiz.snr"}));
}

// Opens the file name of folder through the panel, as a double click on it would.
void openThroughPanel(FormTest& t, const QString& folder, const QString& name) {
    t.form->Label17_Click();
    ASSERT_TRUE(t.control<DirListBox>("Dir")->setPath(folder)) << folder.toStdString();
    auto* list = t.control<FileListBox>("File");
    list->setPath(folder);  // re-read: the file may be newer than the list
    const auto found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    list->setCurrentItem(found.first());
    t.form->File_dblClick();
}

// Names are Unicode on every platform we run on. On Windows, where programs of old read names
// through the ANSI code page, Hebrew, Greek and Japanese lie outside it.
TEST_F(FileChooserTest, AQuestionnaireOpensWhateverCharactersItsFolderAndNameHold) {
    const struct {
        const char* proves;
        const char* folder;
        const char* name;
    } rows[] = {
        {"plain letters", "forms", "quiz.snr"},
        {"letters of Western code pages", "caf\u00e9 \u00c4rger", "\u00fcbung.snr"},
        {"Hebrew and Greek", "\u05e9\u05d0\u05dc\u05d5\u05df \u03b1\u03b2", "\u05d0.snr"},
        {"Japanese", "\u8cea\u554f", "\u7968.snr"},
    };
    int round = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.proves);
        const QString folder = QString::fromUtf8(row.folder);
        const QString name = QString::fromUtf8(row.name);
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        const std::string title = "Title " + std::to_string(++round);
        writeSnr(dir, folder + "/" + name, makeQuestionnaire(title, std::vector<int>(11, 2), {}));
        openThroughPanel(*this, QDir(dir.path()).canonicalPath() + "/" + folder, name);
        EXPECT_FALSE(form->player().fileerr());
        EXPECT_EQ(form->player().questionnaire().title, title);
        EXPECT_TRUE(shown(control("QUEST")));
    }
}

#ifdef Q_OS_WIN
// Windows spells folders with backslashes and drive letters in either case; the folder list
// takes every spelling and gives the path with forward slashes, and the path it loads from is
// built with a backslash, two in a row at a drive's root.
TEST_F(FileChooserTest, BackslashesAndDriveLettersLeadToTheSameFolder) {
    const QString folder = QDir(dir.path()).canonicalPath();
    ASSERT_EQ(folder.at(1), QLatin1Char(':'));
    const QString spellings[] = {
        QDir::toNativeSeparators(folder),
        QDir::toNativeSeparators(folder) + "\\",
        folder.left(1).toLower() + folder.mid(1),
        QDir::toNativeSeparators(folder + "/sub/.."),
    };
    ASSERT_TRUE(QDir(folder).mkdir("sub"));
    form->Label17_Click();
    auto* folders = control<DirListBox>("Dir");
    for (const QString& spelling : spellings) {
        ASSERT_TRUE(folders->setPath(QDir::tempPath()));
        EXPECT_TRUE(folders->setPath(spelling)) << spelling.toStdString();
        EXPECT_EQ(folders->path().compare(folder, Qt::CaseInsensitive), 0)
            << spelling.toStdString() << " gave " << folders->path().toStdString();
    }
}

// A file at a drive's root is opened by a path with two backslashes after the colon. It is
// tried on the drive of the temporary folder, where a test may write (not so on a Windows
// whose drive roots need an administrator).
TEST_F(FileChooserTest, AFileAtADriveRootOpens) {
    const QString root = QDir(dir.path()).canonicalPath().left(3);
    const QString name = "quillane-root-" + QFileInfo(dir.path()).fileName() + ".snr";
    QTemporaryDir rootDir(root + "quillane-XXXXXX");
    if (!rootDir.isValid()) GTEST_SKIP() << "cannot write at " << root.toStdString();
    const QString written = writeSnr(rootDir, "../" + name,
                                     makeQuestionnaire("At the root", std::vector<int>(11, 2), {}));
    openThroughPanel(*this, root, name);
    QFile::remove(written);
    EXPECT_FALSE(form->player().fileerr());
    EXPECT_EQ(form->player().questionnaire().title, "At the root");
}
#endif

TEST_F(FileChooserTest, FromOpenToTheResultsByClicks) {
    // Answer k of every question is worth k + 1 points; the second answer everywhere makes 22.
    const std::vector<std::string> bands = {"   0  21Below", "  22  22Exactly twenty-two",
                                            "  20  40Twenty to forty"};
    writeSnr(dir, "quiz.snr", makeQuestionnaire("Quiz", std::vector<int>(11, 4), bands));
    showWindow();

    clickAt({360, 265});  // OPEN
    ASSERT_TRUE(shown(control("File")));
    auto* list = control<FileListBox>("File");
    list->setPath(control<DirListBox>("Dir")->path());  // re-read: the file is newer
    const auto found = list->findItems("quiz.snr", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const QPoint onFile =
        list->viewport()->mapTo(form.get(), list->visualItemRect(found.first()).center());
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, onFile);
    ASSERT_TRUE(form->player().loaded());
    ASSERT_TRUE(shown(control("QUEST")));

    for (int i = 0; i < kQuestions; ++i) {
        clickAt({160, 184 + 8});  // the second answer
        clickAt({200, 360});      // next
    }
    EXPECT_EQ(form->player().qnum(), 10);
    Runtime::setNextAnswer(kOk);
    clickAt({300, 384});  // SUBMIT
    ASSERT_EQ(Runtime::messages().size(), 1);
    EXPECT_EQ(Runtime::messages().front().title, "Query results");
    EXPECT_EQ(Runtime::messages().front().prompt,
              "Results :\n-----------------------------------\n"
              "Exactly twenty-two\nTwenty to forty\n");
}

}  // namespace
}  // namespace quillane::test
