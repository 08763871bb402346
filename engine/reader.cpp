#include "reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <system_error>

#include "fieldreader.h"
#include "numbers.h"
#include "scrambler.h"

namespace quillane {

namespace {

constexpr int kLowestCount = -32768;
constexpr int kHighestCount = 32766;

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
    if (unsignedPart.empty() || !(std::isdigit(static_cast<unsigned char>(unsignedPart[0])) ||
                                  unsignedPart[0] == '.'))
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
    enum Kind { Title, Text, Scores, Count, Answer, Band } kind = Title;
    int slot = 0;   // question, counted from 1
    int index = 0;  // answer or band, counted from 1

    std::string words() const {
        const std::string question = "question " + std::to_string(slot);
        switch (kind) {
            case Title: return "title";
            case Text: return question + " text";
            case Scores: return question + " scores";
            case Count: return question + " answer count";
            case Answer: return question + " answer " + std::to_string(index);
            case Band: return "band " + std::to_string(index);
        }
        return {};
    }
};

// Reads the fields of one file in their fixed order into a fresh questionnaire.
class Loader {
public:
    explicit Loader(std::string_view bytes) : in_(bytes) {}

    LoadResult run() {
        Questionnaire q;
        if (!readText({FieldName::Title}, q.title)) return failure();
        for (int i = 0; i < kQuestions; ++i) {
            if (!readSlot(q, i)) return failure();
        }
        q.List.reserve(kBands, in_.remaining());
        for (int b = 1; b <= kBands; ++b) {
            if (!readItem({FieldName::Band, 0, b}, q.List)) return failure();
        }
        return LoadResult{std::move(q), {}};
    }

private:
    bool readSlot(Questionnaire& q, int i) {
        const int slot = i + 1;
        if (!readText({FieldName::Text, slot}, q.qu[static_cast<size_t>(i)])) return false;
        if (!readItem({FieldName::Scores, slot}, q.List2)) return false;
        int count = 0;
        if (!readCount({FieldName::Count, slot}, count)) return false;
        ItemList& answers = q.ans[static_cast<size_t>(i)];
        // Every answer takes at least its separator, so the file's rest bounds both the count
        // and the bytes; room for all of them at once saves growing the list step by step.
        const std::size_t left = in_.remaining();
        answers.reserve(static_cast<int>(std::min<std::size_t>(count > 0 ? count : 0, left)),
                        std::min<std::size_t>(left, static_cast<std::size_t>(std::max(count, 0)) * 40));
        for (int j = 1; j <= count; ++j) {
            if (!readItem({FieldName::Answer, slot, j}, answers)) return false;
        }
        return true;
    }

    std::optional<FieldReader::Field> field(const FieldName& name) {
        fieldStart_ = in_.offset();
        auto f = in_.next();
        if (!f) fail(name, "the file ends before this field");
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
        fixx(list.appendItem(f->value), f->value.size());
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
            reason += number ? "\" is out of range (-32768 to 32766)" : "\" is not a number";
            fail(name, std::move(reason));
            return false;
        }
        count = *value;
        return true;
    }

    void fail(const FieldName& name, std::string reason) {
        error_ = LoadError{name.words(), std::move(reason), fieldStart_};
    }
    LoadResult failure() { return LoadResult{std::nullopt, error_}; }

    FieldReader in_;
    std::uint64_t fieldStart_ = 0;
    LoadError error_;
};

// The whole file in one read; `size` is what the file system says it holds. The buffer is
// left uninitialised: the read fills it, and zeroing a large file first would cost a pass.
std::string_view readAll(std::ifstream& file, std::uintmax_t size, std::unique_ptr<char[]>& buffer) {
    buffer.reset(new char[static_cast<size_t>(size)]);
    file.read(buffer.get(), static_cast<std::streamsize>(size));
    return {buffer.get(), static_cast<size_t>(file.gcount())};
}

}  // namespace

std::string LoadError::message() const {
    return field + " (byte " + std::to_string(offset) + "): " + reason;
}

std::optional<int> readAnswerCount(std::string_view field) {
    const std::string_view text = trimmed(field);
    if (text.empty()) return 0;
    const auto value = decimalValue(text);
    if (!value) return std::nullopt;
    const double whole = roundHalfEven(*value);
    if (!(whole >= kLowestCount && whole <= kHighestCount)) return std::nullopt;
    return static_cast<int>(whole);
}

LoadResult parseQuestionnaire(std::string_view bytes) {
    try {
        return Loader(bytes).run();
    } catch (const std::bad_alloc&) {
        return LoadResult{std::nullopt, LoadError{"file", "too large to hold in memory", 0}};
    }
}

LoadResult readQuestionnaire(const std::filesystem::path& path) {
    const auto fileError = [](std::string reason) {
        return LoadResult{std::nullopt, LoadError{"file", std::move(reason), 0}};
    };
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) return fileError("is a folder, not a file");
    // A device or a pipe (often behind a link named like a questionnaire) would block the read
    // or never end; only a regular file has an end to read to.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return fileError("is a device or a pipe, not a file");
    errno = 0;
    std::ifstream file;
    file.rdbuf()->pubsetbuf(nullptr, 0);  // one read into the string, no copy through a buffer
    file.open(path, std::ios::binary);
    if (!file) return fileError(std::string("cannot be opened: ") +
                                (errno ? std::strerror(errno) : "unknown error"));
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return fileError("cannot be read: " + ec.message());
    try {
        std::unique_ptr<char[]> buffer;
        const std::string_view bytes = readAll(file, size, buffer);
        if (file.bad()) return fileError("cannot be read");
        return parseQuestionnaire(bytes);
    } catch (const std::bad_alloc&) {
        return fileError("too large to hold in memory");
    }
}

void openfile(Player& player, const std::filesystem::path& path) {
    LoadResult result = readQuestionnaire(path);
    if (!result.ok()) {
        player.fileerr = true;
        return;
    }
    player.q = std::move(*result.value);
    player.loaded = true;
}

}  // namespace quillane
