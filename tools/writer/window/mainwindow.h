#pragma once

// The writer's window. The document (writer::Document) holds the draft and its undo stack; the
// window shows it and hands it every edit. The flow: the fields (HeaderFields, QuestionEditor,
// BandEditor) send each edit to the document as it is typed; the document says it changed, and
// refresh() shows the draft again in the fields (leaving alone a field that already shows its
// text) and the question list. The document judges the draft off the window's thread; when it
// says the draft is judged, refreshVerdict() shows the preview drawn by the player's own window
// with the texts it cuts marked at their fields, snr check's findings and the outcome chart, so
// typing never waits for them. Undo and redo go through the same path. Choosing a finding goes
// to its field.
//
// The procedures live in one file per group: mainwindow.cpp (building, refresh, going to a
// field), windowfiles.cpp (New, Open, Save, Export, the prompt for unsaved changes, drops,
// closing) and windowmenus.cpp (the menus, Try it, the chart's picture). Every question to a
// person goes through Dialogs or the runtime's message box, so tests can answer it.

#include <QMainWindow>
#include <optional>

#include "tools/writer/document.h"
#include "tools/writer/window/tryit.h"

class QMenu;
class QAction;
class QSplitter;
class QTabWidget;

namespace writer {

class BandEditor;
class FindingsList;
class HeaderFields;
class OutcomeChart;
class PreviewPane;
class QuestionEditor;
class QuestionList;
class RecentFiles;
enum class PaperPurpose;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Document& document() { return document_; }
    HeaderFields& header() const { return *header_; }
    QuestionList& questionList() const { return *questionList_; }
    QuestionEditor& questionEditor() const { return *questionEditor_; }
    BandEditor& bandEditor() const { return *bandEditor_; }
    PreviewPane& preview() const { return *preview_; }
    FindingsList& findings() const { return *findings_; }
    OutcomeChart& chart() const { return *chart_; }
    QTabWidget& pages() const { return *pages_; }
    PlayerLauncher& launcher() { return launcher_; }
    RecentFiles& recentFiles() const { return *recent_; }

    // The pages: question (from 0) with its preview, or the bands with the chart.
    void showQuestion(int question);
    void showResults();
    // Goes to a field: its page, question and row on show, the focus in it.
    void goTo(const Field& field);
    // Every field, list and button in the order Tab takes.
    QList<QWidget*> focusChain() const;

    // Files. Each asks through Dialogs, shows a failure in a message box, and gives whether it
    // went through. New and Open first ask whether to save changes.
    void newFile();
    bool openFile();
    bool openPath(const QString& path);
    // Opens a file without asking anything, a questionnaire file's texts read in codePage (0:
    // the system's), as a file named on the command line is; the reason when it did not open.
    quillane::Result<std::monostate, QString> openWithoutAsking(const QString& path, int codePage);
    // Reads the questionnaire file open again with its texts in another code page.
    bool reopenInCodePage();
    bool save();
    bool saveAs();
    bool exportFile();
    bool saveChart();
    // The form or the scoring key on paper, in a dialog with its preview: printed, or saved as
    // a PDF. Whether it went out.
    bool printPaper();
    bool exportPdf();
    bool tryIt();
    // Whether the changes may go: nothing changed, or the person saved or discarded them.
    bool maySetChangesAside();
    // Tells a person what failed, in a message box.
    void report(const QString& text);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void createParts();
    void createPreviewAction();
    void fitToScreen();
    QRect freeArea() const;
    QSize frameSize() const;
    void keepWithin(const QRect& free);
    void arrangeResults(int width);
    void restoreLayout();
    void saveLayout() const;
    QWidget* createQuestionsPage();
    QWidget* createResultsPage();
    void createMenus();
    void createFileMenu();
    void createEditMenu();
    void createViewMenu();
    void refresh(std::optional<Field> field);
    void refreshVerdict();
    void refreshPreview();
    void refreshFileState();
    void updateTabOrder();
    bool saveTo(const QString& path);
    bool openIn(const QString& path, int codePage);
    void addReopenItem(QMenu& file);
    QString displayName() const;
    QString stem() const;
    bool openPaper(PaperPurpose purpose);

    Document document_;
    PlayerLauncher launcher_;
    HeaderFields* header_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QuestionList* questionList_ = nullptr;
    QuestionEditor* questionEditor_ = nullptr;
    PreviewPane* preview_ = nullptr;
    BandEditor* bandEditor_ = nullptr;
    OutcomeChart* chart_ = nullptr;
    FindingsList* findings_ = nullptr;
    RecentFiles* recent_ = nullptr;
    QSplitter* questionsSplit_ = nullptr;
    QSplitter* resultsSplit_ = nullptr;
    QAction* previewAction_ = nullptr;
    bool shown_ = false;  // whether the window has been shown, and fitted with its frame
};

}  // namespace writer
