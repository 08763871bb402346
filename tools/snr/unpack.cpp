/*
 * Turns a questionnaire into source text by way of its draft.
 */
#include "tools/snr/unpack.h"

#include "tools/snr/draft.h"

namespace snr {

std::string writeSource(const quillane::Questionnaire& q, int codePage) {
    return toSource(fromQuestionnaire(q, codePage), SourceAuthor::unpack);
}

}  // namespace snr
