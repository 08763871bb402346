// The writer's window and its files: unsaved changes are asked about before they go, an export
// is refused with the reason while snr finds errors, a questionnaire typed into the fields
// exports to the very bytes snr packs from its source, and the desktop knows the program by the
// names it gives itself.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <climits>
#include <functional>

#include "desktop/runtime.h"
#include "tests/support/testdata.h"
#include "tests/writer/windowfixtures.h"
#include "tools/writer/outcomechart.h"
#include "tools/writer/papercontent.h"
#include "tools/writer/window/bandeditor.h"
#include "tools/writer/window/dialogs.h"
#include "tools/writer/window/headerfields.h"
#include "tools/writer/window/paperdialog.h"
#include "tools/writer/window/questioneditor.h"
#include "tools/writer/window/recentfiles.h"
#include "tools/writer/window/rowlist.h"
#include "tools/writer/window/writeridentity.h"

namespace writer::test {
namespace {

using Unsaved = Dialogs::Unsaved;

enum class Action { close, newFile, open };

struct UnsavedCase {
    const char* name;
    Action action;
    Unsaved answer;
};

TEST_F(WindowTest, UnsavedChangesAreAskedAboutBeforeTheyGo) {
    const UnsavedCase cases[] = {
        {"close, cancel", Action::close, Unsaved::cancel},
        {"close, discard", Action::close, Unsaved::discard},
        {"close, save", Action::close, Unsaved::save},
        {"new, cancel", Action::newFile, Unsaved::cancel},
        {"new, discard", Action::newFile, Unsaved::discard},
        {"new, save", Action::newFile, Unsaved::save},
        {"open, cancel", Action::open, Unsaved::cancel},
        {"open, discard", Action::open, Unsaved::discard},
        {"open, save", Action::open, Unsaved::save},
    };
    MainWindow& w = openWindow();
    const QString other = copyOfExample("study.toml");
    for (const UnsavedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs::clear();
        const QString path = QString::fromStdString(folder.path("sleep.toml").string());
        QFile::remove(path);
        QFile::copy(QUILLANE_EXAMPLES_DIR "/sleep.toml", path);
        ASSERT_TRUE(w.openPath(path));
        type(w.header().titleField(), QStringLiteral("Changed"));
        Dialogs::setNextUnsaved(c.answer);
        if (c.action == Action::open) Dialogs::setNextPath(other);
        bool went = true;
        if (c.action == Action::close) went = w.close();
        if (c.action == Action::newFile) w.newFile();
        if (c.action == Action::open) w.openFile();
        EXPECT_EQ(Dialogs::asked().value(0), QStringLiteral("unsaved sleep.toml"));
        const bool kept = c.answer == Unsaved::cancel;
        // Closing leaves the document as it is; New and Open replace it unless cancelled.
        EXPECT_EQ(w.document().draft().title == "Changed", kept || c.action == Action::close);
        if (c.action == Action::close) {
            EXPECT_EQ(went, !kept);
        }
        if (c.action == Action::open && !kept) {
            EXPECT_EQ(w.document().filePath(), other);
        }
        // Cancel asks nothing more; Open asks for the file only once the changes may go.
        EXPECT_EQ(Dialogs::asked().size(), c.action == Action::open && !kept ? 2 : 1);
        const std::string saved = contents(folder.path("sleep.toml"));
        EXPECT_EQ(saved.find("title = \"Changed\"") != std::string::npos,
                  c.answer == Unsaved::save);
        w.document().undoStack().setClean();
        w.show();
    }
}

TEST_F(WindowTest, ExportIsRefusedWithTheErrorsThatStopIt) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    w.document().setAnswerPoints(4, 2, 500);
    quillane::Runtime::setNextAnswer(quillane::kOk);
    EXPECT_FALSE(w.exportFile());
    ASSERT_EQ(quillane::Runtime::messages().size(), 1);
    const QString told = quillane::Runtime::messages().front().prompt;
    EXPECT_TRUE(told.contains(QStringLiteral("cannot be exported"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Question 5, Answer 3"))) << told.toStdString();
    // Nothing was asked: there is no file to name while it cannot be written.
    EXPECT_TRUE(Dialogs::asked().isEmpty());
    quillane::Runtime::setNextAnswer(quillane::kOk);
    EXPECT_FALSE(w.tryIt());
    EXPECT_TRUE(quillane::Runtime::messages().back().prompt.contains(
        QStringLiteral("Question 5, Answer 3")));
}

// The File menu has Print (on the platform's key) and Export PDF. The paper dialog previews the
// form's pages; a file name not given writes nothing, and a name without a suffix gets ".pdf".
TEST_F(WindowTest, PaperGoesOutAsTheDocumentChosen) {
    MainWindow& w = openWindow();
    ASSERT_TRUE(w.openPath(copyOfExample("sleep.toml")));
    QStringList items;
    for (QAction* menu : w.menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (!item->text().isEmpty()) items << item->text() + u' ' + item->shortcut().toString();
    EXPECT_TRUE(items.contains(QStringLiteral("&Print\u2026 ") +
                               QKeySequence(QKeySequence::Print).toString()))
        << items.join(u'|');
    EXPECT_TRUE(items.contains(QStringLiteral("Export P&DF\u2026 "))) << items.join(u'|');

    PaperDialog dialog(paperContent(w.document().questionnaire(), w.document().draft().codePage),
                       PaperPurpose::pdf, QStringLiteral("sleep"), &w);
    dialog.show();
    dialog.preview().updatePreview();
    QApplication::processEvents();
    EXPECT_EQ(dialog.kind(), PaperKind::form);
    EXPECT_GE(dialog.preview().pageCount(), 1);

    Dialogs::setNextPath(QString());
    EXPECT_FALSE(dialog.exportPdf());
    EXPECT_EQ(Dialogs::asked(), QStringList{QStringLiteral("save Export PDF")});
    dialog.setKind(PaperKind::key);
    const QString path = QString::fromStdString(folder.path("sleep-key").string());
    Dialogs::setNextPath(path);
    EXPECT_TRUE(dialog.exportPdf());
    QFile pdf(path + QStringLiteral(".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(quillane::Runtime::messages().isEmpty());
}

// A printer that prints nothing: it keeps what a print run did, the pages begun, whether the run
// was aborted, and whether it was sent (it ended without being aborted, which is when a printer
// gets the job). A test may act as each page begins.
class KeptPrint : public QPaintEngine, public QPrintEngine {
  public:
    KeptPrint() : QPaintEngine(AllFeatures) {}

    // Puts this engine in the printer's place, with what the printer was set to (its document's
    // name, its page); before the printer prints.
    void takePlaceOf(QPrinter& printer) {
        for (int key = 0; key <= QPrintEngine::PPK_QPageLayout; ++key) {
            const auto known = static_cast<PrintEnginePropertyKey>(key);
            properties_[known] = printer.printEngine()->property(known);
        }
        // setEngines is for a printer's own kind; reached through one, it is QPrinter's.
        struct Access : QPrinter {
            static auto engines() { return &Access::setEngines; }
        };
        (printer.*Access::engines())(this, this);
    }

    bool begin(QPaintDevice*) override {
        state_ = QPrinter::Active;
        return true;
    }
    bool end() override {
        sent = state_ != QPrinter::Aborted;
        state_ = QPrinter::Idle;
        return true;
    }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return User; }

    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
        properties_[key] = value;
    }
    QVariant property(PrintEnginePropertyKey key) const override { return properties_.value(key); }
    bool newPage() override {
        ++pages;
        if (onNewPage) onNewPage();
        return true;
    }
    bool abort() override {
        state_ = QPrinter::Aborted;
        aborted = true;
        return true;
    }
    // A page of 170 by 257 mm, A4 within its margins, at 300 dots an inch.
    int metric(QPaintDevice::PaintDeviceMetric metric) const override {
        switch (metric) {
            case QPaintDevice::PdmWidth:
                return 2008;
            case QPaintDevice::PdmHeight:
                return 3035;
            case QPaintDevice::PdmWidthMM:
                return 170;
            case QPaintDevice::PdmHeightMM:
                return 257;
            case QPaintDevice::PdmDpiX:
            case QPaintDevice::PdmDpiY:
            case QPaintDevice::PdmPhysicalDpiX:
            case QPaintDevice::PdmPhysicalDpiY:
                return 300;
            case QPaintDevice::PdmDepth:
                return 32;
            case QPaintDevice::PdmNumColors:
                return INT_MAX;
            case QPaintDevice::PdmDevicePixelRatio:
                return 1;
            case QPaintDevice::PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                return 0;
        }
    }
    QPrinter::PrinterState printerState() const override { return state_; }

    int pages = 1;
    bool aborted = false;
    bool sent = false;
    std::function<void()> onNewPage;

  private:
    QPrinter::PrinterState state_ = QPrinter::Idle;
    QMap<PrintEnginePropertyKey, QVariant> properties_;
};

// Print asks the platform's print dialog first, and prints nothing when it is cancelled. The
// pages are drawn where nothing is sent before the printer gets any, so a print cancelled while
// they are drawn gives the printer nothing at all (on Linux a job once drawn on cannot be
// aborted); one cancelled while the printer draws is aborted; one not cancelled is sent whole.
TEST_F(WindowTest, ACancelledPrintSendsThePrinterNothing) {
    // Enough answers for a dozen pages; few enough that under a sanitizer the progress is not
    // up so long that the test run takes it for a forgotten dialog.
    std::vector<int> counts(quillane::kQuestions, 3);
    counts[0] = 600;
    const PaperContent content =
        paperContent(quillane::test::makeQuestionnaire("Printed", counts, {"   0  99all"}), 1252);
    enum class Cancel { never, whileDrawn, whilePrinted };
    const struct {
        const char* name;
        bool printChosen;
        Cancel cancel;
        bool sent;
        bool aborted;
        bool pagesOnPrinter;
    } cases[] = {
        {"printed", true, Cancel::never, true, false, true},
        {"the print dialog cancelled", false, Cancel::never, false, false, false},
        {"cancelled while the pages are drawn", true, Cancel::whileDrawn, false, false, false},
        {"cancelled while the printer draws", true, Cancel::whilePrinted, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeptPrint printer;
        PaperDialog dialog(content, PaperPurpose::print, QStringLiteral("printed"));
        printer.takePlaceOf(dialog.printer());
        const auto cancel = [&dialog] {
            if (auto* progress = dialog.findChild<QProgressDialog*>()) progress->cancel();
        };
        // Before the printer is begun, the first report of progress lets this timer cancel.
        if (c.cancel == Cancel::whileDrawn) QTimer::singleShot(0, &dialog, cancel);
        if (c.cancel == Cancel::whilePrinted) printer.onNewPage = cancel;
        Dialogs::clear();
        Dialogs::setNextPrint(c.printChosen);
        EXPECT_EQ(dialog.print(), c.sent);
        EXPECT_EQ(Dialogs::asked(), QStringList{QStringLiteral("print Printed")});
        EXPECT_EQ(printer.sent, c.sent);
        EXPECT_EQ(printer.aborted, c.aborted);
        EXPECT_EQ(printer.pages > 1, c.pagesOnPrinter) << printer.pages << " pages";
        if (c.sent) {
            EXPECT_GT(printer.pages, 10);
        }
    }
}

// Types a draft into the window's fields, from a new questionnaire.
void typeDraft(MainWindow& w, const snr::Draft& draft) {
    type(w.header().titleField(), QString::fromStdString(draft.title));
    QComboBox* page = w.header().codePageField();
    page->setCurrentIndex(page->findData(draft.codePage));
    emit page->activated(page->currentIndex());
    for (int q = 0; q < quillane::kQuestions; ++q) {
        const snr::DraftQuestion& question = draft.questions[static_cast<size_t>(q)];
        w.showQuestion(q);
        type(w.questionEditor().textField(), QString::fromStdString(question.text));
        RowList& answers = w.questionEditor().answers();
        for (int a = 0; a < static_cast<int>(question.answers.size()); ++a) {
            QTest::mouseClick(qobject_cast<QWidget*>(named(w, QStringLiteral("Add answer"))),
                              Qt::LeftButton);
            const snr::DraftAnswer& answer = question.answers[static_cast<size_t>(a)];
            type(answers.field(a, 0), QString::fromStdString(answer.text));
            type(answers.field(a, 1), QString::number(answer.points));
        }
    }
    w.showResults();
    RowList& bands = w.bandEditor().bands();
    for (int b = 0; b < static_cast<int>(draft.bands.size()); ++b) {
        QTest::mouseClick(named(w, QStringLiteral("Add band")), Qt::LeftButton);
        const snr::DraftBand& band = draft.bands[static_cast<size_t>(b)];
        type(bands.field(b, 0), QString::number(band.low));
        type(bands.field(b, 1), QString::number(band.high));
        type(bands.field(b, 2), QString::fromStdString(band.text));
    }
}

TEST_F(WindowTest, AQuestionnaireTypedInExportsAsSnrPacksItsSource) {
    const std::string source =
        contents(std::filesystem::path(QUILLANE_EXAMPLES_DIR) / "sleep.toml");
    MainWindow& w = openWindow();
    typeDraft(w, draftOf(source));
    EXPECT_TRUE(w.isWindowModified());
    const QString exported = QString::fromStdString(folder.path("typed.snr").string());
    Dialogs::setNextPath(exported);
    ASSERT_TRUE(w.exportFile());
    EXPECT_EQ(contents(folder.path("typed.snr")), packed(source));

    // The chart of what was typed is saved as it is drawn.
    settle(w);
    const QString chart = QString::fromStdString(folder.path("chart.png").string());
    Dialogs::setNextPath(chart);
    ASSERT_TRUE(w.saveChart());
    EXPECT_EQ(QImage(chart).size(), w.chart().picture().size());
    ASSERT_TRUE(w.chart().data());
    EXPECT_EQ(w.chart().data()->bands.size(), 4u);

    // Try it exports the same and starts the player on that file (at the question on show).
    QStringList started;
    w.launcher().setCandidates({QCoreApplication::applicationFilePath()});
    w.launcher().setStart([&](const QString& program, const QStringList& arguments) {
        started << program << arguments;
        return true;
    });
    ASSERT_TRUE(w.tryIt());
    ASSERT_EQ(started.size(), 6);
    EXPECT_EQ(contents(started.back().toStdString()), packed(source));
    // Without the player there is nothing to start, and the writer says where it looked.
    const QString nowhere = QString::fromStdString(folder.path("no-player").string());
    w.launcher().setCandidates({nowhere});
    quillane::Runtime::setNextAnswer(quillane::kOk);
    EXPECT_FALSE(w.tryIt());
    EXPECT_TRUE(quillane::Runtime::messages().back().prompt.contains(nowhere));
    EXPECT_EQ(started.size(), 6);
}

TEST_F(WindowTest, SavedAndOpenedFilesAreRecentAndTheTitleNamesThem) {
    MainWindow& w = openWindow();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled[*] \u2014 Quillane Writer"));
    const QString study = copyOfExample("study.toml");
    ASSERT_TRUE(w.openPath(study));
    type(w.header().titleField(), QStringLiteral("Study"));
    EXPECT_TRUE(w.isWindowModified());
    const QString saved = QString::fromStdString(folder.path("mine").string());
    Dialogs::setNextPath(saved);
    ASSERT_TRUE(w.saveAs());
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("mine.toml[*] \u2014 Quillane Writer"));
    EXPECT_EQ(w.recentFiles().files(), (QStringList{QFileInfo(saved + ".toml").absoluteFilePath(),
                                                    QFileInfo(study).absoluteFilePath()}));
    // A file that no longer opens says why, names it, and leaves the work as it was.
    quillane::Runtime::setNextAnswer(quillane::kOk);
    EXPECT_FALSE(w.openPath(QString::fromStdString(folder.path("gone.toml").string())));
    EXPECT_TRUE(quillane::Runtime::messages().back().prompt.contains(QStringLiteral("gone.toml")));
    EXPECT_EQ(w.document().draft().title, "Study");
}

TEST_F(WindowTest, ADroppedQuestionnaireFileOpensInTheCodePageChosen) {
    MainWindow& w = openWindow();
    const QString file = copyOfExample("sleep-ru.snr");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    Dialogs::setNextCodePage(1251);
    QApplication::sendEvent(&w, &drop);
    EXPECT_EQ(Dialogs::asked(), QStringList{"codepage " + QDir::toNativeSeparators(file)});
    // The texts read as the source has them, in the page chosen.
    const snr::Draft expected =
        draftOf(contents(std::filesystem::path(QUILLANE_EXAMPLES_DIR) / "sleep-ru.toml"));
    EXPECT_EQ(w.document().draft(), expected);
    EXPECT_EQ(w.document().filePath(), file);
    // A questionnaire file is saved as a source of its own name, never over itself.
    Dialogs::setNextPath({});
    EXPECT_FALSE(w.save());
    EXPECT_TRUE(Dialogs::asked().back().startsWith(QStringLiteral("save ")));
}

TEST(WriterIdentity, TheDesktopEntryNamesTheWindowAsItNamesItself) {
    QSettings entry(QUILLANE_PACKAGING_DIR "/" + kDesktopFileName + ".desktop",
                    QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(entry.value("StartupWMClass").toString(), kApplicationName);
    EXPECT_EQ(entry.value("Exec").toString(), QStringLiteral("quillane-writer %f"));
}

}  // namespace
}  // namespace writer::test
