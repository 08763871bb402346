#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codepage.h"
#include "engine/questionnaire.h"
#include "engine/result.h"
#include "engine/scoring.h"
#include "tools/snr/source.h"
#include "tools/snr/typedtexts.h"

namespace snr {

// A questionnaire as its source holds it: texts in UTF-8, points and bounds as numbers. It is
// what `snr unpack` writes and what Quillane Writer edits. A points or bound field whose text is
// not a number keeps that text as typed: the source then holds it as a quoted value, which the
// source's reader reports as an error naming the field, so that what a writer's field shows is
// always what is saved. It knows how to become a source and how to come back from a source or a
// questionnaire file; whether it can be stored, and what a respondent can score, are the
// checks' to say. It holds no Qt type and shows nothing.
struct DraftAnswer {
    std::string text;
    double points = 0;
    // The points field's text when it is not a number; while it is set, `points` is 0.
    std::optional<std::string> typedPoints;
    bool operator==(const DraftAnswer&) const = default;
};

struct DraftQuestion {
    std::string text;
    std::vector<DraftAnswer> answers;
    // A score string that points cannot say (the source's "scores"), kept as the file holds it;
    // while it is set the answers' points are not written, and hold what the player reads from
    // it. Only a string that points cannot say is kept: one they can say is read as points.
    std::optional<std::string> scores;
    bool operator==(const DraftQuestion&) const = default;
};

struct DraftBand {
    double low = 0;
    double high = 0;
    std::string text;
    // A bound field's text when it is not a number; while it is set, that bound is 0.
    std::optional<std::string> typedLow;
    std::optional<std::string> typedHigh;
    // A band line that bounds and text cannot say (the source's "line"), kept as it stands;
    // while it is set low, high and text are not written, and hold what the player reads from
    // it.
    std::optional<std::string> line;
    bool operator==(const DraftBand&) const = default;
};

struct Draft {
    std::string title;
    int codePage = quillane::kDefaultCodePage;
    std::array<DraftQuestion, quillane::kQuestions> questions;  // always eleven, as the file has
    std::vector<DraftBand> bands;                               // without the padding bands
    bool operator==(const Draft&) const = default;
};

// A new questionnaire: no title, eleven questions without text or answers, no bands, the
// default code page.
Draft emptyDraft();

// Who writes a source, which its first lines say: snr's unpack, which also explains the numbers
// and always names the code page, or Quillane Writer, which names only a page other than the
// default.
enum class SourceAuthor { unpack, writer };

// The TOML source of a draft, which the source's reader reads back to the same draft.
std::string toSource(const Draft& draft, SourceAuthor author = SourceAuthor::writer);

// A draft from a source (through the source's reader: every problem it finds is the error, as
// one text per line; quoted points and bounds are the texts a field kept as typed, not errors)
// or from a questionnaire already read in a code page. Scores, bounds and texts take their
// friendly forms where those say exactly what the file holds; a score string or band line that
// the friendly form cannot express (odd characters, letters, short lines) is kept raw. Trailing
// padding bands are left out, since reading the source pads them again.
quillane::Result<Draft, std::string> fromSource(std::string_view toml, std::string_view name);
Draft fromQuestionnaire(const quillane::Questionnaire& q, int codePage);

// A source read as a draft reads it: by the source's reader, except that the texts number
// fields kept as typed (quoted where a number belongs) read as 0 and come back beside the
// questionnaire. Every other problem is the error, one text per line.
struct SourceKeepingTypedTexts {
    Source source;
    TypedTexts typed;
};
quillane::Result<SourceKeepingTypedTexts, std::string> readSourceKeepingTypedTexts(
    std::string_view toml, std::string_view name);

// Puts the texts a source's number fields kept as typed back into the draft read from it.
void putTypedTexts(const TypedTexts& typed, Draft& draft);

// The pieces of a source. A TOML basic string for a UTF-8 text as toUtf8 reads it exactly:
// letters of every script stay as they are; quotes, backslashes and control characters are
// escaped as TOML requires, and so are the C1 controls and the characters that stand for a byte
// that begins no character of the page or for a pair the page keeps as bytes, so nothing
// invisible lands in the source and every byte packs back as it was.
std::string tomlString(std::string_view utf8);

// The points of each answer when writing them back gives exactly this score string; nothing when
// the string must be kept raw.
std::optional<std::vector<double>> friendlyPoints(std::string_view scores, int answers);

// The bounds and text of a band line when writing them back gives exactly this line; nothing
// when the line must be kept raw.
std::optional<quillane::Band> friendlyBand(std::string_view line);

// The number of band lines before the padding bands at the end, which reading a source adds
// again.
int bandsBeforePadding(const quillane::ItemList& bands);

}  // namespace snr
