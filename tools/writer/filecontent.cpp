/*
 * Reads a file once into FileContent. readFileContent checks the code page asked for, reads the
 * bytes through the engine path, and lets snr decide whether they are a source or a questionnaire
 * file. A source goes through snr's reader, which keeps the texts typed into number fields and
 * takes the code page the source names. A questionnaire file is parsed by the engine and tagged
 * with the page asked for, or with the system's page for 0. Each failure becomes a sentence that
 * names the file.
 */
#include "tools/writer/filecontent.h"

#include <QCoreApplication>

#include "engine/codepage.h"
#include "engine/filebytes.h"
#include "engine/reader.h"
#include "engine/systempage.h"
#include "tools/snr/draft.h"
#include "tools/writer/writefile.h"
#include "volumes/enginepath.h"

namespace writer {

namespace {

using Content = quillane::Result<FileContent, QString>;

Content readSourceFile(const QString& path, const std::string& bytes) {
    const std::string name = quillane::enginePath(path).filename().string();
    auto read = snr::readSourceKeepingTypedTexts(bytes, name);
    if (!read.ok())
        return Content::failure(
            QCoreApplication::translate("Files", "%1 is a source snr cannot read:\n%2")
                .arg(path, QString::fromStdString(read.error)));
    return Content::success({std::move(read.value->source.questionnaire),
                             read.value->source.codePage, snr::Kind::source,
                             std::move(read.value->typed)});
}

Content readQuestionnaireFile(const QString& path, const std::string& bytes, int codePage) {
    quillane::LoadResult loaded = quillane::parseQuestionnaire(bytes);
    if (!loaded.ok())
        return Content::failure(
            QCoreApplication::translate("Files", "%1 cannot be opened: %2")
                .arg(path, QString::fromStdString(quillane::loadFailureSentence(loaded.error))));
    // A questionnaire file has no typed texts to keep, so that list stays empty.
    return Content::success({std::move(*loaded.value), codePage, snr::Kind::questionnaire, {}});
}

}  // namespace

Content readFileContent(const QString& path, int codePage) {
    // 0 passes this check because it means the system's page, which is resolved only for
    // questionnaire files.
    if (codePage != 0 && !quillane::isCodePage(codePage))
        return Content::failure(
            QCoreApplication::translate("Files", "%1 was not opened: %2 is not a code page (%3)")
                .arg(path)
                .arg(codePage)
                .arg(QString::fromStdString(quillane::codePageList())));
    const auto bytes = quillane::readFileBytes(quillane::enginePath(path));
    if (!bytes.ok()) return Content::failure(about(path, bytes.error.reason));
    return snr::kindOf(*bytes.value, quillane::enginePath(path).string()) == snr::Kind::source
               ? readSourceFile(path, *bytes.value)
               : readQuestionnaireFile(path, *bytes.value, quillane::codePageOrSystem(codePage));
}

}  // namespace writer
