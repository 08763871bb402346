#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <variant>

#include "analysis.h"
#include "draft.h"
#include "draftfield.h"
#include "fields.h"
#include "result.h"
#include "verdict.h"

namespace writer {

// A finding of snr's check, with the field it is about when it is about one.
struct Finding {
    snr::Problem problem;
    std::optional<Field> field;
};

// The questionnaire open in the writer: the draft, every edit as an undoable step on its undo
// stack, the file it came from or was saved to and whether it changed since, and what snr says
// of it (the check's findings, the analysis, the bytes Export writes). It does not show
// anything or ask a person: the window does, and calls here for every change.
class Document : public QObject {
    Q_OBJECT
  public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    const Draft& draft() const { return draft_; }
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
    void insertBand(int at);
    void removeBand(int at);
    void moveBand(int from, int to);
    void setBandLow(int band, int low);
    void setBandHigh(int band, int high);
    void setBandText(int band, const QString& text);

    // Files. A failure leaves the draft, the file name and the undo stack as they were and says
    // why in a sentence that names the file. Writes replace the file only when complete. Save
    // writes the source whatever snr finds in it, but never over a questionnaire file; Export
    // never writes over a source. A source in which snr's reader finds errors does not open:
    // its problems, with their lines, are the reason.
    QString filePath() const { return path_; }
    bool isModified() const { return !undo_.isClean(); }
    void newDraft();
    quillane::Result<std::monostate, QString> open(const QString& path, int codePage = 0);
    quillane::Result<std::monostate, QString> save(const QString& path);
    quillane::Result<std::monostate, QString> exportTo(const QString& path) const;

    // What snr says of the draft as it stands.
    std::vector<Finding> findings() const;
    std::optional<snr::Analysis> analysis() const;
    // The questionnaire as the player would show it (texts in the draft's code page), also when
    // some text cannot be stored; and the file Export writes, when it can.
    quillane::Questionnaire questionnaire() const;
    quillane::Result<std::string, QString> packed() const;

  signals:
    // After every change of the draft, by an edit, undo, redo, New or Open.
    void changed(std::optional<writer::Field> field);
    // After the file name or the modified state changed.
    void fileStateChanged();

  private:
    // Pushes the edit `change` makes to the draft as one step, unless it changes nothing.
    void edit(std::optional<Field> field, bool typing, const QString& text,
              const std::function<void(Draft&)>& change);
    void apply(const Draft& draft, std::optional<Field> field);
    void replaceDraft(Draft draft, const QString& path);
    const Verdict& verdict() const;

    Draft draft_;
    QUndoStack undo_;
    QString path_;
    quint64 generation_ = 0;
    mutable std::optional<Verdict> verdict_;
    mutable quint64 verdictGeneration_ = 0;
};

}  // namespace writer
