#pragma once

// The player's one window. Form1 is a borderless, fixed-size window whose background picture
// paints its frame, buttons and screen; transparent labels (hot spots) lie over the painted
// buttons and marks, and their clicks run the event procedures below, named after the control
// and the event. Each procedure makes one call into the engine and refreshes what it shows.
// The picture and the question page's texts are the Page it is made on (page.h), which draws
// them as the writers' preview does; the window adds the frame, the hot spots, the file chooser
// and the procedures.
//
// The window owns the questionnaire as a plain quillane::Player, which applies the page's rules;
// the window only asks it and shows the outcome.
//
// The flow: OPEN shows the file chooser panel (drive, folder and file lists, built the first
// time it is shown, so a start that never opens a file reads no folder, and reading every volume
// through the window's one VolumeDoor, so a volume that never answers cannot freeze it, nor a
// procedure run inside another while it waits; see volumedoor.h); a double click on
// a file loads it and shows question 1 of the question page; clicks on answers choose them, the
// arrows step between the eleven questions and SUBMIT scores the answers in a message box. The
// frame's hot spots drag, minimise and close the window and show the help and about messages.
//
// Procedures live in one file per group: frame.cpp (start-up, drag, minimise, exit, help,
// about), questionpage.cpp and filechooser.cpp; form1.cpp builds the controls. Keys (keys.cpp)
// and a dropped file (drop.cpp) only run those procedures, as a click or a double click would.

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/player.h"
#include "window/page.h"

class QPushButton;

namespace quillane {

class DirListBox;
class DriveListBox;
class FileListBox;
class FileSystem;
class FormLabel;
class VolumeDoor;

class Form1 : public Page {
    Q_OBJECT
  public:
    explicit Form1(std::shared_ptr<FileSystem> fs, QWidget* parent = nullptr);

    // The questionnaire on show and the page's state (qnum, loaded, fileerr, the results).
    const Player& player() const { return player_; }

    // The code page the questionnaire's texts are shown in: the system's unless set, before a
    // questionnaire is shown.
    int codePage() const { return codePage_; }
    void setCodePage(int page) { codePage_ = page; }

    // The window's own form-level variables: the drag anchor in twips within the drag handle,
    // and the code of the button that closed the last message box.
    float mx = 0;
    float my = 0;
    std::int32_t msgres = 0;

    // Start-up and the frame.
    void Form_Load();
    void move_MouseMove(int Button, int Shift, float X, float Y);
    void Label14_Click();
    void Label13_Click();
    void Label1_Click();
    void Label16_Click();

    // The question page.
    void showqu(bool show);
    void choose(int index);
    void answ_Click(int Index);
    void Label7_Click();
    void Label8_Click();
    void Label2_Click();

    // The file chooser panel.
    void showfl(bool show);
    void Label17_Click();
    void Drive_Change();
    void Dir_Change();
    void File_dblClick();
    void Command2_Click();
    // The path File_dblClick hands the engine: the folder list's path, a separator and the
    // selected file's name, as they come. At a root, whose path ends in a separator already,
    // the separator is doubled; with no file selected the path ends in the separator.
    std::filesystem::path chosenFilePath() const;

    // The files the file list offers, in any letter case.
    static QString filePattern() { return QStringLiteral("*.SNR"); }
    // Whether the file list would offer a file by this name.
    static bool offersName(const QString& path);

    // Loads the file at path as a double click on it in the file list would: the panel's lists
    // move to its folder and select it, and the load succeeds or fails as the double click's.
    // A file whose name the list would not offer (not *.snr) is a failed load without a read.
    // A failure names the path as given.
    void openPath(const QString& path);
    // Puts q on show as a load that went through, with the question at index question (from 0)
    // on show: the page a person would see there, without a file read or the panel. For the
    // preview of a questionnaire read or made elsewhere.
    void showQuestionnaire(const Questionnaire& q, int question = 0);

  protected:
    // A key runs the procedure of the hot spot it stands for, only while that hot spot shows.
    void keyPressEvent(QKeyEvent* event) override;
    // A questionnaire file dropped on the window is opened; every other drop is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void loadArtwork();
    void createLabels();
    void createPanel();
    void bindHotSpots();
    // The end of every load: the file at path, which the failure message calls name, loads and
    // shows question 1, or the panel comes back with the title blank and the message says why.
    void loadFile(const std::filesystem::path& path, const QString& name);
    void showFailedLoad(const QString& name, const QString& why);
    // Moves the panel's lists to the folder of path and selects its file when they list it.
    void showFolderOf(const QString& path);
    void stackControls();
    // The hot spot (or the panel's Cancel) a key stands for and what a click on it runs; a
    // null control for a key that stands for none.
    struct KeyTarget {
        QWidget* control = nullptr;
        std::function<void()> click;
    };
    KeyTarget keyTarget(QKeyCombination key);
    // Sets the window's Top or Left, given in twips as single-precision numbers.
    void setTop(float twips);
    void setLeft(float twips);

    Player player_;
    int codePage_;
    std::shared_ptr<VolumeDoor> door_;  // the panel's one way to the volumes

    // Hot spots (move is moveLabel_: QWidget::move keeps its name).
    FormLabel* moveLabel_ = nullptr;
    FormLabel* Label1 = nullptr;
    FormLabel* Label2 = nullptr;
    FormLabel* Label7 = nullptr;
    FormLabel* Label8 = nullptr;
    FormLabel* Label13 = nullptr;
    FormLabel* Label14 = nullptr;
    FormLabel* Label16 = nullptr;
    FormLabel* Label17 = nullptr;
    // The file pattern shown beside the panel's lists. The page's texts (Label3, Label6,
    // QUEST, answ) and the rule under the title (Line2) are the Page's.
    FormLabel* Label4 = nullptr;
    // The file chooser panel's lists and button: null until the first OPEN builds them.
    DriveListBox* Drive = nullptr;
    DirListBox* Dir = nullptr;
    FileListBox* File = nullptr;
    QPushButton* Command2 = nullptr;
};

}  // namespace quillane
