// The door through which the file chooser panel reads the volumes: what it answers, what it
// refuses at once, that the window paints while it waits but runs nothing else inside the wait,
// and that a worker left on a volume that never answers cannot touch what is gone.

#include "volumes/volumedoor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "tests/support/fakefilesystem.h"
#include "tests/support/gate.h"

namespace quillane {
namespace {

using test::FakeFileSystem;
using test::Gate;
using test::OpenAtEnd;
using test::VolumeLimit;

#ifdef Q_OS_WIN
const QString kRoot = QStringLiteral("C:/");
#else
const QString kRoot = QStringLiteral("/");
#endif

QString at(const char* path) {
    return kRoot + QLatin1String(path);
}

std::shared_ptr<FakeFileSystem> threeShares() {
    auto fs = std::make_shared<FakeFileSystem>();
    fs->driveList = {kRoot};
    fs->current = at("home");
    for (const char* folder : {"home", "a", "b", "c", "d", "e"})
        fs->subfolders.insert(at(folder), {});
    return fs;
}

// Each row asks one question after those before it; a silent folder's worker stays stuck, so
// later questions about it, or below it, are refused at once. A refused question would hang
// the test (the limit is far longer than the test may run) were it not refused.
TEST(VolumeDoor, AnswersWhatAnswersAndRefusesWhatIsStuckAtOnce) {
    const std::shared_ptr<FakeFileSystem> fs = threeShares();
    const OpenAtEnd sleeping;
    fs->gate = sleeping.gate;
    fs->silent = {at("a"), at("b"), at("c"), at("d")};
    VolumeDoor door(fs);
    struct Row {
        const char* proves;
        QString folder;
        bool longLimit;  // a question that must not wait for the limit
        std::optional<bool> answer;
    };
    const Row rows[] = {
        {"a folder that answers is readable", at("home"), true, true},
        {"a silent share has no answer within the limit", at("a"), false, std::nullopt},
        {"asked again while its worker is stuck, it is refused", at("a"), true, std::nullopt},
        {"so is a folder below it", at("a/forms"), true, std::nullopt},
        {"a folder elsewhere answers on another worker", at("home"), true, true},
        {"a second silent share", at("b"), false, std::nullopt},
        {"a third", at("c"), false, std::nullopt},
        {"a fourth", at("d"), false, std::nullopt},
        {"with four workers stuck every question is refused", at("home"), true, std::nullopt},
    };
    // A question that must not wait is given 20 seconds: one that waits them out instead of
    // being refused at once fails here, not at the test's time limit.
    constexpr auto kPatient = std::chrono::seconds(20);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        const VolumeLimit limit(row.longLimit ? kPatient : std::chrono::seconds(1));
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(door.readable(row.folder), row.answer);
        if (row.longLimit) {
            EXPECT_LT(std::chrono::steady_clock::now() - asked, kPatient);
        }
    }
    // Once the shares answer, each stuck worker finishes in its own time: a question about a
    // share is refused until its own worker is done, so each is asked until it answers.
    sleeping.gate->open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return door.readable(at("home")) == true; }))
        << "once the shares answer the door takes questions again";
    EXPECT_TRUE(QTest::qWaitFor([&] { return door.readable(at("a")) == false; }))
        << "and the share that woke answers";
}

// A widget that counts its paints, opens a gate on the first one once armed, and keeps the
// keys it is given.
class Probe : public QWidget {
  public:
    std::shared_ptr<Gate> openOnPaint;
    QString keys;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        if (openOnPaint) openOnPaint->open();
    }
    void keyPressEvent(QKeyEvent* event) override { keys += event->text(); }
};

