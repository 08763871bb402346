#include "document.h"

#include <algorithm>

#include "editcommand.h"

namespace writer {

namespace {

using Kind = Field::Kind;

bool within(int i, size_t size) {
    return i >= 0 && static_cast<size_t>(i) < size;
}

bool isQuestion(int i) {
    return within(i, quillane::kQuestions);
}

Question& question(Draft& d, int i) {
    return d.questions[static_cast<size_t>(i)];
}

const std::vector<Answer>& answersOf(const Draft& d, int i) {
    return d.questions[static_cast<size_t>(i)].answers;
}

// A question whose points are edited, or whose answers move, stops keeping its raw score
// string: its answers already hold the points the string reads as.
Question& friendly(Question& q) {
    q.scores.reset();
    return q;
}

// The same for a band and its raw line: its bounds and text are what the line reads as.
Band& friendly(Band& b) {
    b.line.reset();
    return b;
}

Band& band(Draft& d, int b) {
    return friendly(d.bands[static_cast<size_t>(b)]);
}

template <class T>
void moveItem(std::vector<T>& items, int from, int to) {
    const auto first = items.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

}  // namespace

Document::Document(QObject* parent) : QObject(parent), draft_(emptyDraft()) {
    connect(&undo_, &QUndoStack::cleanChanged, this, &Document::fileStateChanged);
}

// The undo stack empties itself as it goes and says the document is clean again; a document
// that is going tells nobody, as what a listener would read of it is gone already.
Document::~Document() {
    disconnect(&undo_, nullptr, this, nullptr);
}

void Document::edit(std::optional<Field> field, bool typing, const QString& text,
                    const std::function<void(Draft&)>& change) {
    Draft after = draft_;
    change(after);
    if (after == draft_) return;
    const auto apply = [this](const Draft& d, std::optional<Field> f) { this->apply(d, f); };
    undo_.push(new EditCommand(apply, draft_, std::move(after), field, typing, text));
}

void Document::apply(const Draft& draft, std::optional<Field> field) {
    draft_ = draft;
    ++generation_;
    emit changed(field);
}

void Document::replaceDraft(Draft draft, const QString& path) {
    draft_ = std::move(draft);
    ++generation_;
    undo_.clear();
    path_ = path;
    emit changed(std::nullopt);
    emit fileStateChanged();
}

void Document::setTitle(const QString& text) {
    edit(Field{Kind::title}, true, tr("Type the title"),
         [&](Draft& d) { d.title = text.toStdString(); });
}

void Document::setCodePage(int page) {
    if (!quillane::isCodePage(page)) return;
    edit(Field{Kind::codePage}, false, tr("Change the code page"),
         [&](Draft& d) { d.codePage = page; });
}

void Document::setQuestionText(int i, const QString& text) {
    if (!isQuestion(i)) return;
    edit(Field{Kind::question, i}, true, tr("Type question %1").arg(i + 1),
         [&](Draft& d) { question(d, i).text = text.toStdString(); });
}

void Document::insertAnswer(int i, int at) {
    if (!isQuestion(i) || !within(at, answersOf(draft_, i).size() + 1)) return;
    edit(Field{Kind::question, i}, false, tr("Insert an answer"), [&](Draft& d) {
        auto& answers = friendly(question(d, i)).answers;
        answers.insert(answers.begin() + at, Answer{});
    });
}

void Document::removeAnswer(int i, int at) {
    if (!isQuestion(i) || !within(at, answersOf(draft_, i).size())) return;
    edit(Field{Kind::question, i}, false, tr("Remove an answer"), [&](Draft& d) {
        auto& answers = friendly(question(d, i)).answers;
        answers.erase(answers.begin() + at);
    });
}

void Document::moveAnswer(int i, int from, int to) {
    if (!isQuestion(i) || from == to) return;
    const size_t count = answersOf(draft_, i).size();
    if (!within(from, count) || !within(to, count)) return;
    edit(Field{Kind::question, i}, false, tr("Move an answer"),
         [&](Draft& d) { moveItem(friendly(question(d, i)).answers, from, to); });
}

void Document::setAnswerText(int i, int k, const QString& text) {
    if (!isQuestion(i) || !within(k, answersOf(draft_, i).size())) return;
    edit(Field{Kind::answerText, i, k}, true, tr("Type an answer"), [&](Draft& d) {
        question(d, i).answers[static_cast<size_t>(k)].text = text.toStdString();
    });
}

void Document::setAnswerPoints(int i, int k, double points) {
    if (!isQuestion(i) || !within(k, answersOf(draft_, i).size())) return;
    // Points the answer already has leave a raw score string as it is.
    if (answersOf(draft_, i)[static_cast<size_t>(k)].points == points) return;
    edit(Field{Kind::answerPoints, i, k}, true, tr("Change points"), [&](Draft& d) {
        friendly(question(d, i)).answers[static_cast<size_t>(k)].points = points;
    });
}

void Document::insertBand(int at) {
    if (!within(at, draft_.bands.size() + 1)) return;
    edit(std::nullopt, false, tr("Insert a band"),
         [&](Draft& d) { d.bands.insert(d.bands.begin() + at, Band{}); });
}

void Document::removeBand(int at) {
    if (!within(at, draft_.bands.size())) return;
    edit(std::nullopt, false, tr("Remove a band"),
         [&](Draft& d) { d.bands.erase(d.bands.begin() + at); });
}

void Document::moveBand(int from, int to) {
    if (from == to || !within(from, draft_.bands.size()) || !within(to, draft_.bands.size()))
        return;
    edit(std::nullopt, false, tr("Move a band"), [&](Draft& d) { moveItem(d.bands, from, to); });
}

void Document::setBandLow(int b, int low) {
    if (!within(b, draft_.bands.size()) || draft_.bands[static_cast<size_t>(b)].low == low) return;
    edit(Field{Kind::bandLow, -1, b}, true, tr("Change a low bound"),
         [&](Draft& d) { band(d, b).low = low; });
}

void Document::setBandHigh(int b, int high) {
    if (!within(b, draft_.bands.size()) || draft_.bands[static_cast<size_t>(b)].high == high)
        return;
    edit(Field{Kind::bandHigh, -1, b}, true, tr("Change a high bound"),
         [&](Draft& d) { band(d, b).high = high; });
}

void Document::setBandText(int b, const QString& text) {
    const std::string utf8 = text.toStdString();
    if (!within(b, draft_.bands.size()) || draft_.bands[static_cast<size_t>(b)].text == utf8)
        return;
    edit(Field{Kind::bandText, -1, b}, true, tr("Type a band's text"),
         [&](Draft& d) { band(d, b).text = utf8; });
}

const Verdict& Document::verdict() const {
    if (!verdict_ || verdictGeneration_ != generation_) {
        verdict_ = judge(draft_);
        verdictGeneration_ = generation_;
    }
    return *verdict_;
}

std::vector<Finding> Document::findings() const {
    std::vector<Finding> out;
    for (const snr::Problem& p : verdict().findings.problems) out.push_back({p, fieldOf(p.place)});
    return out;
}

std::optional<snr::Analysis> Document::analysis() const {
    return verdict().findings.analysis;
}

quillane::Questionnaire Document::questionnaire() const {
    return verdict().questionnaire;
}

quillane::Result<std::string, QString> Document::packed() const {
    using Packed = quillane::Result<std::string, QString>;
    if (const auto why = exportRefusal(verdict()))
        return Packed::failure(QString::fromStdString(*why));
    return Packed::success(*verdict().bytes);
}

}  // namespace writer
