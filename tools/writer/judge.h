#pragma once

#include <QObject>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "tools/snr/draft.h"
#include "tools/writer/verdict.h"

namespace writer {

// Judges drafts off the window's thread: snr's reading, check and analysis of the worst legal
// questionnaire take longer than a key may wait. A draft asked for while another is judged
// replaces any draft still waiting, so the work follows the newest draft and never piles up;
// each verdict comes back on the thread that owns the judge, with the generation of its draft,
// for the owner to drop when a newer draft is on show. It keeps no verdict itself.
class Judge : public QObject {
    Q_OBJECT
  public:
    explicit Judge(QObject* parent = nullptr);
    // Waits for the draft being judged, if any; drafts still waiting are dropped.
    ~Judge() override;

    void request(const snr::Draft& draft, quint64 generation);

  signals:
    void judged(quint64 generation, std::shared_ptr<const writer::Verdict> verdict);

  private:
    struct Request {
        snr::Draft draft;
        quint64 generation;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> next_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace writer
