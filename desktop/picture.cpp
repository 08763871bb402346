/*
 * Saves an image as a PNG through a QFile, so that a failure can carry the file's own error text.
 * A file that was only partly written is removed.
 */
#include "desktop/picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

namespace quillane {

Result<qint64, QString> savePicture(const QImage& image, const QString& path) {
    using Outcome = Result<qint64, QString>;
    QFile file(path);
    const auto failure = [&] {
        // The system's reason is added only when QFile recorded an error. A failed encode with no
        // file error gives the bare message.
        const QString why = file.error() == QFileDevice::NoError
                                ? QString()
                                : QStringLiteral(" (") + file.errorString() + u')';
        return Outcome::failure(
            QCoreApplication::translate("Picture", "%1: cannot write the picture%2")
                .arg(path, why));
    };
    if (!file.open(QIODevice::WriteOnly)) return failure();
    if (!image.save(&file, "PNG") || !file.flush()) {
        // The message is built before the removal, so it reports the write's error rather than the
        // removal's.
        const Outcome failed = failure();
        file.remove();  // no half a picture
        return failed;
    }
    return Outcome::success(file.size());
}

}  // namespace quillane
