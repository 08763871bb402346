// A random walk of edits, undos, redos and saves through the document, checked after every step
// against a plain model of its own: the list of drafts the history holds, where it stands, and
// where it was last saved.
#include <gtest/gtest.h>

#include <random>

#include "tests/writer/fixtures.h"

namespace writer::test {
namespace {

using Kind = Field::Kind;

// One step of the walk, with every value it may need drawn beforehand.
struct Op {
    // The order matters: randomOp draws a type from 0 up to save, and every type up to
    // answerPoints takes its at and to from the chosen question's answers, while every later one
    // takes them from the bands.
    enum Type {
        title,
        codePage,
        questionText,
        insertAnswer,
        removeAnswer,
        moveAnswer,
        answerText,
        answerPoints,
        insertBand,
        removeBand,
        moveBand,
        bandLow,
        bandHigh,
        bandText,
        undo,
        redo,
        save
    };
    Type type = title;
    // By their use: i indexes a question, at and to are positions in the answers or the bands,
    // page is a code page and bound is a band limit; each op carries all of them and uses only
    // what its type needs.
    int i = 0, at = 0, to = 0, page = 0, bound = 0;
    double points = 0;
    std::string text;
};

// What an edit does to a draft, written plainly from the document's promises: the draft after
// it, the field it names and whether it is typing; nothing for an edit that is ignored.
struct Edit {
    snr::Draft after;
    std::optional<Field> field;
    bool typing = false;
};

// The history of drafts as the undo stack promises to keep it.
class Model {
  public:
    // The first step is the starting draft with no field, so count() leaves it out and undo can
    // never go below it; clean_ starts at 0, so the opened draft counts as saved.
    explicit Model(snr::Draft start) : steps_{{std::move(start), std::nullopt, false}} {}

    const snr::Draft& draft() const { return steps_[index_].after; }
    int index() const { return static_cast<int>(index_); }
    int count() const { return static_cast<int>(steps_.size()) - 1; }
    bool modified() const { return static_cast<long>(index_) != clean_; }

    // Each gives whether the draft changed.
    bool edit(const std::optional<Edit>& e) {
        // Ignored edits and edits that leave the draft as it is push nothing, so index, count and
        // the clean mark stay where they were.
        if (!e || e->after == draft()) return false;
        // A new edit drops every step above the current one, so redo has nothing left to reach.
        steps_.resize(index_ + 1);
        // If the saved step was among those dropped, -1 never equals an index, so the draft stays
        // modified until the next save.
        if (clean_ > static_cast<long>(index_)) clean_ = -1;  // never to be reached again
        const Edit& top = steps_[index_];
        // Typing merges into the step below only if that step is not the starting one, was typing
        // into the same field, and is not the saved state; for example, typing "a" then "ab" into
        // the title leaves one step, but typing again after a save starts a new one.
        if (index_ > 0 && top.typing && e->typing && top.field == e->field && modified()) {
            // The merged step keeps its field and typing flag; only the draft it leads to is
            // replaced.
            steps_[index_].after = e->after;
            return true;
        }
        steps_.push_back(*e);
        ++index_;
        return true;
    }
    // Undo and redo report whether the index moved, and at either end they do nothing.
    bool undo() { return index_ > 0 ? (--index_, true) : false; }
    bool redo() { return index_ + 1 < steps_.size() ? (++index_, true) : false; }
    void save() { clean_ = static_cast<long>(index_); }

