/*
 * Builds the inputs the writer's tests share. examples() scans the examples directory for .toml
 * sources, reads each one with snr's reader to learn its code page, pairs it with the .snr file of
 * the same stem and sorts the list by name. contents reads a file's bytes whole. packed and
 * draftOf turn source text into snr's bytes or into a draft; on a refusal they fail the calling
 * test through EXPECT and return an empty value, so the test still runs on to its own checks.
 * fullDraft writes a source holding every kind of field and reads it back through draftOf.
 */
#include "tests/writer/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/snr/source.h"

namespace writer::test {

namespace fs = std::filesystem;

std::vector<Example> examples() {
    std::vector<Example> out;
    // The order of a directory listing is unspecified, which is why the list is sorted below.
    for (const auto& entry : fs::directory_iterator(QUILLANE_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".toml") continue;
        const snr::SourceResult read = snr::readSource(contents(entry.path()), "example");
        EXPECT_TRUE(read.ok()) << entry.path();
        // A source that does not read gets code page 0, and its failure has already been recorded
        // above.
        out.push_back({entry.path().stem().string(), entry.path(),
                       fs::path(entry.path()).replace_extension(".snr"),
                       read.ok() ? read.value->codePage : 0});
    }
    std::sort(out.begin(), out.end(),
              [](const Example& a, const Example& b) { return a.name < b.name; });
    // With at least five examples, the tests that loop over them cannot pass by looping over
    // nothing.
    EXPECT_GE(out.size(), 5u);
    return out;
}

std::string contents(const fs::path& path) {
    // Opened in binary, so that every byte comes back unchanged; when nothing can be read, the
    // result is an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string packed(const std::string& toml) {
    const snr::SourceResult read = snr::readSource(toml, "packed.toml");
    EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.error.problems.front().message("packed.toml"))
                           << "\n"
                           << toml;
    // An empty string when snr's reader refuses the source.
    return read.ok() ? read.value->bytes : std::string();
}

snr::Draft draftOf(const std::string& toml) {
    auto draft = snr::fromSource(toml, "test.toml");
    EXPECT_TRUE(draft.ok()) << draft.error << "\n" << toml;
    return draft.ok() ? *draft.value : snr::Draft{};
}

QString pathIn(const TempFolder& folder, const std::string& name) {
    return QString::fromStdString(folder.path(name).string());
}

snr::Draft fullDraft() {
    // Code page 1251 with Cyrillic texts, so the draft's letters need that page.
    std::string toml = "codepage = 1251\ntitle = \"Всё о сне\"\n";
    for (int i = 1; i <= quillane::kQuestions; ++i) {
        // Question 4 gets a raw score string with plain answers, and every other question gets
        // three answers worth 0, 1 and 0.5.
        toml += "[[question]]\ntext = \"Вопрос " + std::to_string(i) + "\"\n";
        // "1E" is a number with an exponent to the player, which points could not write.
        if (i == 4)
            toml += "scores = \"1E 2 3\"\nanswers = [\"a\", \"b\", \"c\"]\n";
        else
            toml +=
                "answers = [{ text = \"Нет\", points = 0 }, { text = \"Да\", points = 1 }, "
                "{ text = \"Иногда\", points = 0.5 }]\n";
    }
    toml += "[[band]]\nlow = 0\nhigh = 5\ntext = \"Мало\"\n";
    toml += "[[band]]\nlow = 6\nhigh = 16\ntext = \"Много\"\n";
    // Leading zeros are not how a bound is written, so the line stays raw.
    toml += "[[band]]\nline = \"0012  13abc\"\n";
    // A source that does not read fails the test and gives an empty draft.
    return draftOf(toml);
}

}  // namespace writer::test
