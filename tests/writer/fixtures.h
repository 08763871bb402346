#pragma once

// What the writer's tests share: the committed examples, files read whole, and sources packed
// by snr's own reader.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/testdata.h"
#include "tools/snr/draft.h"
#include "tools/writer/document.h"

namespace writer::test {

using quillane::test::TempFolder;

// One committed example: its source, its questionnaire file and the code page its texts are in.
struct Example {
    std::string name;
    std::filesystem::path source;
    std::filesystem::path file;
    int codePage = quillane::kDefaultCodePage;
};
std::vector<Example> examples();

std::string contents(const std::filesystem::path& path);

// The bytes `snr pack` writes for a source; fails the test when snr's reader refuses it.
std::string packed(const std::string& toml);

// The draft of a source; fails the test when it does not read.
snr::Draft draftOf(const std::string& toml);

// A QString path for a file of the folder.
QString pathIn(const TempFolder& folder, const std::string& name);

// A draft with something in every kind of field: questions with answers and points (one with
// a raw score string), bands (one with a raw line), a title and a code page.
snr::Draft fullDraft();

}  // namespace writer::test
