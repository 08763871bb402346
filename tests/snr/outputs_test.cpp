// What a save leaves on the disk when it fails midway, when it succeeds, and after a save that
// was killed: the old file byte for byte or the new one, never a mix, and no unfinished copy.
#include "tools/snr/outputs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "tests/snr/fixtures.h"
#include "tools/snr/partfile.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace snr {
namespace {

namespace fs = std::filesystem;
using test::contents;
using test::TempFolder;

// Every entry of a folder and what it holds; a folder holds "(folder)".
using Files = std::map<std::string, std::string>;

Files listing(const fs::path& folder) {
    Files found;
    for (const auto& entry : fs::directory_iterator(folder))
        found[entry.path().filename().string()] =
            entry.is_directory() ? "(folder)" : contents(entry.path());
    return found;
}

void make(const TempFolder& dir, const Files& files) {
    for (const auto& [name, bytes] : files) {
        if (bytes == "(folder)")
            fs::create_directory(dir.path(name));
        else
            dir.file(name, bytes);
    }
}

// A write that puts the first `count` bytes into the file and then finds the disk full.
FillFile failAfter(std::size_t count) {
    return [count](std::string_view bytes, const PutBytes& put) {
        if (const std::error_code why = put(bytes.substr(0, count))) return why;
        return std::make_error_code(std::errc::no_space_on_device);
    };
}

// Which file a name stands for; nothing where there is none or the system has no such number.
std::optional<std::uint64_t> fileNumber(const fs::path& path) {
#ifndef _WIN32
    struct stat s {};
    if (::stat(path.c_str(), &s) == 0) return static_cast<std::uint64_t>(s.st_ino);
#else
    static_cast<void>(path);
#endif
    return std::nullopt;
}

const std::string kOld = "the file as it was saved before";
const std::string kNew = "the new file, longer than the old one so a mix of them shows";

// A save of q.snr into a folder holding `before`, and every file the folder holds after it.
struct SaveCase {
    const char* name;
    Files before;
    FillFile fill;      // empty: the real write
    std::string error;  // what the failure says; empty for a save that succeeds
    Files after;
};

TEST(Outputs, ASaveLeavesTheOldFileOrTheNewOneAndNothingElse) {
    const std::string full = "cannot be written: no space left on device";
    const Files leftovers = {{".q.snr.1234567.part", kNew.substr(0, 9)}, {".q.snr.0.part", ""}};
    const Files lookalikes = {{".other.part", "x"},        {".q.snr.part", "x"},
                              {".q.snr.12x.part", "x"},    {".q.12.part", "x"},
                              {".q.snr.bak.12.part", "x"}, {"q.snr.12.part", "x"},
                              {".q.snr.12.part.bak", "x"}, {".q.snr.7.part", "(folder)"}};
    Files stale = lookalikes;
    stale.insert(leftovers.begin(), leftovers.end());
    stale["q.snr"] = kOld;
    Files cleaned = lookalikes;
    cleaned["q.snr"] = kNew;
    const SaveCase cases[] = {
        {"a new file is made", {}, {}, "", {{"q.snr", kNew}}},
        {"an old file is replaced", {{"q.snr", kOld}}, {}, "", {{"q.snr", kNew}}},
        {"a write that fails at once", {{"q.snr", kOld}}, failAfter(0), full, {{"q.snr", kOld}}},
        {"a write that fails midway", {{"q.snr", kOld}}, failAfter(20), full, {{"q.snr", kOld}}},
        {"a write that fails at its end",
         {{"q.snr", kOld}},
         failAfter(kNew.size()),
         full,
         {{"q.snr", kOld}}},
        {"a new file that fails midway", {}, failAfter(20), full, {}},
        {"leftovers of killed saves of the file go, and only they", stale, {}, "", cleaned},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder dir;
        make(dir, c.before);
        const auto oldFile = fileNumber(dir.path("q.snr"));
        std::ostringstream unused;
        const auto written = writeOutput(dir.path("q.snr").string(), kNew, "", unused, c.fill);
        EXPECT_EQ(written.error, c.error);
        EXPECT_EQ(written.ok(), c.error.empty());
        EXPECT_EQ(listing(dir.path()), c.after);
        // A file written where it stands is a mix of old and new while it is written; the new
        // one must be another file that took the old one's name.
        if (oldFile) {
            EXPECT_EQ(fileNumber(dir.path("q.snr")) != oldFile, written.ok())
                << "the file is replaced when the save succeeds, and only then";
        }
    }
}

// Stands in for the system's calls that make a save reach the disk, for as long as it lives: it
// notes each call with what the target held when it came, makes it (or fails the file's with
// `fails`), and tells the calls apart by what they were given.
class SyncWatch : public DiskSync {
  public:
    struct Call {
        std::string what;  // "the copy" or "the folder"; "another file" and "another folder"
        std::string held;  // what the target held then; "(none)" for no file
        bool operator==(const Call&) const = default;
    };

