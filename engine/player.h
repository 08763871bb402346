#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/questionnaire.h"
#include "engine/reader.h"
#include "engine/result.h"

namespace quillane {

// What open() reports: the load went through, or the error that stopped it.
using OpenResult = Result<std::monostate, LoadError>;

// What one SUBMIT gives: the results message when every question is answered.
struct Submission {
    bool allAnswered = false;
    std::string results;  // the results message; empty when not all are answered
};

// Everything the player remembers while it runs, and the page's operations on it: the
// questionnaire on show, the question on show (qnum), whether a file was ever loaded, whether
// the last load failed, and the results of the last scoring. Each operation applies the
// page's rules itself, so a caller only asks and then shows what changed. It holds no window
// objects and shows nothing: the window decides how results and failures reach a person.
class Player {
  public:
    Player() = default;
    // A player holding q as if it were on show; for tests and tools that score a questionnaire.
    explicit Player(Questionnaire q) : q_(std::move(q)) {}

    const Questionnaire& questionnaire() const { return q_; }
    std::int16_t qnum() const { return qnum_; }
    bool loaded() const { return loaded_; }
    bool fileerr() const { return fileerr_; }
    // The result texts matched by the last scoring, in band order.
    const ItemList& List1() const { return List1_; }

    // The question on show: its text and its answer list (whose listIndex is the choice).
    const std::string& question() const { return q_.qu[slot()]; }
    const ItemList& answers() const { return q_.ans[slot()]; }

    // Loads the file at path as a double click in the file list does: fileerr is cleared, the
    // file is read whole, and on success it replaces the questionnaire (every choice withdrawn)
    // and the first question comes on show. A failed load sets fileerr and changes nothing else.
    OpenResult open(const std::filesystem::path& path);
    // The same for a file read by the caller (through a door that gives up on a volume that
    // does not answer, say): a questionnaire read goes on show, an error changes nothing else.
    OpenResult open(LoadResult read);
    // Puts q on show as a load that went through, without reading a file: for a questionnaire
    // read once by its caller, or made in memory by a writer who wants to see it drawn.
    void show(Questionnaire q);
    // A load the window turns down before reading (a file its file list would not offer): it
    // fails as a load does, so fileerr is set and nothing else changes.
    void refuse() { fileerr_ = true; }

    // Chooses answer k of the question on show when a person could choose it (one of the first
    // eight, with a text the page shows); returns whether it did.
    bool choose(int k);
    // Steps to the previous or the next question within the eleven; returns whether it moved.
    bool previous();
    bool next();

    // SUBMIT: when every question is answered, a scoring run (List1 refilled) and its results
    // message; otherwise nothing changes. The choices and the question on show stay either way.
    Submission submit();

  private:
    std::size_t slot() const { return static_cast<std::size_t>(qnum_); }
    // The scoring run: refills List1 and returns the results message.
    std::string showyou();

    Questionnaire q_ = builtinQuestionnaire();
    ItemList List1_;
    std::int16_t qnum_ = 0;
    bool loaded_ = false;
    bool fileerr_ = false;
};

}  // namespace quillane
