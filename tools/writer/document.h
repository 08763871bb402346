#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "engine/result.h"
#include "tools/snr/analysis.h"
#include "tools/snr/draft.h"
#include "tools/snr/fields.h"
#include "tools/snr/inputs.h"
#include "tools/writer/draftfield.h"
#include "tools/writer/judge.h"
#include "tools/writer/verdict.h"

namespace writer {

// The person's decimal separator, which points and bound fields read as the point (see
// readTypedNumber); a point where it is not one character.
char localeDecimalPoint();

// The questionnaire open in the writer: the draft, every edit as an undoable step on its undo
// stack, the file it came from or was saved to and whether it changed since, and what snr says
// of it (the check's findings, the analysis, the bytes Export writes). It does not show
// anything or ask a person: the window does, and calls here for every change.
class Document : public QObject {
    Q_OBJECT
  public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    const snr::Draft& draft() const { return draft_; }
    QUndoStack& undoStack() { return undo_; }
    // Counts every change of the draft (edit, undo, redo, New, Open): equal generations, the
    // same draft.
    quint64 generation() const { return generation_; }

    // Edits: each is one step of the undo stack; typing into one field merges into one step.
    // Indexes out of range, and edits that change nothing, are ignored. Changing the points
    // of an answer, or inserting, removing or moving one, turns a question's raw score string
    // into the points it reads as; changing a band's bounds or text does the same with its raw
    // line. changed() names the field edited; for answers inserted, removed or moved, the
    // question's field; for bands inserted, removed or moved, none (every band may move).
    void setTitle(const QString& text);
    void setCodePage(int page);
    void setQuestionText(int question, const QString& text);
    void insertAnswer(int question, int at);
    void removeAnswer(int question, int at);
    void moveAnswer(int question, int from, int to);
    void setAnswerText(int question, int answer, const QString& text);
    void setAnswerPoints(int question, int answer, double points);
    // A points or bound field's text as typed: its number (see readTypedNumber, with the locale's
    // decimal separator), or, when it says none, the text itself, kept for the field and the
    // source to show.
    void setAnswerPointsText(int question, int answer, const QString& text);
    void setBandLowText(int band, const QString& text);
    void setBandHighText(int band, const QString& text);
    void insertBand(int at);
    void removeBand(int at);
    void moveBand(int from, int to);
    void setBandLow(int band, double low);
    void setBandHigh(int band, double high);
    void setBandText(int band, const QString& text);

    // Files. A failure leaves the draft, the file name and the undo stack as they were and says
    // why in a sentence that names the file. Writes replace the file only when complete. Save
    // writes the source whatever snr finds in it, but never over a questionnaire file; Export
    // never writes over a source. A source in which snr's reader finds errors does not open:
    // its problems, with their lines, are the reason.
    QString filePath() const { return path_; }
    // What the file the document was opened from or saved to holds, told by its content as snr
    // tells them apart when it was read (nothing for a new draft): Save writes over a source,
    // while a questionnaire file opened is exported, never saved over, and its texts can be
    // read again in another code page.
    std::optional<snr::Kind> fileKind() const { return fileKind_; }
    bool isModified() const { return !undo_.isClean(); }
    void newDraft();
    quillane::Result<std::monostate, QString> open(const QString& path, int codePage = 0);
    quillane::Result<std::monostate, QString> save(const QString& path);
    quillane::Result<std::monostate, QString> exportTo(const QString& path) const;

    // What snr says of the draft as it stands, made at once when the last verdict is of an
    // older draft (a window shows lastVerdict() instead, and waits for judged()).
    std::vector<Finding> findings() const;
    std::optional<snr::Analysis> analysis() const;
    // The questionnaire as the player would show it (texts in the draft's code page), also when
    // some text cannot be stored; and the file Export writes, when it can.
    quillane::Questionnaire questionnaire() const;
    quillane::Result<std::string, QString> packed() const;

    // The last verdict made, which is of an older draft while the newest is judged off the
    // window's thread: judged() says when it is of the draft as it stands.
    const Verdict& lastVerdict() const { return *verdict_; }
    // The generation of the last verdict judged() gave.
    quint64 judgedGeneration() const { return judgedGeneration_; }
    std::vector<Finding> findingsOf(const Verdict& verdict) const;

  signals:
    // After every change of the draft, by an edit, undo, redo, New or Open.
    void changed(std::optional<writer::Field> field);
    // After the file name or the modified state changed.
    void fileStateChanged();
    // After the draft as it stands was judged: lastVerdict() is of it.
    void judged();

  private:
    // Pushes the edit `change` makes to the draft as one step, unless it changes nothing.
    void edit(std::optional<Field> field, bool typing, const QString& text,
              const std::function<void(snr::Draft&)>& change);
    void apply(const snr::Draft& draft, std::optional<Field> field);
    void setBound(int band, Field::Kind kind, double value,
                  const std::optional<std::string>& typed);
    void replaceDraft(snr::Draft draft, const QString& path);
    const Verdict& verdict() const;
    void changedTo(std::optional<Field> field);
    void takeVerdict(quint64 generation, std::shared_ptr<const Verdict> verdict);

    snr::Draft draft_;
    QUndoStack undo_;
    QString path_;
    std::optional<snr::Kind> fileKind_;
    quint64 generation_ = 0;
    mutable std::shared_ptr<const Verdict> verdict_;
    mutable quint64 verdictGeneration_ = 0;
    quint64 judgedGeneration_ = 0;
    // A child, so that a test can find it and hand the document a verdict of its own.
    Judge judge_{this};
};

// The questionnaire the file at path holds, its texts still bytes of a page not yet known, for a
// look at them before it is opened; nothing when the file cannot be read or holds no
// questionnaire file (opening it then says why, or reads the source it holds).
std::optional<quillane::Questionnaire> questionnaireAt(const QString& path);

}  // namespace writer
