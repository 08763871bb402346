// The document's edits: each changes the draft as it says, is one step of the undo stack that
// undo and redo restore exactly, and tells the window which field changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/writer/fixtures.h"

namespace writer::test {
namespace {

using Kind = Field::Kind;

// Every changed() the document sends.
struct Signals {
    // The lambda captures this, so each changed() is appended in order for as long as the document
    // lives. Edits not tied to one field arrive as std::nullopt.
    explicit Signals(Document& doc) {
        QObject::connect(&doc, &Document::changed,
                         [this](std::optional<Field> f) { fields.push_back(f); });
    }
    std::vector<std::optional<Field>> fields;
};

// A document holding fullDraft(), its history empty.
void load(Document& doc, const TempFolder& folder) {
    // fullDraft() is written as TOML into full.toml and opened from there.
    const std::string toml = toSource(fullDraft());
    ASSERT_TRUE(doc.open(QString::fromStdString(folder.file("full.toml", toml).string())).ok());
}

// edit acts through Document, while expected applies the same change directly to a copy of the
// draft. field is what every changed() signal must carry, or std::nullopt for band list edits.
struct EditCase {
    const char* name;
    std::function<void(Document&)> edit;
    std::function<void(snr::Draft&)> expected;
    std::optional<Field> field;
};

TEST(DocumentEdits, EachIsOneStepThatUndoAndRedoRestore) {
    const EditCase cases[] = {
        {"title", [](Document& d) { d.setTitle("Сон"); }, [](snr::Draft& d) { d.title = "Сон"; },
         Field{Kind::title}},
        {"code page", [](Document& d) { d.setCodePage(1253); },
         [](snr::Draft& d) { d.codePage = 1253; }, Field{Kind::codePage}},
        {"question text", [](Document& d) { d.setQuestionText(10, "Last"); },
         [](snr::Draft& d) { d.questions[10].text = "Last"; }, Field{Kind::question, 10}},
        {"answer inserted in the middle", [](Document& d) { d.insertAnswer(0, 1); },
         [](snr::Draft& d) {
             // Inserting at index 1 puts an empty DraftAnswer between question 0's first and
             // second answers.
             d.questions[0].answers.insert(d.questions[0].answers.begin() + 1, snr::DraftAnswer{});
         },
         Field{Kind::question, 0}},
        {"answer inserted at the end", [](Document& d) { d.insertAnswer(2, 3); },
         [](snr::Draft& d) { d.questions[2].answers.push_back(snr::DraftAnswer{}); },
         Field{Kind::question, 2}},
        {"answer removed", [](Document& d) { d.removeAnswer(1, 0); },
         [](snr::Draft& d) { d.questions[1].answers.erase(d.questions[1].answers.begin()); },
         Field{Kind::question, 1}},
        {"answer moved down", [](Document& d) { d.moveAnswer(0, 0, 2); },
         [](snr::Draft& d) {
             auto& a = d.questions[0].answers;
             // Moving answer 0 to position 2 shifts the other two up: [a0, a1, a2] becomes [a1,
             // a2, a0].
             a = {a[1], a[2], a[0]};
         },
         Field{Kind::question, 0}},
        {"answer moved up", [](Document& d) { d.moveAnswer(0, 2, 0); },
         [](snr::Draft& d) {
             auto& a = d.questions[0].answers;
             // Moving answer 2 to position 0 shifts the other two down: [a0, a1, a2] becomes [a2,
             // a0, a1].
             a = {a[2], a[0], a[1]};
         },
         Field{Kind::question, 0}},
        {"answer text of a raw question keeps its score string",
         [](Document& d) { d.setAnswerText(3, 2, "z"); },
         [](snr::Draft& d) { d.questions[3].answers[2].text = "z"; },
         Field{Kind::answerText, 3, 2}},
        {"answer points", [](Document& d) { d.setAnswerPoints(0, 2, 7); },
         [](snr::Draft& d) { d.questions[0].answers[2].points = 7; },
         Field{Kind::answerPoints, 0, 2}},
        {"points of a raw question drop its score string",
         [](Document& d) { d.setAnswerPoints(3, 0, 4); },
         [](snr::Draft& d) {
             // Setting points on question 3 resets its raw scores before answer 0 takes the new
             // value.
             d.questions[3].scores.reset();
             d.questions[3].answers[0].points = 4;
         },
         Field{Kind::answerPoints, 3, 0}},
        {"an answer removed from a raw question drops its score string",
         [](Document& d) { d.removeAnswer(3, 2); },
         [](snr::Draft& d) {
             // Removing an answer from question 3 also resets its scores. pop_back matches
             // removing index 2 because that is the last answer.
             d.questions[3].scores.reset();
             d.questions[3].answers.pop_back();
         },
         Field{Kind::question, 3}},
        {"band inserted", [](Document& d) { d.insertBand(0); },
         [](snr::Draft& d) { d.bands.insert(d.bands.begin(), snr::DraftBand{}); }, std::nullopt},
        {"band removed", [](Document& d) { d.removeBand(2); },
         [](snr::Draft& d) { d.bands.pop_back(); }, std::nullopt},
        {"band moved", [](Document& d) { d.moveBand(0, 1); },
         [](snr::Draft& d) { std::swap(d.bands[0], d.bands[1]); }, std::nullopt},
        {"band low", [](Document& d) { d.setBandLow(0, -3); },
         [](snr::Draft& d) { d.bands[0].low = -3; }, Field{Kind::bandLow, -1, 0}},
        {"band high", [](Document& d) { d.setBandHigh(1, 40); },
         [](snr::Draft& d) { d.bands[1].high = 40; }, Field{Kind::bandHigh, -1, 1}},
        {"band text", [](Document& d) { d.setBandText(1, "Лучше"); },
         [](snr::Draft& d) { d.bands[1].text = "Лучше"; }, Field{Kind::bandText, -1, 1}},
        {"the text of a raw band drops its line", [](Document& d) { d.setBandText(2, "x"); },
         [](snr::Draft& d) {
             // A raw band behaves the same way: new text on band 2 resets its line.
             d.bands[2].line.reset();
             d.bands[2].text = "x";
         },
         Field{Kind::bandText, -1, 2}},
    };
    // Each case gets a fresh folder and document, so the history starts empty.
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Document doc;
        load(doc, folder);
        const snr::Draft before = doc.draft();
        snr::Draft after = before;
        c.expected(after);
        Signals seen(doc);
        c.edit(doc);
        EXPECT_EQ(doc.draft(), after);
        EXPECT_EQ(doc.undoStack().count(), 1);
        EXPECT_TRUE(doc.isModified());
        doc.undoStack().undo();
        EXPECT_EQ(doc.draft(), before);
        // Undoing back to the loaded draft also makes the document unmodified, so the loaded state
        // is the clean one.
        EXPECT_FALSE(doc.isModified());
        doc.undoStack().redo();
        EXPECT_EQ(doc.draft(), after);
        // Three signals are expected, for the edit, the undo and the redo, each carrying the same
        // field.
        EXPECT_EQ(seen.fields, std::vector<std::optional<Field>>(3, c.field));
    }
}

// Question 10 is valid in the case above, so 11 is out of range. Inserting at index 3 is a valid
// append, but moving to index 3 is past the end.
TEST(DocumentEdits, OutOfRangeOrChangingNothingIsIgnored) {
    const std::pair<const char*, std::function<void(Document&)>> cases[] = {
        {"question -1", [](Document& d) { d.setQuestionText(-1, "x"); }},
        {"question 11", [](Document& d) { d.setQuestionText(11, "x"); }},
        {"answer past the end", [](Document& d) { d.setAnswerText(0, 3, "x"); }},
        {"insert past the end", [](Document& d) { d.insertAnswer(0, 4); }},
        {"remove past the end", [](Document& d) { d.removeAnswer(0, 3); }},
        {"move to where it is", [](Document& d) { d.moveAnswer(0, 1, 1); }},
        {"move past the end", [](Document& d) { d.moveAnswer(0, 1, 3); }},
        {"band past the end", [](Document& d) { d.setBandLow(3, 1); }},
        {"band insert past the end", [](Document& d) { d.insertBand(4); }},
        {"band move past the end", [](Document& d) { d.moveBand(-1, 0); }},
        {"no such code page", [](Document& d) { d.setCodePage(1200); }},
        {"the same title", [](Document& d) { d.setTitle("Всё о сне"); }},
        {"the points a raw score string already gives",
         [](Document& d) { d.setAnswerPoints(3, 1, d.draft().questions[3].answers[1].points); }},
        {"the bound a raw line already gives", [](Document& d) { d.setBandLow(2, 12); }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        TempFolder folder;
        Document doc;
        load(doc, folder);
        const snr::Draft before = doc.draft();
        // generation must not advance for an edit that does nothing.
        const quint64 generation = doc.generation();
        Signals seen(doc);
        edit(doc);
        EXPECT_EQ(doc.draft(), before);
        EXPECT_EQ(doc.undoStack().count(), 0);
        EXPECT_EQ(doc.generation(), generation);
        EXPECT_TRUE(seen.fields.empty());
    }
}

// Consecutive edits to one field merge into a single step. Here that makes four steps: the title,
// question 0, question 1, then the title again.
TEST(DocumentEdits, TypingIntoOneFieldIsOneStep) {
    Document doc;
    doc.setTitle("S");
    doc.setTitle("Sl");
    doc.setTitle("Sleep");
    EXPECT_EQ(doc.undoStack().count(), 1);
    doc.setQuestionText(0, "H");
    doc.setQuestionText(0, "How");
    doc.setQuestionText(1, "W");
    doc.setTitle("Sleep habits");
    EXPECT_EQ(doc.undoStack().count(), 4);
    // Undo then unwinds in that order: "Sleep habits" goes back to "Sleep", two more undos clear
    // questions 1 and 0, and the last undo returns to the empty draft.
    doc.undoStack().undo();
    EXPECT_EQ(doc.draft().title, "Sleep");
    doc.undoStack().undo();
    doc.undoStack().undo();
    EXPECT_EQ(doc.draft().questions[0].text, "");
    EXPECT_EQ(doc.draft().title, "Sleep");
    doc.undoStack().undo();
    EXPECT_EQ(doc.draft(), snr::emptyDraft());
}

// Merging stops at the clean state. "Sl", then setClean(), then "Sleep" gives two steps, and one
// undo lands back on the clean "Sl".
TEST(DocumentEdits, TypingAfterTheCleanStateIsAStepOfItsOwn) {
    Document doc;
    doc.setTitle("Sl");
    doc.undoStack().setClean();
    doc.setTitle("Sleep");
    EXPECT_EQ(doc.undoStack().count(), 2);
    EXPECT_TRUE(doc.isModified());
    doc.undoStack().undo();
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.draft().title, "Sl");
}

TEST(DocumentEdits, NewStartsAnEmptyDraftWithoutHistoryOrFile) {
    TempFolder folder;
    Document doc;
    load(doc, folder);
    doc.setTitle("changed");
    // Signals is attached after the title edit, so only what newDraft() sends is counted: one
    // changed() with no field.
    Signals seen(doc);
    int fileStates = 0;
    QObject::connect(&doc, &Document::fileStateChanged, [&] { ++fileStates; });
    doc.newDraft();
    EXPECT_EQ(doc.draft(), snr::emptyDraft());
    EXPECT_EQ(doc.undoStack().count(), 0);
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(doc.filePath().isEmpty());
    EXPECT_EQ(seen.fields, std::vector<std::optional<Field>>{std::nullopt});
    EXPECT_GE(fileStates, 1);
}

// A document that goes with changes unsaved says nothing as it goes: its undo stack empties
// itself then, and a window told that the file state changed would read a path already gone.
TEST(DocumentEdits, ADocumentThatGoesSaysNothing) {
    TempFolder folder;
    auto doc = std::make_unique<Document>();
    load(*doc, folder);
    doc->setTitle("changed");
    int told = 0;
    QObject listener;
    // listener is the context object of both connections. Destroying the modified document through
    // reset() must fire neither signal.
    QObject::connect(doc.get(), &Document::fileStateChanged, &listener, [&] { ++told; });
    QObject::connect(doc.get(), &Document::changed, &listener, [&] { ++told; });
    doc.reset();
    EXPECT_EQ(told, 0);
}

// Verdicts come back from the judge's thread, and may be of a draft already gone: one of an
// older draft than the one on show is not said to the window, and one older than the verdict
// held does not take its place.
TEST(DocumentVerdicts, OneOfAnOlderDraftIsNotShown) {
    Document doc;
    // The Judge is found as a child of the document. Its judged signal is emitted directly here
    // instead of waiting for its thread.
    Judge* judging = doc.findChild<Judge*>();
    ASSERT_NE(judging, nullptr);
    int said = 0;
    QObject::connect(&doc, &Document::judged, [&] { ++said; });
    doc.setTitle("First");
    const quint64 first = doc.generation();
    // Both verdicts are computed synchronously with judge(), each from the draft as it stood at
    // that moment.
    const auto old = std::make_shared<const Verdict>(judge(doc.draft()));
    doc.setTitle("Second");
    const auto current = std::make_shared<const Verdict>(judge(doc.draft()));

    // The verdict for the first generation arrives while the second is on show. It is neither
    // signalled nor recorded as judged.
    emit judging->judged(first, old);
    EXPECT_EQ(said, 0) << "a verdict of the first draft was said with the second on show";
    EXPECT_NE(doc.judgedGeneration(), first);

    // The verdict for the current generation is signalled once and stored. lastVerdict() then
    // returns that same object, compared by address.
    emit judging->judged(doc.generation(), current);
    EXPECT_EQ(said, 1);
    EXPECT_EQ(doc.judgedGeneration(), doc.generation());
    EXPECT_EQ(&doc.lastVerdict(), current.get());

    // The older verdict arriving late still changes nothing: no signal, and the stored verdict
    // stays the newer one.
    emit judging->judged(first, old);
    EXPECT_EQ(said, 1);
    EXPECT_EQ(&doc.lastVerdict(), current.get()) << "the newer verdict was replaced by an older";
}

}  // namespace
}  // namespace writer::test
