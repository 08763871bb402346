#include "inputs.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "filebytes.h"
#include "nesting.h"
#include "source.h"

namespace snr {

namespace {

namespace fs = std::filesystem;

bool hasExtension(const std::string& file, std::string_view wanted) {
    std::string ext = fs::path(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == wanted;
}

bool hasSourceName(const std::string& file) {
    return hasExtension(file, ".toml");
}

// Whether the bytes are a TOML document with something in it. A document too deep for the
// parser is taken as a source, so that reading it as one names the line.
bool isTomlDocument(std::string_view bytes) {
    if (tooDeeplyNested(bytes)) return true;
    try {
        return !toml::parse(bytes).empty();
    } catch (const toml::parse_error&) {
        return false;
    }
}

}  // namespace

std::optional<Kind> contentKind(std::string_view bytes) {
    // A questionnaire file opens with a quoted, scrambled title and a line end, which no TOML
    // document does; so TOML is tried first.
    if (isTomlDocument(bytes)) return Kind::source;
    if (quillane::parseQuestionnaire(bytes).ok()) return Kind::questionnaire;
    return std::nullopt;
}

Kind kindOf(std::string_view bytes, const std::string& file) {
    if (const auto kind = contentKind(bytes)) return *kind;
    if (hasSourceName(file)) return Kind::source;
    if (hasExtension(file, ".snr")) return Kind::questionnaire;
    // Neither name says: a questionnaire file starts with the quote of its title, a source
    // with a key, a table or a comment.
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos || bytes[first] == '"' ? Kind::questionnaire
                                                                  : Kind::source;
}

std::string shownName(const std::string& file, const char* stream) {
    return file == "-" ? stream : file;
}

std::string loadFailure(const quillane::LoadError& error) {
    // A file that cannot be opened has no field and no position worth naming.
    return error.field == "file" ? error.reason : error.message();
}

quillane::Result<std::string> readInput(const std::string& file, std::istream& in) {
    if (file != "-") {
        auto read = quillane::readFileBytes(file);
        if (!read.ok()) return quillane::Result<std::string>::failure(std::move(read.error.reason));
        return quillane::Result<std::string>::success(std::move(*read.value));
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return quillane::Result<std::string>::failure("cannot be read");
    return quillane::Result<std::string>::success(std::move(bytes));
}

Input loadBytes(const std::string& bytes, const std::string& file, int filePage) {
    Input input;
    input.codePage = filePage;
    const std::string name = shownName(file);
    if (kindOf(bytes, file) == Kind::source) {
        input.fromSource = true;
        SourceResult source = readSource(bytes, name);
        input.questionnaire = std::move(source.questionnaire);
        input.problems = std::move(source.problems);
        input.analysable = source.complete;
        input.codePage = source.codePage;
        return input;
    }
    quillane::LoadResult result = quillane::parseQuestionnaire(bytes);
    input.analysable = result.ok();
    if (result.ok())
        input.questionnaire = std::move(result.value);
    else
        input.problems.push_back(
            Problem{Problem::Severity::error, "", loadFailure(result.error), 0});
    return input;
}

Input loadInput(const std::string& file, std::istream& in, int filePage) {
    const auto bytes = readInput(file, in);
    if (bytes.ok()) return loadBytes(*bytes.value, file, filePage);
    Input input;
    input.problems.push_back(Problem{Problem::Severity::error, "", bytes.error, 0});
    return input;
}

}  // namespace snr
