// Faults that bad input once provoked, each kept as the smallest case that showed it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "player.h"
#include "reader.h"
#include "testdata.h"

namespace quillane {
namespace {

// A link named like a questionnaire that leads to a device: the player's file list shows it,
// and reading a device such as /dev/zero never ends (a pipe never even opens). The reader
// refuses anything that is not a regular file before it opens it, and a failed load leaves the
// questionnaire on show alone. /dev/null stands in for every device: it ends at once, so the
// case cannot hang even where the refusal is missing.
TEST(Regression, ADeviceBehindAQuestionnaireNameIsRefusedUnread) {
#ifdef _WIN32
    GTEST_SKIP() << "no /dev/null to link to";
#else
    const test::TempFolder dir;
    const std::filesystem::path file = dir.file("q.snr", test::sampleFile());
    const std::filesystem::path link = dir.path("device.snr");
    std::filesystem::create_symlink("/dev/null", link);
    struct Case {
        const char* name;
        std::filesystem::path path;
    } const cases[] = {
        {"the device itself", "/dev/null"},
        {"a link to it", link},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadResult result = readQuestionnaire(c.path);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error.field, "file");
        EXPECT_NE(result.error.reason.find("device"), std::string::npos) << result.error.reason;

        Player player;
        ASSERT_TRUE(player.open(file).ok());
        const Questionnaire before = player.questionnaire();
        EXPECT_FALSE(player.open(c.path).ok());
        EXPECT_TRUE(player.fileerr());
        EXPECT_EQ(player.questionnaire(), before);
    }
    std::filesystem::remove(link);
#endif
}

}  // namespace
}  // namespace quillane
