// The layout of a source as it is written, pinned: unpack's and Quillane Writer's sources of the
// examples, and a draft with everything a field can keep (typed points and bounds, a raw score
// string, a raw band line), written byte for byte as the checked-in files in tests/data/sources.
// A change of the layout shows here first; a wanted one is made by writing the files anew with
// QUILLANE_WRITE_SOURCES=1 and reading the difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/reader.h"
#include "tests/snr/fixtures.h"
#include "tools/snr/draft.h"
#include "tools/snr/source.h"
#include "tools/snr/unpack.h"

namespace snr {
namespace {

namespace fs = std::filesystem;
using test::contents;

// The written text against its checked-in file, or the file written anew when asked.
void expectAsCheckedIn(const std::string& written, const std::string& name) {
    const fs::path file = fs::path(QUILLANE_TEST_DATA_DIR) / "sources" / name;
    if (std::getenv("QUILLANE_WRITE_SOURCES")) std::ofstream(file, std::ios::binary) << written;
    EXPECT_EQ(written, contents(file)) << name;
}

TEST(SourceLayout, EachExampleIsWrittenAsCheckedIn) {
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(QUILLANE_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".snr") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        // The page its source names, which its file's texts are in.
        fs::path source = entry.path();
        const SourceResult read = readSource(contents(source.replace_extension(".toml")), name);
        ASSERT_TRUE(read.ok());
        const auto file = quillane::parseQuestionnaire(contents(entry.path()));
        ASSERT_TRUE(file.ok());
        const int page = read.value->codePage;
        expectAsCheckedIn(writeSource(*file.value, page), name + ".unpacked.toml");
        expectAsCheckedIn(toSource(fromQuestionnaire(*file.value, page)), name + ".saved.toml");
        ++examples;
    }
    EXPECT_GE(examples, 9);
}

TEST(SourceLayout, WhatFieldsKeepIsWrittenAsCheckedIn) {
    Draft d;
    d.codePage = 1251;
    d.title = "Сон \"и\" отдых\\";
    for (int i = 0; i < quillane::kQuestions; ++i)
        d.questions[static_cast<size_t>(i)] = {
            "Вопрос " + std::to_string(i + 1),
            {{"Да", 2, std::nullopt}, {"Нет", 0.5, std::nullopt}},
            std::nullopt};
    d.questions[1].answers[0].typedPoints = "0,5x";
    d.questions[2].scores = "ЖЖ 1";
    d.questions[3].answers.clear();
    d.bands = {{0, 10, "Плохо\tи\nдолго", std::nullopt, std::nullopt, std::nullopt},
               {11, 0, "", std::nullopt, "ten", std::nullopt},
               {0, 0, "", std::nullopt, std::nullopt, "  1 ЖЖЖраз"}};
    expectAsCheckedIn(toSource(d), "kept.saved.toml");
    expectAsCheckedIn(toSource(d, SourceAuthor::unpack), "kept.unpacked.toml");
}

}  // namespace
}  // namespace snr