// While the door waits for a folder that answers only once the window paints, the window
// paints; a timer due, two keys pressed and a procedure put off through whenFree (twice, by a
// queued call) all wait for the end of the wait, then each runs, the procedure once.
TEST(VolumeDoor, TheWindowPaintsWhileItWaitsButNothingElseRunsInside) {
    const std::shared_ptr<FakeFileSystem> fs = threeShares();
    const OpenAtEnd painted;
    // The share answers once the window paints, however long a loaded machine takes to paint.
    const VolumeLimit limit(std::chrono::seconds(20));
    fs->gate = painted.gate;
    fs->silent = {at("a")};
    VolumeDoor door(fs);
    Probe probe;
    probe.resize(40, 40);
    probe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
    QCoreApplication::processEvents();
    probe.openOnPaint = painted.gate;
    probe.update();

    bool timerFired = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] { timerFired = true; });
    timer.start(0);
    for (const auto& [key, text] : {std::pair{Qt::Key_K, "k"}, std::pair{Qt::Key_J, "j"}})
        QCoreApplication::postEvent(&probe, new QKeyEvent(QEvent::KeyPress, key, {}, text));
    int putOffRuns = 0;
    bool waitingWhenQueued = false;
    QMetaObject::invokeMethod(
        &probe,
        [&] {
            waitingWhenQueued = VolumeDoor::waiting();
            for (int i = 0; i < 2; ++i) VolumeDoor::whenFree(&probe, [&] { ++putOffRuns; });
        },
        Qt::QueuedConnection);

    EXPECT_TRUE(door.readable(at("a")).has_value()) << "the window painted during the wait";
    EXPECT_TRUE(waitingWhenQueued) << "the queued call came during the wait";
    EXPECT_FALSE(timerFired);
    EXPECT_EQ(probe.keys, "");
    EXPECT_EQ(putOffRuns, 0);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return timerFired && probe.keys.size() == 2 && putOffRuns; }));
    QTest::qWait(50);
    EXPECT_EQ(putOffRuns, 1) << "put off twice, run once";
    EXPECT_EQ(probe.keys, "kj") << "the keys held come in the order they were pressed";
}

// A door that goes with its worker idle joins it and lets go of the file system at once. One
// that goes while its worker is stuck on a silent share leaves the worker a share of the file
// system, which it reads when the share wakes (under the sanitizer, a read of a file system
// already gone would be reported), and lets go of afterwards.
TEST(VolumeDoor, AStuckWorkerKeepsWhatItReadsAliveUntilItIsDone) {
    const OpenAtEnd sleeping;
    std::weak_ptr<FakeFileSystem> leftWithTheWorker;
    for (const bool stuck : {false, true}) {
        SCOPED_TRACE(stuck ? "stuck" : "idle");
        // The share that answers is given all the time it takes.
        const VolumeLimit limit(stuck ? std::chrono::seconds(1) : std::chrono::hours(1));
        std::shared_ptr<FakeFileSystem> fs = threeShares();
        fs->gate = sleeping.gate;
        fs->silent = {at("a")};
        const std::weak_ptr<FakeFileSystem> watched = fs;
        auto door = std::make_unique<VolumeDoor>(fs);
        fs.reset();
        const std::optional<bool> answer = door->readable(stuck ? at("a") : at("home"));
        EXPECT_EQ(answer.has_value(), !stuck);
        door.reset();
        EXPECT_EQ(watched.expired(), !stuck);
        if (stuck) leftWithTheWorker = watched;
    }
    sleeping.gate->open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return leftWithTheWorker.expired(); }))
        << "the worker lets go of the file system once the share answers";
}

// A worker ends when its door goes, and its end must not reach for what the runtime has already
// let go of: on Windows a worker that had matched names against a pattern did, and crashed as it
// ended whenever another thread had just been given that memory and written over it. So doors
// that list the files of a real folder come and go while a second thread takes small blocks of
// memory, fills them and gives them back.
TEST(VolumeDoor, WorkersThatListedFilesEndCleanly) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"b.SNR", "a.snr", "c.txt"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    const std::jthread scribbler([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::vector<std::unique_ptr<char[]>> blocks;
            for (std::size_t size = 8; size <= 256; size += 8) {
                blocks.push_back(std::make_unique<char[]>(size));
                std::memset(blocks.back().get(), 0xff, size);
            }
        }
    });
    for (int door = 0; door < 400; ++door) {
        const std::optional<QList<ListedFile>> files =
            VolumeDoor(systemFileSystem()).readableFiles(folder.path(), QStringLiteral("*.snr"));
        ASSERT_TRUE(files.has_value());
        ASSERT_EQ(files->size(), 2);
        EXPECT_EQ(files->front().name, "a.snr");
        EXPECT_EQ(files->back().name, "b.SNR");
    }
}

}  // namespace
}  // namespace quillane
