/*
 * Carries out the page's operations on the Player's state. A load goes through readQuestionnaire
 * and, when it succeeds, through show, which brings slot 0 on show. choose, previous and next act
 * only on the slot in qnum_. submit scores only when choosedall(q_) holds.
 */
#include "engine/player.h"

#include "engine/scoring.h"

namespace quillane {

OpenResult Player::open(const std::filesystem::path& path) {
    return open(readQuestionnaire(path));
}

OpenResult Player::open(LoadResult loaded) {
    // Cleared before the result is judged, so a success after a failure leaves fileerr false; a
    // failure keeps the old questionnaire on show.
    fileerr_ = false;
    if (!loaded.ok()) {
        fileerr_ = true;
        return OpenResult::failure(std::move(loaded.error));
    }
    show(std::move(*loaded.value));
    return OpenResult::success({});
}

void Player::show(Questionnaire q) {
    q_ = std::move(q);
    loaded_ = true;
    fileerr_ = false;
    qnum_ = 0;
}

bool Player::choose(int k) {
    if (!q_.choosable(qnum_, k)) return false;
    q_.ans[slot()].setListIndex(k);
    return true;
}

bool Player::previous() {
    if (qnum_ <= 0) return false;
    --qnum_;
    return true;
}

bool Player::next() {
    // With eleven questions, the last slot is 10.
    if (qnum_ >= kQuestions - 1) return false;
    ++qnum_;
    return true;
}

Submission Player::submit() {
    if (!choosedall(q_)) return Submission{};
    return Submission{true, showyou()};
}

std::string Player::showyou() {
    // matchBands refills List1_ before resultsText reads it, so the message always matches the
    // scores of this run.
    matchBands(q_, countpnts(q_), List1_);
    return resultsText(List1_);
}

}  // namespace quillane
