#include "tools/writer/document.h"

#include <QLocale>
#include <algorithm>

#include "tools/writer/editcommand.h"
#include "tools/writer/findingwords.h"
#include "tools/writer/numbertext.h"

namespace writer {

char localeDecimalPoint() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 ? point[0].toLatin1() : '.';
}

namespace {

using Kind = Field::Kind;

bool within(int i, size_t size) {
    return i >= 0 && static_cast<size_t>(i) < size;
}

// The number a field's text says, the locale's decimal separator read as the point.
std::optional<double> numberIn(const QString& text) {
    return readTypedNumber(text.toStdString(), localeDecimalPoint());
}

std::optional<std::string> textOf(const QString& text) {
    return text.toStdString();
}

bool isQuestion(int i) {
    return within(i, quillane::kQuestions);
}

snr::DraftQuestion& question(snr::Draft& d, int i) {
    return d.questions[static_cast<size_t>(i)];
}

const std::vector<snr::DraftAnswer>& answersOf(const snr::Draft& d, int i) {
    return d.questions[static_cast<size_t>(i)].answers;
}

// A question whose points are edited, or whose answers move, stops keeping its raw score
// string: its answers already hold the points the string reads as.
snr::DraftQuestion& friendly(snr::DraftQuestion& q) {
    q.scores.reset();
    return q;
}

// The same for a band and its raw line: its bounds and text are what the line reads as.
snr::DraftBand& friendly(snr::DraftBand& b) {
    b.line.reset();
    return b;
}

snr::DraftBand& band(snr::Draft& d, int b) {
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

Document::Document(QObject* parent)
    : QObject(parent),
      draft_(snr::emptyDraft()),
      verdict_(std::make_shared<const Verdict>(judge(draft_))) {
    connect(&undo_, &QUndoStack::cleanChanged, this, &Document::fileStateChanged);
    connect(&judge_, &Judge::judged, this, &Document::takeVerdict);
}

// The undo stack empties itself as it goes and says the document is clean again; a document
// that is going tells nobody, as what a listener would read of it is gone already.
Document::~Document() {
    disconnect(&undo_, nullptr, this, nullptr);
}

void Document::edit(std::optional<Field> field, bool typing, const QString& text,
                    const std::function<void(snr::Draft&)>& change) {
    snr::Draft after = draft_;
    change(after);
    if (after == draft_) return;
    const auto apply = [this](const snr::Draft& d, std::optional<Field> f) { this->apply(d, f); };
    undo_.push(new EditCommand(apply, draft_, std::move(after), field, typing, text));
}

void Document::apply(const snr::Draft& draft, std::optional<Field> field) {
    draft_ = draft;
    changedTo(field);
}

void Document::replaceDraft(snr::Draft draft, const QString& path) {
    draft_ = std::move(draft);
    undo_.clear();
    path_ = path;
    changedTo(std::nullopt);
    emit fileStateChanged();
}

// A new draft is on show: it is judged off the window's thread, and said at once.
void Document::changedTo(std::optional<Field> field) {
    ++generation_;
    judge_.request(draft_, generation_);
    emit changed(field);
}

// A verdict of an older draft than the one held is dropped; one of an older draft than the one
// on show is kept until a newer one comes, but not said.
void Document::takeVerdict(quint64 generation, std::shared_ptr<const Verdict> verdict) {
    if (generation > verdictGeneration_) {
        verdict_ = std::move(verdict);
        verdictGeneration_ = generation;
    }
    if (generation != generation_) return;
    judgedGeneration_ = generation;
    emit judged();
}

void Document::setTitle(const QString& text) {
    edit(Field{Kind::title}, true, tr("Type the title"),
         [&](snr::Draft& d) { d.title = text.toStdString(); });
}

void Document::setCodePage(int page) {
    if (!quillane::isCodePage(page)) return;
    edit(Field{Kind::codePage}, false, tr("Change the code page"),
         [&](snr::Draft& d) { d.codePage = page; });
}

void Document::setQuestionText(int i, const QString& text) {
    if (!isQuestion(i)) return;
    edit(Field{Kind::question, i}, true, tr("Type question %1").arg(i + 1),
         [&](snr::Draft& d) { question(d, i).text = text.toStdString(); });
}

void Document::insertAnswer(int i, int at) {
    if (!isQuestion(i) || !within(at, answersOf(draft_, i).size() + 1)) return;
    edit(Field{Kind::question, i}, false, tr("Insert an answer"), [&](snr::Draft& d) {
        auto& answers = friendly(question(d, i)).answers;
        answers.insert(answers.begin() + at, snr::DraftAnswer{});
    });
}

void Document::removeAnswer(int i, int at) {
    if (!isQuestion(i) || !within(at, answersOf(draft_, i).size())) return;
    edit(Field{Kind::question, i}, false, tr("Remove an answer"), [&](snr::Draft& d) {
        auto& answers = friendly(question(d, i)).answers;
        answers.erase(answers.begin() + at);
    });
}

void Document::moveAnswer(int i, int from, int to) {
    if (!isQuestion(i) || from == to) return;
    const size_t count = answersOf(draft_, i).size();
    if (!within(from, count) || !within(to, count)) return;
    edit(Field{Kind::question, i}, false, tr("Move an answer"),
         [&](snr::Draft& d) { moveItem(friendly(question(d, i)).answers, from, to); });
}

void Document::setAnswerText(int i, int k, const QString& text) {
    if (!isQuestion(i) || !within(k, answersOf(draft_, i).size())) return;
    edit(Field{Kind::answerText, i, k}, true, tr("Type an answer"), [&](snr::Draft& d) {
        question(d, i).answers[static_cast<size_t>(k)].text = text.toStdString();
    });
}

void Document::setAnswerPoints(int i, int k, double points) {
    if (!isQuestion(i) || !within(k, answersOf(draft_, i).size())) return;
    const snr::DraftAnswer& now = answersOf(draft_, i)[static_cast<size_t>(k)];
    // Points the answer already has leave a raw score string as it is.
    if (now.points == points && !now.typedPoints) return;
    edit(Field{Kind::answerPoints, i, k}, true, tr("Change points"), [&](snr::Draft& d) {
        snr::DraftAnswer& a = friendly(question(d, i)).answers[static_cast<size_t>(k)];
        a.points = points;
        a.typedPoints.reset();
    });
}

void Document::setAnswerPointsText(int i, int k, const QString& text) {
    if (const auto points = numberIn(text)) return setAnswerPoints(i, k, *points);
    if (!isQuestion(i) || !within(k, answersOf(draft_, i).size())) return;
    edit(Field{Kind::answerPoints, i, k}, true, tr("Change points"), [&](snr::Draft& d) {
        snr::DraftAnswer& a = friendly(question(d, i)).answers[static_cast<size_t>(k)];
        a.points = 0;
        a.typedPoints = text.toStdString();
    });
}

void Document::insertBand(int at) {
    if (!within(at, draft_.bands.size() + 1)) return;
    edit(std::nullopt, false, tr("Insert a band"),
         [&](snr::Draft& d) { d.bands.insert(d.bands.begin() + at, snr::DraftBand{}); });
}

void Document::removeBand(int at) {
    if (!within(at, draft_.bands.size())) return;
    edit(std::nullopt, false, tr("Remove a band"),
         [&](snr::Draft& d) { d.bands.erase(d.bands.begin() + at); });
}

void Document::moveBand(int from, int to) {
    if (from == to || !within(from, draft_.bands.size()) || !within(to, draft_.bands.size()))
        return;
    edit(std::nullopt, false, tr("Move a band"),
         [&](snr::Draft& d) { moveItem(d.bands, from, to); });
}

void Document::setBandLow(int b, double low) {
    setBound(b, Kind::bandLow, low, std::nullopt);
}

void Document::setBandHigh(int b, double high) {
    setBound(b, Kind::bandHigh, high, std::nullopt);
}

void Document::setBandLowText(int b, const QString& text) {
    const auto low = numberIn(text);
    setBound(b, Kind::bandLow, low.value_or(0), low ? std::nullopt : textOf(text));
}

void Document::setBandHighText(int b, const QString& text) {
    const auto high = numberIn(text);
    setBound(b, Kind::bandHigh, high.value_or(0), high ? std::nullopt : textOf(text));
}

// A bound's new value, or the text typed in its place (the value is then 0, as a saved draft
// reads back). A value the band already has leaves its raw line as it is.
void Document::setBound(int b, Field::Kind kind, double value,
                        const std::optional<std::string>& typed) {
    if (!within(b, draft_.bands.size())) return;
    const bool low = kind == Kind::bandLow;
    const snr::DraftBand& now = draft_.bands[static_cast<size_t>(b)];
    if (!typed && !(low ? now.typedLow : now.typedHigh) && (low ? now.low : now.high) == value)
        return;
    edit(Field{kind, -1, b}, true, low ? tr("Change a low bound") : tr("Change a high bound"),
         [&](snr::Draft& d) {
             snr::DraftBand& changed = band(d, b);
             (low ? changed.low : changed.high) = typed ? 0 : value;
             (low ? changed.typedLow : changed.typedHigh) = typed;
         });
}

void Document::setBandText(int b, const QString& text) {
    const std::string utf8 = text.toStdString();
    if (!within(b, draft_.bands.size()) || draft_.bands[static_cast<size_t>(b)].text == utf8)
        return;
    edit(Field{Kind::bandText, -1, b}, true, tr("Type a band's text"),
         [&](snr::Draft& d) { band(d, b).text = utf8; });
}

const Verdict& Document::verdict() const {
    if (verdictGeneration_ != generation_) {
        verdict_ = std::make_shared<const Verdict>(judge(draft_));
        verdictGeneration_ = generation_;
    }
    return *verdict_;
}

std::vector<Finding> Document::findingsOf(const Verdict& verdict) const {
    std::vector<Finding> out;
    for (const snr::Problem& p : verdict.findings.problems)
        out.push_back({p, fieldOf(p.place), typedTextOf(p, draft_)});
    return out;
}

std::vector<Finding> Document::findings() const {
    return findingsOf(verdict());
}

std::optional<snr::Analysis> Document::analysis() const {
    return verdict().findings.analysis;
}

quillane::Questionnaire Document::questionnaire() const {
    return verdict().questionnaire;
}

quillane::Result<std::string, QString> Document::packed() const {
    using Packed = quillane::Result<std::string, QString>;
    if (canExport(verdict())) return Packed::success(*verdict().bytes);
    // The errors that stop it, in the window's words as the findings say them.
    std::string why;
    for (const Finding& f : findings())
        if (f.problem.severity == snr::Problem::Severity::error)
            why += (why.empty() ? "" : "\n") + findingWords(f);
    return Packed::failure(QString::fromStdString(why));
}

}  // namespace writer
