/*
 * Turns a Questionnaire into file text. formatQuestionnaire runs writeAll, which checks the band
 * count and then writes the title, each question slot and each band, in that order, through one
 * Writer. The Writer appends each text scrambled and ended by CR LF, in the form textForm picks.
 * At the first field that cannot be stored, it records a reason naming that field and the whole
 * write stops, so output is taken only when every field succeeded.
 */
#include "engine/writer.h"

#include <algorithm>
#include <cstdio>

#include "engine/reader.h"
#include "engine/scrambler.h"

namespace quillane {

namespace {

bool has(std::string_view s, std::string_view chars) {
    return s.find_first_of(chars) != std::string_view::npos;
}

// Builds the file text field by field and remembers the first field that cannot be written.
class Writer {
  public:
    bool text(const std::string& name, std::string_view plain) {
        // A quoted text is wrapped in double quotes around its scrambled bytes; an unquoted one
        // stands bare.
        switch (textForm(plain)) {
            case TextForm::quoted:
                out_ += '"' + scramble(plain) + "\"\r\n";
                return true;
            case TextForm::unquoted:
                out_ += scramble(plain) + "\r\n";
                return true;
            case TextForm::unstorable:
                break;
        }
        return fail(name + ": " + unstorableReason(plain).value_or("cannot be stored"));
    }

    void count(int n) { out_ += std::to_string(n) + "\r\n"; }

    // Every caller returns false straight after this, so the reason kept is always the first
    // failure's.
    bool fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

    std::string& out() { return out_; }
    const std::string& error() const { return error_; }

  private:
    std::string out_;
    std::string error_;
};

bool writeSlot(Writer& w, const Questionnaire& q, int i) {
    const std::string slot = "question " + std::to_string(i + 1);
    const ItemList& answers = q.ans[static_cast<size_t>(i)];
    // The answer limit is checked before any of the slot is written; the partial output is dropped
    // on failure anyway.
    if (answers.listCount() > kHighestAnswerCount)
        return w.fail(slot + ": more than " + std::to_string(kHighestAnswerCount) + " answers");
    if (!w.text(slot + " text", q.qu[static_cast<size_t>(i)])) return false;
    if (!w.text(slot + " scores", q.List2.item(i))) return false;
    // The answer count is written after the scores and before the answers.
    w.count(answers.listCount());
    for (int j = 0; j < answers.listCount(); ++j) {
        if (!w.text(slot + " answer " + std::to_string(j + 1), answers.item(j))) return false;
    }
    return true;
}

bool writeAll(Writer& w, const Questionnaire& q) {
    if (q.List.listCount() != kBands)
        return w.fail("bands: a file holds exactly 30, this questionnaire has " +
                      std::to_string(q.List.listCount()));
    if (!w.text("title", q.title)) return false;
    for (int i = 0; i < kQuestions; ++i) {
        if (!writeSlot(w, q, i)) return false;
    }
    for (int b = 0; b < kBands; ++b) {
        if (!w.text("band " + std::to_string(b + 1), q.List.item(b))) return false;
    }
    return true;
}

// The plain character that scrambles to `scrambled`.
unsigned char plainOf(char scrambled) {
    // The one-character string is descrambled with the same rotation a reader applies, so '"'
    // gives plain code 27 with K = 7.
    std::string s(1, scrambled);
    return static_cast<unsigned char>(fixx(s)[0]);
}

// "U+001B" for a plain code, or the character itself when it is printable ASCII.
std::string nameOf(unsigned char plain) {
    // Space (32) and control codes are given as U+ names, since they would not show when printed
    // as they are.
    if (plain > 32 && plain < 127) return std::string(1, static_cast<char>(plain));
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(plain));
    return name;
}

}  // namespace

TextForm textForm(std::string_view plain) {
    const auto all = [plain](bool (*rule)(unsigned char)) {
        return std::all_of(plain.begin(), plain.end(),
                           [rule](char c) { return rule(static_cast<unsigned char>(c)); });
    };
    // Code 0 comes first: scrambling writes it as code 255 would be, so it never reads back as 0.
    if (plain.find('\0') != std::string_view::npos) return TextForm::unstorable;
    if (all(storableInQuotes)) return TextForm::quoted;
    // A line end after scrambling ends the field in either form, so such a text is unstorable.
    if (!all([](unsigned char p) { return !scramblesToLineEnd(p); })) return TextForm::unstorable;
    const std::string s = scramble(plain);
    // Here some character scrambles to a double quote. s is never empty at this point, because an
    // empty text already passed as quoted.
    if (!has(s, ",") && s[0] != ' ' && s[0] != '\t' && s[0] != '"') return TextForm::unquoted;
    return TextForm::unstorable;
}

std::optional<std::string> unstorableReason(std::string_view plain) {
    if (textForm(plain) != TextForm::unstorable) return std::nullopt;
    // Code 0 and line-end characters are reported first, in text order; only then is the
    // double-quote case left.
    for (char ch : plain) {
        if (ch == '\0') return "holds U+0000, which no questionnaire file can store";
        if (scramblesToLineEnd(static_cast<unsigned char>(ch)))
            return "holds the control character " + nameOf(static_cast<unsigned char>(ch)) +
                   ", which scrambles to a line end and cannot be stored";
    }
    // What is left is the character that scrambles to a double quote: the text must stand
    // unquoted, and then it cannot hold what would end or open a field there.
    return "holds " + nameOf(plainOf('"')) + ", which can only be stored in a text that has no " +
           nameOf(plainOf(',')) + " and does not start with " + nameOf(plainOf('"')) + ", " +
           nameOf(plainOf('\t')) + " or " + nameOf(plainOf(' '));
}

Result<std::string> formatQuestionnaire(const Questionnaire& q) {
    Writer w;
    // The Writer is discarded right after this, so its buffer is moved out.
    if (writeAll(w, q)) return Result<std::string>::success(std::move(w.out()));
    return Result<std::string>::failure(w.error());
}

}  // namespace quillane
