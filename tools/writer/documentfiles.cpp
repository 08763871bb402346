// The document's files: Open, Save and Export. Every read goes through the engine's one door to
// the disk (readFileBytes) and every write through snr's atomic replace (writeOutput), so a
// failure leaves the file, and the document, as they were.
#include <QFile>
#include <filesystem>
#include <sstream>

#include "engine/filebytes.h"
#include "engine/reader.h"
#include "engine/systempage.h"
#include "tools/snr/inputs.h"
#include "tools/snr/outputs.h"
#include "tools/writer/document.h"

namespace writer {

namespace {

namespace fs = std::filesystem;
using Outcome = quillane::Result<std::monostate, QString>;
using Read = quillane::Result<snr::Draft, QString>;

fs::path fsPath(const QString& path) {
#ifdef _WIN32
    return fs::path(path.toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

// "PATH " and the reason, which starts in lower case ("cannot be opened: ...").
QString about(const QString& path, const std::string& reason) {
    return path + QStringLiteral(" ") + QString::fromStdString(reason);
}

// What the file at path holds, when it is there and holds a source or a questionnaire file.
std::optional<snr::Kind> heldAt(const fs::path& path) {
    const auto bytes = quillane::readFileBytes(path);
    if (!bytes.ok()) return std::nullopt;
    return snr::contentKind(*bytes.value);
}

}  // namespace

Outcome writeFile(const QString& path, std::string_view bytes) {
    std::string target = fsPath(path).string();
    // writeOutput takes "-" for standard output; here it is a file of that name.
    if (target == "-") target = "./-";
    std::ostringstream unused;
    const auto written = snr::writeOutput(target, bytes, "", unused);
    if (!written.ok()) return Outcome::failure(about(path, written.error));
    return Outcome::success({});
}

namespace {

Read readSourceFile(const QString& path, const std::string& bytes) {
    const std::string name = fsPath(path).filename().string();
    auto draft = snr::fromSource(bytes, name);
    if (!draft.ok())
        return Read::failure(path + QStringLiteral(" is a source snr cannot read:\n") +
                             QString::fromStdString(draft.error));
    return Read::success(std::move(*draft.value));
}

Read readQuestionnaireFile(const QString& path, const std::string& bytes, int codePage) {
    const quillane::LoadResult loaded = quillane::parseQuestionnaire(bytes);
    if (!loaded.ok())
        return Read::failure(
            about(path, "cannot be opened: " + quillane::loadFailureSentence(loaded.error)));
    return Read::success(snr::fromQuestionnaire(*loaded.value, codePage));
}

// A file read: its draft, and what the file holds.
struct Opened {
    snr::Draft draft;
    snr::Kind kind;
};
using ReadFile = quillane::Result<Opened, QString>;

// The draft of a source or a questionnaire file, its texts read in `codePage` (0: the
// system's) when it is a questionnaire file.
ReadFile readDraft(const QString& path, int codePage) {
    if (codePage != 0 && !quillane::isCodePage(codePage))
        return ReadFile::failure(path +
                                 QStringLiteral(" was not opened: %1 is not a code page (%2)")
                                     .arg(codePage)
                                     .arg(QString::fromStdString(quillane::codePageList())));
    const auto bytes = quillane::readFileBytes(fsPath(path));
    if (!bytes.ok()) return ReadFile::failure(about(path, bytes.error.reason));
    const snr::Kind kind = snr::kindOf(*bytes.value, fsPath(path).string());
    Read read =
        kind == snr::Kind::source
            ? readSourceFile(path, *bytes.value)
            : readQuestionnaireFile(path, *bytes.value, quillane::codePageOrSystem(codePage));
    if (!read.ok()) return ReadFile::failure(read.error);
    return ReadFile::success({std::move(*read.value), kind});
}

}  // namespace

std::optional<quillane::Questionnaire> questionnaireAt(const QString& path) {
    const auto bytes = quillane::readFileBytes(fsPath(path));
    if (!bytes.ok() || snr::kindOf(*bytes.value, fsPath(path).string()) == snr::Kind::source)
        return std::nullopt;
    return quillane::parseQuestionnaire(*bytes.value).value;
}

void Document::newDraft() {
    fileKind_.reset();
    replaceDraft(snr::emptyDraft(), QString());
}

Outcome Document::open(const QString& path, int codePage) {
    auto read = readDraft(path, codePage);
    if (!read.ok()) return Outcome::failure(read.error);
    fileKind_ = read.value->kind;
    replaceDraft(std::move(read.value->draft), path);
    return Outcome::success({});
}

Outcome Document::save(const QString& path) {
    if (heldAt(fsPath(path)) == snr::Kind::questionnaire)
        return Outcome::failure(
            path + QStringLiteral(" is a questionnaire file and was left as it is: save the "
                                  "source under a name of its own (.toml), and Export to "
                                  "write questionnaire files"));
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
        return Outcome::failure(path +
                                QStringLiteral(" was not written: snr finds errors "
                                               "that stop a questionnaire file:\n") +
                                bytes.error);
    if (heldAt(fsPath(path)) == snr::Kind::source)
        return Outcome::failure(path + QStringLiteral(" is a source and was left as it is: "
                                                      "export to a questionnaire file (.snr)"));
    return writeFile(path, *bytes.value);
}

}  // namespace writer
