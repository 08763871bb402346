#include "tools/snr/inputs.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "engine/filebytes.h"
#include "tools/snr/answerslices.h"
#include "tools/snr/nesting.h"
#include "tools/snr/source.h"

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

// Whether a document with long answer lists parses, its lists a slice at a time as a source is
// read (AnswerSlices), and has something in it; nothing when the parser stops, as the whole
// document then decides.
std::optional<bool> isSlicedTomlDocument(std::string_view bytes) {
    const auto sliced = AnswerSlices::of(bytes);
    if (!sliced) return std::nullopt;
    try {
        const bool filled = !toml::parse(sliced->rest()).empty();
        for (const AnswerSlices::List& list : sliced->lists())
            for (const AnswerSlices::Slice& slice : list.slices)
                (void)toml::parse(sliced->sliceDocument(slice));
        return filled;
    } catch (const toml::parse_error&) {
        return std::nullopt;
    }
}

// Whether the bytes are a TOML document with something in it. A document too deep for the
// parser is taken as a source, so that reading it as one names the line.
bool isTomlDocument(std::string_view bytes) {
    if (tooDeeplyNested(bytes)) return true;
    if (const auto sliced = isSlicedTomlDocument(bytes)) return *sliced;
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
    return error.kind == quillane::FieldKind::File ? error.reason : error.message();
}

int codePageOf(const Input& input) {
    return input.ok() ? input.value->codePage : input.error.codePage;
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

namespace {

InputError oneProblem(InputError::Kind kind, std::string what, int codePage) {
    return InputError{
        kind, {Problem{Problem::Severity::error, {}, std::move(what), 0}}, {}, codePage};
}

}  // namespace

Input sourceInput(SourceResult source) {
    if (source.ok())
        return Input::success(
            Loaded{std::move(source.value->questionnaire), true, source.value->codePage});
    SourceErrors& e = source.error;
    if (e.kind == SourceErrors::Kind::incomplete)
        return Input::failure(
            InputError{InputError::Kind::badSource, std::move(e.problems), {}, e.codePage});
    return Input::failure(InputError{InputError::Kind::unstorableTexts, std::move(e.problems),
                                     std::move(e.questionnaire), e.codePage});
}

Input loadBytes(const std::string& bytes, const std::string& file, int filePage) {
    if (kindOf(bytes, file) == Kind::source) return sourceInput(readSource(bytes, shownName(file)));
    quillane::LoadResult result = quillane::parseQuestionnaire(bytes);
    if (!result.ok())
        return Input::failure(
            oneProblem(InputError::Kind::notLoaded, loadFailure(result.error), filePage));
    return Input::success(Loaded{std::move(*result.value), false, filePage});
}

Input loadInput(const std::string& file, std::istream& in, int filePage) {
    const auto bytes = readInput(file, in);
    if (bytes.ok()) return loadBytes(*bytes.value, file, filePage);
    return Input::failure(oneProblem(InputError::Kind::cannotRead, bytes.error, filePage));
}

}  // namespace snr
