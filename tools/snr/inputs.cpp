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

std::optional<std::string> readBytes(const std::filesystem::path& path, std::string& reason) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) {
        reason = "is a folder, not a file";
        return std::nullopt;
    }
    // A device or a pipe would block the read or never end, as the player's reader knows too.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        reason = "is a device or a pipe, not a file";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        reason = "cannot be opened";
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        reason = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

bool writeBytes(const std::filesystem::path& path, std::string_view bytes, std::string& reason) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file) file.close();
    if (!file) reason = "cannot be written";
    return static_cast<bool>(file);
}

Input loadInput(const std::filesystem::path& path) {
    Input input;
    if (isSourcePath(path)) {
        input.fromSource = true;
        std::string reason;
        const auto text = readBytes(path, reason);
        if (!text) {
            input.problems.push_back(Problem{Problem::Severity::error, "", reason, 0});
            return input;
        }
        SourceResult source = readSource(*text, path.string());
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
