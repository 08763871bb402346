#include "engine/filebytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "engine/reader.h"
#include "tests/support/testdata.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Every byte value, in an order that no shift of a shorter pattern repeats, and long enough
// that a read which stopped early or started again would show.
std::string everyByte(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) % 256);
    return bytes;
}

TEST(ReadFileBytes, ReadsARegularFileWholeAndUnchanged) {
    struct Case {
        const char* name;
        std::string bytes;
    } const cases[] = {
        {"empty", ""},
        {"one line", "a,b\r\n"},
        {"a zero byte and the highest code", std::string("x\0\xff", 3)},
        {"several megabytes", everyByte(3 * 1024 * 1024 + 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder dir;
        const auto read = readFileBytes(dir.file("q.snr", c.bytes));
        ASSERT_TRUE(read.ok()) << read.error.reason;
        EXPECT_TRUE(*read.value == c.bytes) << "read " << read.value->size() << " bytes";
    }
}

// What is not a regular file is refused with a reason, and without waiting: a pipe that no one
// writes to must not hold the call up, and a device must not be read. The one table of these
// refusals: the reader passes each on as a failure of the "file" field, and the player's message
// says it in a sentence.
TEST(ReadFileBytes, RefusesWhatIsNotARegularFileAndTheReaderSaysWhy) {
    const TempFolder folder;
    const fs::path dir = folder.path();
    const fs::path file = folder.file("q.snr", "x");
    const std::string isFolder = "is a folder, not a file";
    const std::string isDevice = "is a device or a pipe, not a file";
    const std::string folderSentence = "this is a folder, not a questionnaire file.";
    const std::string deviceSentence = "this is a device or a pipe, not a questionnaire file.";
    struct Case {
        const char* name;
        fs::path path;
        std::string reason;  // the whole reason, or its start when it ends with ": "
        LoadProblem problem;
        std::string sentence;  // empty where the system's own words make it
    };
    std::vector<Case> cases = {
        {"a folder", dir, isFolder, LoadProblem::IsFolder, folderSentence},
        {"a missing file", dir / "missing.snr", "cannot be opened: ", LoadProblem::CannotOpen,
         "the file is no longer there; it may have been moved or deleted."},
        {"a name under a file", file / "q.snr", "cannot be opened: ", LoadProblem::CannotOpen, ""},
    };
#ifndef _WIN32
    // Links need a right of their own on Windows, and Wine makes none.
    const fs::path folderLink = dir / "folder.snr";
    fs::create_directory_symlink(dir, folderLink);
    cases.push_back(
        {"a link to a folder", folderLink, isFolder, LoadProblem::IsFolder, folderSentence});
    const fs::path pipe = dir / "pipe.snr";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path pipeLink = dir / "pipe-link.snr";
    fs::create_symlink(pipe, pipeLink);
    // The player's file list shows a link named like a questionnaire whatever it leads to.
    const fs::path deviceLink = dir / "device.snr";
    fs::create_symlink("/dev/null", deviceLink);
    for (const auto& [name, path] : std::vector<std::pair<const char*, fs::path>>{
             {"a pipe without a writer", pipe},
             {"a link to a pipe", pipeLink},
             {"a device that ends at once", "/dev/null"},
             {"a device that never ends", "/dev/zero"},
             {"a link named like a questionnaire that leads to a device", deviceLink},
         })
        cases.push_back({name, path, isDevice, LoadProblem::IsDevice, deviceSentence});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readFileBytes(c.path);
        ASSERT_FALSE(read.ok()) << "read " << read.value->size() << " bytes";
        if (c.reason.ends_with(": ")) {
            EXPECT_TRUE(read.error.reason.starts_with(c.reason)) << read.error.reason;
            EXPECT_GT(read.error.reason.size(), c.reason.size()) << "no cause given";
        } else {
            EXPECT_EQ(read.error.reason, c.reason);
        }
        const LoadResult loaded = readQuestionnaire(c.path);
        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.error.field, "file");
        EXPECT_EQ(loaded.error.reason, read.error.reason);
        EXPECT_EQ(loaded.error.problem, c.problem);
        if (!c.sentence.empty()) {
            EXPECT_EQ(loadFailureSentence(loaded.error), c.sentence);
        }
    }
}

}  // namespace
}  // namespace quillane
