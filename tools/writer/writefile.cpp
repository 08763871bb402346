/*
 * Writes bytes through snr's writeOutput, giving it the path as the engine opens it and wording
 * any failure around the path as the user gave it.
 */
#include "tools/writer/writefile.h"

#include <sstream>

#include "tools/snr/outputs.h"
#include "volumes/enginepath.h"

namespace writer {

QString about(const QString& path, const std::string& reason) {
    return path + QStringLiteral(" ") + QString::fromStdString(reason);
}

quillane::Result<std::monostate, QString> writeFile(const QString& path, std::string_view bytes) {
    using Outcome = quillane::Result<std::monostate, QString>;
    std::string target = quillane::enginePath(path).string();
    // writeOutput takes "-" for standard output; here it is a file of that name.
    if (target == "-") target = "./-";
    std::ostringstream unused;
    const auto written = snr::writeOutput(target, bytes, "", unused);
    // The message names the path as the user gave it, not the converted target.
    if (!written.ok()) return Outcome::failure(about(path, written.error));
    return Outcome::success({});
}

}  // namespace writer
