#include "tools/writer/window/codepages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <string>

#include "engine/codepage.h"

namespace writer {
namespace {

// The engine's names of the pages' scripts, for lupdate to find: the box shows them translated.
[[maybe_unused]] constexpr const char* kScripts[] = {
    QT_TRANSLATE_NOOP("CodePages", "Thai"),
    QT_TRANSLATE_NOOP("CodePages", "Japanese"),
    QT_TRANSLATE_NOOP("CodePages", "Simplified Chinese"),
    QT_TRANSLATE_NOOP("CodePages", "Korean"),
    QT_TRANSLATE_NOOP("CodePages", "Traditional Chinese"),
    QT_TRANSLATE_NOOP("CodePages", "Central European"),
    QT_TRANSLATE_NOOP("CodePages", "Cyrillic"),
    QT_TRANSLATE_NOOP("CodePages", "Western European"),
    QT_TRANSLATE_NOOP("CodePages", "Greek"),
    QT_TRANSLATE_NOOP("CodePages", "Turkish"),
    QT_TRANSLATE_NOOP("CodePages", "Hebrew"),
    QT_TRANSLATE_NOOP("CodePages", "Arabic"),
    QT_TRANSLATE_NOOP("CodePages", "Baltic"),
    QT_TRANSLATE_NOOP("CodePages", "Vietnamese"),
};

QString nameOf(const quillane::CodePage& page) {
    const std::string script(page.script);
    return QStringLiteral("%1 (%2)")
        .arg(page.number)
        .arg(QCoreApplication::translate("CodePages", script.c_str()));
}

// The engine reads a byte without a character as a character of its own, so that writing gives
// it back; on screen that character is blank or a box, and U+FFFD says more plainly what it is.
QString sampleOf(std::string_view text, int page) {
    const std::string utf8 = quillane::toUtf8(text, page);
    std::string shown;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t u = quillane::nextUtf8(utf8, pos);
        quillane::appendUtf8(shown, quillane::isByteCharacter(u) ? U'\uFFFD' : u);
    }
    return QString::fromStdString(shown);
}

std::string_view firstQuestion(const quillane::Questionnaire& file) {
    for (const std::string& text : file.qu)
        if (!text.empty()) return text;
    return {};
}

}  // namespace

void fillCodePages(QComboBox& box) {
    for (const quillane::CodePage& page : quillane::codePages())
        box.addItem(nameOf(page), page.number);
}

std::vector<CodePageSample> codePageSamples(const quillane::Questionnaire& file) {
    std::vector<CodePageSample> samples;
    for (const quillane::CodePage& page : quillane::codePages())
        samples.push_back({page.number, nameOf(page), sampleOf(file.title, page.number),
                           sampleOf(firstQuestion(file), page.number)});
    return samples;
}

}  // namespace writer
