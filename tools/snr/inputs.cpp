#include "inputs.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "reader.h"
#include "source.h"

namespace snr {

std::string loadFailure(const quillane::LoadError& error) {
    // A file that cannot be opened has no field and no position worth naming.
    return error.field == "file" ? error.reason : error.message();
}

bool isSourcePath(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".toml";
}

quillane::Result<std::string> readBytes(const std::filesystem::path& path) {
    using R = quillane::Result<std::string>;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) return R::failure("is a folder, not a file");
    // A device or a pipe would block the read or never end, as the player's reader knows too.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return R::failure("is a device or a pipe, not a file");
    std::ifstream file(path, std::ios::binary);
    if (!file) return R::failure("cannot be opened");
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return R::failure("cannot be read");
    return R::success(std::move(bytes));
}

quillane::Result<std::size_t> writeBytes(const std::filesystem::path& path,
                                         std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file) file.close();
    if (!file) return quillane::Result<std::size_t>::failure("cannot be written");
    return quillane::Result<std::size_t>::success(bytes.size());
}

Input loadInput(const std::filesystem::path& path) {
    Input input;
    if (isSourcePath(path)) {
        input.fromSource = true;
        const auto text = readBytes(path);
        if (!text.ok()) {
            input.problems.push_back(Problem{Problem::Severity::error, "", text.error, 0});
            return input;
        }
        SourceResult source = readSource(*text.value, path.string());
        input.questionnaire = std::move(source.questionnaire);
        input.problems = std::move(source.problems);
        input.analysable = source.complete;
        return input;
    }
    quillane::LoadResult result = quillane::readQuestionnaire(path);
    input.analysable = result.ok();
    if (result.ok())
        input.questionnaire = std::move(result.value);
    else
        input.problems.push_back(
            Problem{Problem::Severity::error, "", loadFailure(result.error), 0});
    return input;
}

}  // namespace snr