  private:
    std::vector<Edit> steps_;
    size_t index_ = 0;
    long clean_ = 0;
};

// With past = 1 the end is allowed too, so with 3 answers, at = 3 is valid for an insert but for
// nothing else.
template <class T>
bool inside(const std::vector<T>& items, int at, int past = 0) {
    return at >= 0 && at < static_cast<int>(items.size()) + past;
}

// The item is taken out first, so to is its final index: moving from 0 to 2 turns [A,B,C] into
// [B,C,A].
template <class T>
void move(std::vector<T>& items, int from, int to) {
    const T moving = items[static_cast<size_t>(from)];
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, moving);
}

std::optional<Edit> answerEdit(snr::Draft d, const Op& op) {
    if (op.i < 0 || op.i >= quillane::kQuestions) return std::nullopt;
    snr::DraftQuestion& q = d.questions[static_cast<size_t>(op.i)];
    const bool adding = op.type == Op::insertAnswer;
    // Inserting leaves answer null, and only the text and points cases, which never insert,
    // dereference it.
    if (!inside(q.answers, op.at, adding ? 1 : 0)) return std::nullopt;
    snr::DraftAnswer* answer = adding ? nullptr : &q.answers[static_cast<size_t>(op.at)];
    switch (op.type) {
        case Op::answerText:
            answer->text = op.text;
            return Edit{d, Field{Kind::answerText, op.i, op.at}, true};
        case Op::answerPoints:
            // Equal points are ignored here, but equal text gets through and is then dropped by
            // Model::edit because the draft is unchanged.
            if (answer->points == op.points) return std::nullopt;
            answer->points = op.points;
            // The scores are cleared when points change and on every change to the answer list,
            // but not when only the text changes.
            q.scores.reset();
            return Edit{d, Field{Kind::answerPoints, op.i, op.at}, true};
        case Op::insertAnswer:
            q.answers.insert(q.answers.begin() + op.at, snr::DraftAnswer{});
            break;
        case Op::removeAnswer:
            q.answers.erase(q.answers.begin() + op.at);
            break;
        default:
            // Only moveAnswer reaches this case: its target must be an existing row other than the
            // source.
            if (!inside(q.answers, op.to) || op.to == op.at) return std::nullopt;
            move(q.answers, op.at, op.to);
    }
    // Changes to the answer list name the whole question and are not typing, so they never merge
    // with other steps.
    q.scores.reset();
    return Edit{d, Field{Kind::question, op.i}, false};
}

std::optional<Edit> bandEdit(snr::Draft d, const Op& op) {
    const bool adding = op.type == Op::insertBand;
    if (!inside(d.bands, op.at, adding ? 1 : 0)) return std::nullopt;
    if (adding)
        return d.bands.insert(d.bands.begin() + op.at, snr::DraftBand{}),
               Edit{d, std::nullopt, false};
    if (op.type == Op::removeBand)
        return d.bands.erase(d.bands.begin() + op.at), Edit{d, std::nullopt, false};
    if (op.type == Op::moveBand) {
        if (!inside(d.bands, op.to) || op.to == op.at) return std::nullopt;
        return move(d.bands, op.at, op.to), Edit{d, std::nullopt, false};
    }
    snr::DraftBand& band = d.bands[static_cast<size_t>(op.at)];
    const snr::DraftBand before = band;
    // The line is cleared before the comparison, which looks only at low, high and text, so
    // setting a value to what it already holds is ignored even when the line was set.
    band.line.reset();
    if (op.type == Op::bandLow) band.low = op.bound;
    if (op.type == Op::bandHigh) band.high = op.bound;
    if (op.type == Op::bandText) band.text = op.text;
    if (band.low == before.low && band.high == before.high && band.text == before.text)
        return std::nullopt;
    const Kind kind = op.type == Op::bandLow    ? Kind::bandLow
                      : op.type == Op::bandHigh ? Kind::bandHigh
                                                : Kind::bandText;
    // A band field has no question, hence -1.
    return Edit{d, Field{kind, -1, op.at}, true};
}

std::optional<Edit> expected(snr::Draft d, const Op& op) {
    switch (op.type) {
        case Op::title:
            d.title = op.text;
            return Edit{d, Field{Kind::title}, true};
        case Op::codePage:
            // A code page change is not typing, so two changes in a row stay two steps.
            if (!quillane::isCodePage(op.page)) return std::nullopt;
            d.codePage = op.page;
            return Edit{d, Field{Kind::codePage}, false};
        case Op::questionText:
            if (op.i < 0 || op.i >= quillane::kQuestions) return std::nullopt;
            d.questions[static_cast<size_t>(op.i)].text = op.text;
            return Edit{d, Field{Kind::question, op.i}, true};
        case Op::insertAnswer:
        case Op::removeAnswer:
        case Op::moveAnswer:
        case Op::answerText:
        case Op::answerPoints:
            return answerEdit(std::move(d), op);
        default:
            return bandEdit(std::move(d), op);
    }
}

void perform(Document& doc, const Op& op) {
    const QString text = QString::fromStdString(op.text);
    switch (op.type) {
        case Op::title:
            return doc.setTitle(text);
        case Op::codePage:
            return doc.setCodePage(op.page);
        case Op::questionText:
            return doc.setQuestionText(op.i, text);
        case Op::insertAnswer:
            return doc.insertAnswer(op.i, op.at);
        case Op::removeAnswer:
            return doc.removeAnswer(op.i, op.at);
        case Op::moveAnswer:
            return doc.moveAnswer(op.i, op.at, op.to);
        case Op::answerText:
            return doc.setAnswerText(op.i, op.at, text);
        case Op::answerPoints:
            return doc.setAnswerPoints(op.i, op.at, op.points);
        case Op::insertBand:
            return doc.insertBand(op.at);
        case Op::removeBand:
            return doc.removeBand(op.at);
        case Op::moveBand:
            return doc.moveBand(op.at, op.to);
        case Op::bandLow:
            return doc.setBandLow(op.at, op.bound);
        case Op::bandHigh:
            return doc.setBandHigh(op.at, op.bound);
        case Op::bandText:
            return doc.setBandText(op.at, text);
        case Op::undo:
            return doc.undoStack().undo();
        case Op::redo:
            return doc.undoStack().redo();
        case Op::save:
            return doc.undoStack().setClean();
    }
}

// Returns whether the model's draft changed, which the test treats as the number of changed
// signals; a save changes nothing, so it returns false.
bool perform(Model& model, const Op& op) {
    switch (op.type) {
        case Op::undo:
            return model.undo();
        case Op::redo:
            return model.redo();
        case Op::save:
            return model.save(), false;
        default:
            // The expected edit is worked out on the model's draft, which the previous step
            // checked is equal to the document's.
            return model.edit(expected(model.draft(), op));
    }
}

// A random step; indexes run one past either end so that ignored edits are walked too. Typing
// steps come often, so that typing into one field merges.
Op randomOp(std::mt19937& random, const snr::Draft& d) {
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    static const char* const texts[] = {"", "a", "ab", "Да", "Ναι", "say \"hi\"", "日"};
    static const double points[] = {0, 1, 2, -9, 99, 0.5, 0.1, 100};
    static const int pages[] = {1252, 1251, 1253, 1200};
    Op op;
    // Undo, redo and save are drawn as often as each kind of edit.
    op.type = static_cast<Op::Type>(pick(0, Op::save));
    // From -1 to kQuestions, one past each end, so out-of-range questions are tried as well.
    op.i = pick(-1, quillane::kQuestions);
    const int answers = op.i >= 0 && op.i < quillane::kQuestions
                            ? static_cast<int>(d.questions[op.i].answers.size())
                            : 0;
    const int most = op.type <= Op::answerPoints ? answers : static_cast<int>(d.bands.size());
    // For answers or bands, -1 and size are both out of range for most edits, but size is a valid
    // place to insert.
    op.at = pick(-1, most);
    op.to = pick(-1, most);
    // Each pick's upper bound is the last index of its table: 7 texts, 8 points and 4 pages.
    op.text = texts[pick(0, 6)];
    op.points = points[pick(0, 7)];
    op.page = pages[pick(0, 3)];
    op.bound = pick(-5, 40);
    return op;
}

TEST(DocumentWalk, TenThousandStepsMatchAPlainHistoryOfDrafts) {
    TempFolder folder;
    Document doc;
    ASSERT_TRUE(
        doc.open(QString::fromStdString(folder.file("w.toml", toSource(fullDraft())).string()))
            .ok());
    // The model starts from the opened draft, which the first step's checks pin at index 0 and
    // count 0.
    Model model(doc.draft());
    int changes = 0;
    QObject::connect(&doc, &Document::changed, [&] { ++changes; });
    // A fixed seed makes every run walk the same steps, so a failing step number can be
    // reproduced.
    std::mt19937 random(20261213);
    int roundTrips = 0;
    for (int step = 0; step < 10000; ++step) {
        const Op op = randomOp(random, model.draft());
        const int before = changes;
        perform(doc, op);
        const bool changed = perform(model, op);
        ASSERT_EQ(doc.draft(), model.draft()) << "step " << step << ", op " << op.type;
        ASSERT_EQ(doc.undoStack().index(), model.index()) << "step " << step;
        ASSERT_EQ(doc.undoStack().count(), model.count()) << "step " << step;
        ASSERT_EQ(doc.isModified(), model.modified()) << "step " << step;
        // Each step that changes the draft, undo and redo included, sends exactly one changed
        // signal; ignored edits and saves send none.
        ASSERT_EQ(changes - before, changed ? 1 : 0) << "step " << step << ", op " << op.type;
        // Every 101 steps: the draft comes back from its source unchanged. It is read in 932,
        // which holds every letter the walk types, so that only what the draft holds (points
        // a file cannot keep, say) can stop it.
        if (step % 101 != 0) continue;
        // The code page is changed only on a copy, so the document and the model are left as they
        // were.
        snr::Draft draft = doc.draft();
        draft.codePage = 932;
        const auto back = snr::fromSource(toSource(draft), "walk.toml");
        // Drafts that snr fails to read are skipped, but the checks run on steps 0, 101, …, 9999,
        // that is 100 drafts, and at least 10 of them must come back equal.
        if (back.ok()) {
            ASSERT_EQ(*back.value, draft) << toSource(draft);
            ++roundTrips;
        }
    }
    EXPECT_GE(roundTrips, 10) << "of the 100 drafts, those snr reads without error";
}

}  // namespace
}  // namespace writer::test
