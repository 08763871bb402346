#pragma once

#include <QString>
#include <QtGlobal>

#include "engine/result.h"

class QImage;

namespace quillane {

// Writes image to path as a PNG and gives the bytes written; the error names the path and says
// why, in the system's words where it gave them ("...: cannot write the picture (Permission
// denied)"). No half a picture is left behind.
Result<qint64, QString> savePicture(const QImage& image, const QString& path);

}  // namespace quillane
