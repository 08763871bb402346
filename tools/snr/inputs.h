#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>

#include "engine/codepage.h"
#include "engine/questionnaire.h"
#include "engine/reader.h"
#include "engine/result.h"
#include "tools/snr/fields.h"
#include "tools/snr/source.h"

namespace snr {

// A questionnaire as a command receives it, from a file the player reads or from a source, and
// the code page its texts are in: the source's, or the one the file was read in.
struct Loaded {
    quillane::Questionnaire questionnaire;
    bool fromSource = false;
    int codePage = quillane::kDefaultCodePage;
};

// Why a command has no questionnaire to use. A source whose only errors are texts that cannot be
// stored still has its questionnaire here, so that `check` can go on; the other commands stop at
// any error.
struct InputError {
    enum class Kind {
        cannotRead,       // the file or standard input could not be read
        notLoaded,        // a questionnaire file the player does not load
        badSource,        // a source with errors beyond texts that cannot be stored
        unstorableTexts,  // a source that means a questionnaire, but holds texts a file cannot
    };
    Kind kind = Kind::cannotRead;
    Problems problems;
    // What the source means; there only for unstorableTexts.
    std::optional<quillane::Questionnaire> questionnaire;
    int codePage = quillane::kDefaultCodePage;
};

using Input = quillane::Result<Loaded, InputError>;

// The code page an input's texts are in, whether or not it could be used.
int codePageOf(const Input& input);

// What a command was given, told apart by its content: a questionnaire source parses as TOML,
// a questionnaire file loads as the player loads it. Content the name alone can decide on (a
// broken source ending in .toml) goes by the name.
enum class Kind { questionnaire, source };
// By content alone; nothing when the bytes are neither.
std::optional<Kind> contentKind(std::string_view bytes);
// By content, else by the name (.toml or .snr), else by the first character.
Kind kindOf(std::string_view bytes, const std::string& file);

// The name of an input or output in messages: "<stdin>" or "<stdout>" for "-".
std::string shownName(const std::string& file, const char* stream = "<stdin>");

// One line for a failed load: the field, where it starts and why; just why for the file itself.
std::string loadFailure(const quillane::LoadError& error);

// The bytes of a file, or of `in` for "-". A folder, a device or a pipe is refused by its name,
// as reading it would block or never end; standard input is read as given.
quillane::Result<std::string> readInput(const std::string& file, std::istream& in);

// A source already read, as the input of a command.
Input sourceInput(SourceResult source);

// Reads and loads a file or a source, whichever its content is; a questionnaire file's texts
// are taken to be in `filePage`, a source's in the page it names.
Input loadInput(const std::string& file, std::istream& in, int filePage);
// The same for bytes already read, named `file`.
Input loadBytes(const std::string& bytes, const std::string& file, int filePage);

}  // namespace snr
