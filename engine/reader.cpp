#include "engine/reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <new>

#include "engine/fieldreader.h"
#include "engine/filebytes.h"
#include "engine/numbers.h"
#include "engine/scrambler.h"

namespace quillane {

namespace {

// A field's text as a person can read it in an error message: short, control codes as "?".
std::string shown(std::string_view value) {
    constexpr size_t kLongest = 24;
    std::string out;
    for (char c : value.substr(0, kLongest))
        out += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
    if (value.size() > kLongest) out += "...";
    return out;
}

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<double> decimalValue(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const std::string_view unsignedPart = s.substr(!s.empty() && s.front() == '-' ? 1 : 0);
    // from_chars also takes "inf" and "nan"; a count is digits or a full stop first.
    if (unsignedPart.empty() ||
        !(std::isdigit(static_cast<unsigned char>(unsignedPart[0])) || unsignedPart[0] == '.'))
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) return s.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Which field the loader is reading; turned into words only when a field fails, so the names
// cost nothing on the way through a large file.
struct FieldName {
    FieldKind kind = FieldKind::Title;
    int slot = 0;   // question, counted from 1
    int index = 0;  // answer or band, counted from 1

    std::string words() const {
        const std::string question = "question " + std::to_string(slot);
        switch (kind) {
            case FieldKind::File:
                return "file";
            case FieldKind::Title:
                return "title";
            case FieldKind::Text:
                return question + " text";
            case FieldKind::Scores:
                return question + " scores";
            case FieldKind::Count:
                return question + " answer count";
            case FieldKind::Answer:
                return question + " answer " + std::to_string(index);
            case FieldKind::Band:
                return "band " + std::to_string(index);
        }
        return {};
    }
};

// A failure of the file as a whole rather than of one of its fields.
LoadResult fileError(LoadProblem problem, std::string reason, std::error_code system = {}) {
    LoadError error;
    error.field = "file";
    error.reason = std::move(reason);
    error.problem = problem;
    error.system = system;
    return LoadResult::failure(std::move(error));
}

LoadResult fileError(FileError failure) {
    const auto problem = [](FileError::Problem p) {
        switch (p) {
            case FileError::Problem::CannotOpen:
                return LoadProblem::CannotOpen;
            case FileError::Problem::IsFolder:
                return LoadProblem::IsFolder;
            case FileError::Problem::IsDevice:
                return LoadProblem::IsDevice;
            case FileError::Problem::CannotRead:
                return LoadProblem::CannotRead;
            case FileError::Problem::TooLarge:
                return LoadProblem::TooLarge;
        }
        return LoadProblem::CannotOpen;
    };
    return fileError(problem(failure.problem), std::move(failure.reason), failure.system);
}

// Reads the fields of one file in their fixed order into a fresh questionnaire.
class Loader {
  public:
    explicit Loader(std::string_view bytes) : in_(bytes) {}

    LoadResult run() {
        Questionnaire q;
        if (!readText({FieldKind::Title}, q.title)) return failure();
        // A score string is a handful of short numbers.
        constexpr std::size_t kScoreBytes = 16;
        q.List2.reserve(kQuestions, kQuestions * kScoreBytes);
        for (int i = 0; i < kQuestions; ++i) {
            if (!readSlot(q, i)) return failure();
        }
        q.List.reserve(kBands, in_.remaining());
        for (int b = 1; b <= kBands; ++b) {
            if (!readItem({FieldKind::Band, 0, b}, q.List)) return failure();
        }
        return LoadResult::success(std::move(q));
    }

