#include "forms/thaibreaks.h"

#include <algorithm>

#ifdef _WIN32
#include <usp10.h>
#include <windows.h>

#include <vector>
#endif

namespace quillane {

namespace {

bool holdsThai(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F; });
}

}  // namespace

QList<int> wordBreaks(const QString& text) {
    QList<int> breaks;
    if (!holdsThai(text)) return breaks;
#ifdef _WIN32
    const auto chars = reinterpret_cast<const WCHAR*>(text.utf16());
    const int size = int(text.size());
    // At most one run of a script for each character and the one that ends the list; Uniscribe
    // asks for room for one more than it is told it may fill.
    std::vector<SCRIPT_ITEM> items(size_t(size) + 2);
    int count = 0;
    if (FAILED(ScriptItemize(chars, size, size + 1, nullptr, nullptr, items.data(), &count)))
        return breaks;
    std::vector<SCRIPT_LOGATTR> attributes;
    for (int i = 0; i < count; ++i) {
        const int start = items[size_t(i)].iCharPos;
        const int length = items[size_t(i) + 1].iCharPos - start;
        attributes.assign(size_t(length), SCRIPT_LOGATTR{});
        if (FAILED(ScriptBreak(chars + start, length, &items[size_t(i)].a, attributes.data())))
            continue;
        for (int k = 0; k < length; ++k)
            if (attributes[size_t(k)].fSoftBreak && start + k > 0) breaks.append(start + k);
    }
#endif
    return breaks;
}

QString withBreakMarks(QString text, const QList<int>& breaks) {
    for (auto at = breaks.crbegin(); at != breaks.crend(); ++at) text.insert(*at, QChar(0x200B));
    return text;
}

QString withWordBreaks(const QString& text) {
    return withBreakMarks(text, wordBreaks(text));
}

}  // namespace quillane
