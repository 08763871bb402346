#pragma once

#include <QUndoCommand>
#include <functional>
#include <optional>

#include "tools/snr/draft.h"
#include "tools/writer/draftfield.h"

namespace writer {

// One edit of the draft as a step of the undo stack: the whole draft before and after it, and
// the field it changed. Undo and redo hand one or the other to `apply`, so they restore exactly
// what was there. Typing into one field merges into one step: an edit marked as typing takes
// in the next typing edit of the same field. What an edit changes is the document's to decide.
class EditCommand : public QUndoCommand {
  public:
    using Apply = std::function<void(const snr::Draft&, std::optional<Field>)>;

    EditCommand(Apply apply, snr::Draft before, snr::Draft after, std::optional<Field> field,
                bool typing, const QString& text);

    void undo() override { apply_(before_, field_); }
    void redo() override { apply_(after_, field_); }
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

  private:
    Apply apply_;
    snr::Draft before_;
    snr::Draft after_;
    std::optional<Field> field_;
    bool typing_;
};

}  // namespace writer