  private:
    bool readSlot(Questionnaire& q, int i) {
        const int slot = i + 1;
        if (!readText({FieldKind::Text, slot}, q.qu[static_cast<size_t>(i)])) return false;
        if (!readItem({FieldKind::Scores, slot}, q.List2)) return false;
        int count = 0;
        if (!readCount({FieldKind::Count, slot}, count)) return false;
        ItemList& answers = q.ans[static_cast<size_t>(i)];
        // Every answer takes at least its separator, so the file's rest bounds both the count
        // and the bytes; room for all of them at once saves growing the list step by step.
        const std::size_t left = in_.remaining();
        answers.reserve(
            static_cast<int>(std::min<std::size_t>(count > 0 ? count : 0, left)),
            std::min<std::size_t>(left, static_cast<std::size_t>(std::max(count, 0)) * 40));
        for (int j = 1; j <= count; ++j) {
            if (!readItem({FieldKind::Answer, slot, j}, answers)) return false;
        }
        return true;
    }

    std::optional<FieldReader::Field> field(const FieldName& name) {
        fieldStart_ = in_.offset();
        auto f = in_.next();
        if (!f) fail(name, LoadProblem::EndsEarly, "the file ends before this field");
        return f;
    }

    bool readText(const FieldName& name, std::string& out) {
        const auto f = field(name);
        if (!f) return false;
        out.assign(f->value);
        fixx(out);
        return true;
    }

    // Appends the descrambled field to a list, written straight into the list's buffer.
    bool readItem(const FieldName& name, ItemList& list) {
        const auto f = field(name);
        if (!f) return false;
        fixxCopy(f->value.data(), f->value.size(), list.appendItem(f->value.size()));
        return true;
    }

    bool readCount(const FieldName& name, int& count) {
        const auto f = field(name);
        if (!f) return false;
        const auto value = readAnswerCount(f->value);
        if (!value) {
            const bool number = decimalValue(trimmed(f->value)).has_value();
            std::string reason = "\"";
            reason += shown(f->value);
            reason += number ? "\" is out of range (" + std::to_string(kLowestAnswerCount) +
                                   " to " + std::to_string(kHighestAnswerCount) + ")"
                             : "\" is not a number";
            fail(name, number ? LoadProblem::CountOutOfRange : LoadProblem::CountNotNumber,
                 std::move(reason), shown(f->value));
            return false;
        }
        count = *value;
        return true;
    }

    void fail(const FieldName& name, LoadProblem problem, std::string reason,
              std::string text = {}) {
        error_ = LoadError{name.words(), std::move(reason), fieldStart_, problem,        name.kind,
                           name.slot,    name.index,        {},          std::move(text)};
    }
    LoadResult failure() { return LoadResult::failure(error_); }

    FieldReader in_;
    std::uint64_t fieldStart_ = 0;
    LoadError error_;
};

}  // namespace

std::string LoadError::message() const {
    return field + " (byte " + std::to_string(offset) + "): " + reason;
}

std::optional<int> readAnswerCount(std::string_view field) {
    // Nearly every count is a few plain digits; they need none of the general path's work.
    if (!field.empty() && field.size() <= 4 &&
        std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int value = 0;
        for (char c : field) value = value * 10 + (c - '0');
        return value;
    }
    const std::string_view text = trimmed(field);
    if (text.empty()) return 0;
    const auto value = decimalValue(text);
    if (!value) return std::nullopt;
    const double whole = roundHalfEven(*value);
    if (!(whole >= kLowestAnswerCount && whole <= kHighestAnswerCount)) return std::nullopt;
    return static_cast<int>(whole);
}

LoadResult parseQuestionnaire(std::string_view bytes) {
    try {
        return Loader(bytes).run();
    } catch (const std::bad_alloc&) {
        return fileError(LoadProblem::TooLarge, "too large to hold in memory");
    }
}

LoadResult readQuestionnaire(Result<std::string, FileError> bytes) {
    if (!bytes.ok()) return fileError(std::move(bytes.error));
    return parseQuestionnaire(*bytes.value);
}

LoadResult readQuestionnaire(const std::filesystem::path& path) {
    return readQuestionnaire(readFileBytes(path));
}

}  // namespace quillane
