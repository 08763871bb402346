#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <variant>

#include "engine/result.h"

namespace writer {

// Writes bytes to the file at path, replacing it only once they are all written and synced to
// disk; a failure leaves the file as it was and says why in a sentence that names it. Save,
// Export and the PDF all write through it.
quillane::Result<std::monostate, QString> writeFile(const QString& path, std::string_view bytes);

// "PATH " and the reason, which starts in lower case ("cannot be opened: ..."): how the writer
// tells what went wrong with a file.
QString about(const QString& path, const std::string& reason);

}  // namespace writer
