#include "mainwindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "bandeditor.h"
#include "findingspane.h"
#include "headerfields.h"
#include "outcomechart.h"
#include "previewpane.h"
#include "questioneditor.h"
#include "questionlist.h"
#include "recentfiles.h"
#include "rowlist.h"
#include "textbox.h"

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
    return split;
}

void MainWindow::refresh(std::optional<Field> field) {
    // An undo or redo brings back the question it is about.
    if (field && field->question >= 0 && field->question != questionList_->currentRow())
        questionList_->setCurrentRow(field->question);
    header_->refresh();
    questionList_->refresh(document_.draft());
    questionEditor_->refresh(field);
    bandEditor_->refresh(field);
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

void MainWindow::goTo(const Field& field) {
    using Kind = Field::Kind;
    QWidget* target = nullptr;
    switch (field.kind) {
        case Kind::title:
            target = header_->titleField();
            break;
        case Kind::codePage:
            target = header_->codePageField();
            break;
        case Kind::question:
            showQuestion(field.question);
            target = questionEditor_->textField();
            break;
        case Kind::answerText:
        case Kind::answerPoints:
            showQuestion(field.question);
            questionEditor_->answers().field(field.index, field.kind == Kind::answerPoints);
            return;
        default:
            showResults();
            bandEditor_->bands().field(field.index, field.kind == Kind::bandLow    ? 0
                                                    : field.kind == Kind::bandHigh ? 1
                                                                                   : 2);
            return;
    }
    if (target) target->setFocus(Qt::OtherFocusReason);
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
