// The version the player shows. The window's caption is written out where the window is built,
// while the about message takes its number from the build; both must read the line below, so
// a new version number in CMake that reaches only one of them fails here.

#include "desktop/runtime.h"
#include "tests/window/fixtures.h"

namespace quillane::test {
namespace {

using VersionTest = FormTest;

TEST_F(VersionTest, CaptionAndAboutTextNameVersion093) {
    const QString line = "Quillane - Ver 0.93 Beta";
    EXPECT_EQ(form->windowTitle(), line);

    Runtime::clearMessages();
    Runtime::setNextAnswer(kOk);
    form->Label16_Click();
    ASSERT_EQ(Runtime::messages().size(), 1);
    const QString prompt = Runtime::messages().front().prompt;
    EXPECT_EQ(prompt.section(QLatin1Char('\n'), 0, 0).trimmed(), line);
}

}  // namespace
}  // namespace quillane::test
