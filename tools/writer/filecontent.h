#pragma once

#include <QString>

#include "engine/questionnaire.h"
#include "engine/result.h"
#include "tools/snr/inputs.h"
#include "tools/snr/typedtexts.h"

namespace writer {

// What a file holds, read once: a questionnaire file's questionnaire with its texts in the page
// asked for (0: the system's), or a source's, read by snr's reader in the page it names, with
// the texts its number fields kept as typed (reading as 0). Opening a file makes a draft of it;
// the PDF of a file prints it as it stands.
struct FileContent {
    quillane::Questionnaire questionnaire;
    int codePage = quillane::kDefaultCodePage;
    snr::Kind kind = snr::Kind::questionnaire;
    snr::TypedTexts typed;
};

// A failure says why in a sentence that names the file: it cannot be read, the page is no code
// page, the questionnaire file does not load, or the source has errors (snr's, one per line).
quillane::Result<FileContent, QString> readFileContent(const QString& path, int codePage);

}  // namespace writer
