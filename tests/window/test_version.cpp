// The version the player shows agrees with the build's. The window caption is written out in
// full where the window is built, so a new version number in CMake must reach it as well.

#include <string>

#include "fixtures.h"
#include "runtime.h"
#include "version.h"

namespace quillane::test {
namespace {

using VersionTest = FormTest;

TEST_F(VersionTest, CaptionAndAboutTextNameTheBuildsVersion) {
    const std::string line = "Quillane - Ver " QUILLANE_VERSION " Beta";
    EXPECT_EQ(form->windowTitle().toStdString(), line);

    Runtime::clearMessages();
    Runtime::setNextAnswer(kOk);
    form->Label16_Click();
    ASSERT_EQ(Runtime::messages().size(), 1);
    const QString prompt = Runtime::messages().front().prompt;
    EXPECT_EQ(prompt.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString(), line);
}

}  // namespace
}  // namespace quillane::test
