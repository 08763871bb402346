/*
 * Typing edits share one id, so the undo stack offers them to mergeWith; other edits return -1 and
 * never merge.
 */
#include "tools/writer/editcommand.h"

namespace writer {

namespace {

// Every typing edit shares one id; mergeWith tells their fields apart.
constexpr int kTyping = 1;

}  // namespace

EditCommand::EditCommand(Apply apply, snr::Draft before, snr::Draft after,
                         std::optional<Field> field, bool typing, const QString& text)
    : QUndoCommand(text),
      apply_(std::move(apply)),
      before_(std::move(before)),
      after_(std::move(after)),
      field_(field),
      typing_(typing) {}

int EditCommand::id() const {
    return typing_ ? kTyping : -1;
}

bool EditCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const EditCommand*>(other);
    if (!next || !next->typing_ || next->field_ != field_) return false;
    // The merged step keeps its own before_, so one undo goes back to the draft from before the
    // first keystroke.
    after_ = next->after_;
    return true;
}

}  // namespace writer