    SyncWatch(fs::path target, std::error_code fails = {})
        : target_(std::move(target)), fails_(fails) {
        setDiskSync(this);
    }
    ~SyncWatch() override { setDiskSync(nullptr); }
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;

    std::error_code syncFile(const fs::path& file, Handle handle) override {
        const bool copy = file.parent_path() == target_.parent_path() && file != target_;
        calls.push_back({copy ? "the copy" : "another file", held()});
        return fails_ ? fails_ : systemDiskSync().syncFile(file, handle);
    }
    void syncFolder(const fs::path& folder) override {
        calls.push_back(
            {folder == target_.parent_path() ? "the folder" : "another folder", held()});
        systemDiskSync().syncFolder(folder);
    }

    std::vector<Call> calls;

  private:
    std::string held() const { return fs::exists(target_) ? contents(target_) : "(none)"; }

    fs::path target_;
    std::error_code fails_;
};

std::ostream& operator<<(std::ostream& out, const SyncWatch::Call& call) {
    return out << call.what << " when the file held \"" << call.held << "\"";
}

// The new bytes reach the disk before they take the file's name, so a power cut after the rename
// cannot leave an empty or partial file under it; the name reaches the disk after the rename,
// with the folder (Windows' rename writes through to the disk itself). A copy that cannot be
// made to reach the disk does not replace the file.
TEST(Outputs, ASaveReachesTheDiskBeforeItTakesTheFilesName) {
    using Calls = std::vector<SyncWatch::Call>;
    const std::error_code broken = std::make_error_code(std::errc::io_error);
#ifdef _WIN32
    const Calls replaced = {{"the copy", kOld}};
    const Calls made = {{"the copy", "(none)"}};
#else
    const Calls replaced = {{"the copy", kOld}, {"the folder", kNew}};
    const Calls made = {{"the copy", "(none)"}, {"the folder", kNew}};
#endif
    const struct {
        const char* name;
        std::optional<std::string> before;
        std::error_code fails;
        Calls calls;
        std::string after;
    } cases[] = {
        {"an old file is replaced", kOld, {}, replaced, kNew},
        {"a new file is made", std::nullopt, {}, made, kNew},
        {"the copy cannot reach the disk", kOld, broken, {{"the copy", kOld}}, kOld},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder dir;
        if (c.before) dir.file("q.snr", *c.before);
        std::ostringstream unused;
        SyncWatch watch(dir.path("q.snr"), c.fails);
        const auto written = writeOutput(dir.path("q.snr").string(), kNew, "", unused);
        EXPECT_EQ(written.ok(), !c.fails);
        EXPECT_EQ(watch.calls, c.calls);
        EXPECT_EQ(listing(dir.path()), (Files{{"q.snr", c.after}}));
    }
}

}  // namespace
}  // namespace snr
