#include "tools/writer/window/mainwindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "tools/writer/outcomechart.h"
#include "tools/writer/window/bandeditor.h"
#include "tools/writer/window/findingspane.h"
#include "tools/writer/window/headerfields.h"
#include "tools/writer/window/previewpane.h"
#include "tools/writer/window/questioneditor.h"
#include "tools/writer/window/questionlist.h"
#include "tools/writer/window/recentfiles.h"
#include "tools/writer/window/rowlist.h"
#include "tools/writer/window/textbox.h"

namespace writer {
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setAcceptDrops(true);
    createParts();
    createPreviewAction();
    createMenus();
    connect(&document_, &Document::changed, this, &MainWindow::refresh);
    connect(&document_, &Document::judged, this, &MainWindow::refreshVerdict);
    connect(&document_, &Document::fileStateChanged, this, &MainWindow::refreshFileState);
    refresh(std::nullopt);
    refreshVerdict();
    refreshFileState();
    updateTabOrder();
    fitToScreen();
    // A few lines of findings: the pages keep the room.
    resizeDocks(findChildren<QDockWidget*>(), {findings_->sizeHint().height()}, Qt::Vertical);
    restoreLayout();
}

// The pages go while the document they show is still there: a field losing the focus as the
// window goes hands its text to the document.
MainWindow::~MainWindow() {
    saveLayout();
    delete takeCentralWidget();
}

void MainWindow::createParts() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    header_ = new HeaderFields(document_, central);
    pages_ = new QTabWidget(central);
    pages_->setAccessibleName(tr("Pages"));
    pages_->tabBar()->setAccessibleName(tr("Pages"));
    pages_->addTab(createQuestionsPage(), tr("&Questions"));
    pages_->addTab(createResultsPage(), tr("Re&sults"));
    layout->addWidget(header_);
    layout->addWidget(pages_, 1);
    setCentralWidget(central);

    auto* dock = new QDockWidget(tr("Findings"), this);
    dock->setObjectName(QStringLiteral("findings"));
    findings_ = new FindingsList(dock);
    dock->setWidget(findings_);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    connect(findings_, &FindingsList::fieldChosen, this, &MainWindow::goTo);
    // Why Add did nothing stays in the status bar until the next message.
    for (RowList* rows : {&questionEditor_->answers(), &bandEditor_->bands()})
        connect(rows, &RowList::refused, this,
                [this](const QString& why) { statusBar()->showMessage(why); });
}

QWidget* MainWindow::createQuestionsPage() {
    auto* split = new QSplitter(Qt::Horizontal);
    questionsSplit_ = split;
    questionList_ = new QuestionList(split);
    questionEditor_ = new QuestionEditor(document_, split);
    preview_ = new PreviewPane(split);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setStretchFactor(2, 0);
    split->setSizes({200, 520, preview_->sizeHint().width()});
    // The list and the fields never fold away; the preview can (and View can hide it).
    split->setCollapsible(0, false);
    split->setCollapsible(1, false);
    // A handle is dragged to share the room; a screen reader names it by what it divides.
    split->handle(1)->setAccessibleName(tr("Divider between the questions and the fields"));
    split->handle(2)->setAccessibleName(tr("Divider between the fields and the preview"));
    connect(questionList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        questionEditor_->setQuestion(row);
        refreshPreview();
    });
    return split;
}

QWidget* MainWindow::createResultsPage() {
    auto* split = new QSplitter(Qt::Horizontal);
    resultsSplit_ = split;
    bandEditor_ = new BandEditor(document_, split);
    chart_ = new OutcomeChart(split);
    chart_->setAccessibleName(tr("Outcome chart"));
    split->setSizes({480, 640});
    split->setCollapsible(0, false);
    split->handle(1)->setAccessibleName(tr("Divider between the bands and the chart"));
    return split;
}

void MainWindow::refresh(std::optional<Field> field) {
    // An undo or redo brings back the question it is about.
    if (field && field->question >= 0 && field->question != questionList_->currentRow())
        questionList_->setCurrentRow(field->question);
    // A change of one field is shown again by the editor that holds it; anything else (an undo
    // of a whole new draft, a file) by every one.
    const auto shows = [&](bool (*holds)(const Field&)) { return !field || holds(*field); };
    if (shows(HeaderFields::holds)) header_->refresh();
    if (shows(QuestionEditor::holds)) {
        questionList_->refresh(document_.draft());
        questionEditor_->refresh(field);
    }
    if (shows(BandEditor::holds)) bandEditor_->refresh(field);
}

// What snr says of the draft, once it is judged: the preview and its cut marks, the findings
// and the chart.
void MainWindow::refreshVerdict() {
    refreshPreview();
    findings_->showFindings(document_.findingsOf(document_.lastVerdict()));
    chart_->setAnalysis(
        document_.lastVerdict().findings.analysis,
        tr("snr cannot read the questionnaire as it stands: the findings say why."));
}

void MainWindow::refreshPreview() {
    preview_->showQuestion(document_.lastVerdict().questionnaire, document_.draft().codePage,
                           questionEditor_->question());
    questionEditor_->showCuts(preview_->cuts());
    header_->showTitleCut(preview_->cuts().title);
}

void MainWindow::refreshFileState() {
    setWindowTitle(displayName() + QStringLiteral("[*] \u2014 ") +
                   QCoreApplication::applicationName());
    setWindowModified(document_.isModified());
}

QString MainWindow::displayName() const {
    const QString path = document_.filePath();
    return path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName();
}

QString MainWindow::stem() const {
    const QString path = document_.filePath();
    return path.isEmpty() ? tr("untitled") : QFileInfo(path).completeBaseName();
}

void MainWindow::showQuestion(int question) {
    pages_->setCurrentIndex(0);
    questionList_->setCurrentRow(question);
}

void MainWindow::showResults() {
    pages_->setCurrentIndex(1);
}

// Each editor takes the fields it holds; the window shows the page it stands on.
void MainWindow::goTo(const Field& field) {
    if (HeaderFields::holds(field)) {
        header_->focusField(field);
    } else if (QuestionEditor::holds(field)) {
        showQuestion(field.question);
        questionEditor_->focusField(field);
    } else if (BandEditor::holds(field)) {
        showResults();
        bandEditor_->focusField(field);
    }
}

QList<QWidget*> MainWindow::focusChain() const {
    return header_->focusChain() + QList<QWidget*>{pages_, questionList_} +
           questionEditor_->focusChain() + bandEditor_->focusChain() +
           QList<QWidget*>{chart_, findings_};
}

void MainWindow::updateTabOrder() {
    const QList<QWidget*> chain = focusChain();
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace writer
