// What a save leaves on the disk when it fails midway, when it succeeds, and after a save that
// was killed: the old file byte for byte or the new one, never a mix, and no unfinished copy.
#include "tools/snr/outputs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "tests/snr/fixtures.h"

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

}  // namespace
}  // namespace snr
