#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>

#include "analysis.h"
#include "draft.h"
#include "fields.h"

namespace writer {

// One field of the draft, for the editors to follow and a finding to point at.
struct Field {
    enum class Kind {
        title,
        codePage,
        question,
        answerText,
        answerPoints,
        bandLow,
        bandHigh,
        bandText
    };
    Kind kind = Kind::title;
    int question = -1;  // from 0, for question and answer fields
    int index = -1;     // the answer or the band, from 0
    bool operator==(const Field&) const = default;
};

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

    const Draft& draft() const { return draft_; }
    QUndoStack& undoStack() { return undo_; }

    // Edits: each is one step of the undo stack; typing into one field merges into one step.
    // Indexes out of range are ignored.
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
    // why in a sentence that names the file. Writes replace the file only when complete.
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
    Draft draft_;
    QUndoStack undo_;
    QString path_;
};

}  // namespace writer
