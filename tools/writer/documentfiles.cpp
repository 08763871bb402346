// The document's files: Open, Save and Export. Every read goes through the file's one reading
// (filecontent.h, over the engine's one door to the disk) and every write through the atomic
// replace (writefile.h), so a failure leaves the file, and the document, as they were.
#include <filesystem>

#include "engine/filebytes.h"
#include "engine/reader.h"
#include "tools/snr/inputs.h"
#include "tools/writer/document.h"
#include "tools/writer/filecontent.h"
#include "tools/writer/writefile.h"
#include "volumes/enginepath.h"

namespace writer {

namespace {

namespace fs = std::filesystem;
using Outcome = quillane::Result<std::monostate, QString>;

// What the file at path holds, when it is there and holds a source or a questionnaire file.
std::optional<snr::Kind> heldAt(const fs::path& path) {
    const auto bytes = quillane::readFileBytes(path);
    if (!bytes.ok()) return std::nullopt;
    return snr::contentKind(*bytes.value);
}

}  // namespace

std::optional<quillane::Questionnaire> questionnaireAt(const QString& path) {
    const auto bytes = quillane::readFileBytes(quillane::enginePath(path));
    if (!bytes.ok() ||
        snr::kindOf(*bytes.value, quillane::enginePath(path).string()) == snr::Kind::source)
        return std::nullopt;
    return quillane::parseQuestionnaire(*bytes.value).value;
}

void Document::newDraft() {
    fileKind_.reset();
    replaceDraft(snr::emptyDraft(), QString());
}

Outcome Document::open(const QString& path, int codePage) {
    auto read = readFileContent(path, codePage);
    if (!read.ok()) return Outcome::failure(read.error);
    fileKind_ = read.value->kind;
    snr::Draft draft = snr::fromQuestionnaire(read.value->questionnaire, read.value->codePage);
    snr::putTypedTexts(read.value->typed, draft);
    replaceDraft(std::move(draft), path);
    return Outcome::success({});
}

Outcome Document::save(const QString& path) {
    if (heldAt(quillane::enginePath(path)) == snr::Kind::questionnaire)
        return Outcome::failure(
            tr("%1 is a questionnaire file and was left as it is: save the source under a name of "
               "its own (.toml), and Export to write questionnaire files")
                .arg(path));
    const Outcome written = writeFile(path, toSource(draft_));
    if (!written.ok()) return written;
    path_ = path;
    fileKind_ = snr::Kind::source;
    undo_.setClean();
    emit fileStateChanged();
    return written;
}

Outcome Document::exportTo(const QString& path) const {
    const auto bytes = packed();
    if (!bytes.ok())
        return Outcome::failure(
            tr("%1 was not written: snr finds errors that stop a questionnaire file:\n%2")
                .arg(path, bytes.error));
    if (heldAt(quillane::enginePath(path)) == snr::Kind::source)
        return Outcome::failure(
            tr("%1 is a source and was left as it is: export to a questionnaire file (.snr)")
                .arg(path));
    return writeFile(path, *bytes.value);
}

}  // namespace writer
