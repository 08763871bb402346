#include "window/form1.h"

#include <QIcon>
#include <QPushButton>
#include <QScreen>

#include "desktop/identity.h"
#include "engine/systempage.h"
#include "forms/fonts.h"
#include "forms/formlabel.h"
#include "forms/twips.h"
#include "volumes/filelists.h"
#include "volumes/volumedoor.h"

namespace quillane {

Form1::Form1(std::shared_ptr<FileSystem> fs, QWidget* parent)
    : Page(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint),
      codePage_(systemCodePage()),
      door_(std::make_shared<VolumeDoor>(std::move(fs))) {
    setWindowTitle(QStringLiteral("Quillane - Ver 0.93 Beta"));
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);
    loadArtwork();
    createLabels();
    bindHotSpots();
    stackControls();
    if (QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());
    Form_Load();
}

// The background picture is the page's; the window adds the program's icon.
void Form1::loadArtwork() {
    if (const QIcon icon = programIcon(); !icon.isNull()) setWindowIcon(icon);
}

// The page's texts are the Page's (page.h): the window makes its answers clickable and adds the
// file pattern shown beside the panel.
void Form1::createLabels() {
    for (int i = 0; i < kShownAnswers; ++i)
        connect(answ[i], &FormLabel::Click, this, [this, i] { answ_Click(i); });
    Label4 = addTextLabel("Label4", {2520, 1560, 735, 375}, designFont(kQuorum, 19, true), 0x00C0C0,
                          Qt::AlignLeft, "*.snr");
}

// The panel's lists and button are built the first time OPEN shows them, not with the window:
// reading the volumes and the start folder, and building four more native-looking controls,
// were most of what the window cost to start beyond its picture. They start at the process's
// current drive and folder as they would have at start-up, and keep their place from then on.
void Form1::createPanel() {
    Drive = new DriveListBox(door_, this);
    Drive->setObjectName(QStringLiteral("Drive"));
    Drive->setGeometry(pixelRect(720, 1560, 1215, 315));
    Dir = new DirListBox(door_, this);
    Dir->setObjectName(QStringLiteral("Dir"));
    Dir->setGeometry(pixelRect(720, 1920, 1695, 2565));
    File = new FileListBox(door_, this, filePattern());
    File->setObjectName(QStringLiteral("File"));
    File->setGeometry(pixelRect(2520, 1920, 1575, 2040));
    // Both lists start at the current folder; the file list follows the folder list.
    if (File->path() != Dir->path()) File->setPath(Dir->path());

    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(pixelRect(2880, 4080, 855, 375));
    QPalette red = Command2->palette();
    red.setColor(QPalette::Button, colorFromBgr(0x0000FF));
    Command2->setPalette(red);

    connect(Drive, &DriveListBox::Change, this, &Form1::Drive_Change);
    connect(Dir, &DirListBox::Change, this, &Form1::Dir_Change);
    connect(File, &FileListBox::dblClick, this, &Form1::File_dblClick);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    setTabOrder(File, Dir);
    setTabOrder(Dir, Drive);
    setTabOrder(Drive, Command2);
    // Later raised lies in front: the lists and the button lie in front of every label.
    Command2->raise();
    File->raise();
    Dir->raise();
    Drive->raise();
}

// Each hot spot is a label without a caption over a painted element; its name decides the
// procedure its click runs.
void Form1::bindHotSpots() {
    struct HotSpot {
        const char* name;
        int left, top, width, height;  // twips
        const char* accessibleName;
        FormLabel* Form1::*control;
        void (Form1::*procedure)();
    };
    static const HotSpot kHotSpots[] = {
        {"move", 0, 0, 6525, 495, "Move", &Form1::moveLabel_, nullptr},
        {"Label14", 120, 120, 250, 300, "Minimise", &Form1::Label14, &Form1::Label14_Click},
        {"Label13", 6120, 120, 250, 300, "Close", &Form1::Label13, &Form1::Label13_Click},
        {"Label17", 4905, 3720, 1080, 525, "Open", &Form1::Label17, &Form1::Label17_Click},
        {"Label1", 4800, 4320, 975, 525, "Help", &Form1::Label1, &Form1::Label1_Click},
        {"Label16", 4080, 4920, 1470, 525, "About", &Form1::Label16, &Form1::Label16_Click},
        {"Label2", 3720, 5520, 1575, 495, "Submit", &Form1::Label2, &Form1::Label2_Click},
        {"Label7", 1560, 5160, 615, 615, "Previous", &Form1::Label7, &Form1::Label7_Click},
        {"Label8", 2760, 5160, 495, 615, "Next", &Form1::Label8, &Form1::Label8_Click},
    };
    for (const HotSpot& spot : kHotSpots) {
        FormLabel* label = addLabel(spot.name, spot.left, spot.top, spot.width, spot.height);
        label->setHotSpot(QString::fromLatin1(spot.accessibleName));
        this->*spot.control = label;
        if (spot.procedure) connect(label, &FormLabel::Click, this, spot.procedure);
    }
    // The drag handle also hears movements while no button is held: that is when it anchors.
    moveLabel_->setMouseTracking(true);
    connect(moveLabel_, &FormLabel::MouseMove, this, &Form1::move_MouseMove);
}

// Later raised lies in front: the labels and the line back to front. The panel's lists and
// button, built later, are raised in front of them all (createPanel).
void Form1::stackControls() {
    QList<QWidget*> backToFront = {moveLabel_, Label13, Label14, Label16, Label17,
                                   Label1,     Line2,   Label3,  Label4,  QUEST};
    for (int i = 0; i < kShownAnswers; ++i) backToFront.append(answ[i]);
    backToFront << Label6 << Label7 << Label8 << Label2;
    for (QWidget* control : backToFront) control->raise();
}

}  // namespace quillane
