// Writing a Windows icon file with several sizes in it.
//
// Qt's ico plugin writes one image per file, and Windows wants one .ico holding every
// size, so the container is written here. Images up to 48 pixels are stored as classic
// bitmaps (a 16-colour image as 4 bits per pixel, others as 32-bit with alpha), larger
// ones as PNG, which Windows accepts for the 256-pixel entry.
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>

#include "assets/artwork.h"

namespace artwork {
namespace {

int rowBytes(int width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

bool isSixteenColour(const QImage &image) {
    return image.format() == QImage::Format_Indexed8 && image.colorCount() <= 16;
}

// The AND mask: one bit a pixel, set where the pixel is transparent; rows bottom up.
void writeMask(QDataStream &out, const QImage &argb) {
    const int stride = rowBytes(argb.width(), 1);
    for (int y = argb.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) < 128) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), stride);
    }
}

void writePixels(QDataStream &out, const QImage &image, int bits) {
    const int stride = rowBytes(image.width(), bits);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            if (bits == 4) {
                const int index = image.pixelIndex(x, y);
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
            } else {
                const QRgb c = image.pixel(x, y);
                row[x * 4] = char(qBlue(c));
                row[x * 4 + 1] = char(qGreen(c));
                row[x * 4 + 2] = char(qRed(c));
                row[x * 4 + 3] = char(qAlpha(c));
            }
        }
        out.writeRawData(row.constData(), stride);
    }
}

QByteArray bitmapEntry(const QImage &image) {
    const bool sixteen = isSixteenColour(image);
    const int bits = sixteen ? 4 : 32;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 pixelBytes = quint32(rowBytes(image.width(), bits) * image.height());
    const quint32 maskBytes = quint32(rowBytes(image.width(), 1) * image.height());
    out << quint32(40) << qint32(image.width()) << qint32(image.height() * 2) << quint16(1)
        << quint16(bits) << quint32(0) << quint32(pixelBytes + maskBytes) << qint32(0) << qint32(0)
        << quint32(sixteen ? 16 : 0) << quint32(0);
    if (sixteen) {
        for (int i = 0; i < 16; ++i) {
            const QRgb c = i < image.colorCount() ? image.color(i) : 0;
            out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
        }
    }
    writePixels(out, sixteen ? image : argb, bits);
    writeMask(out, argb);
    return data;
}

QByteArray pngEntry(const QImage &image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return data;
}

}  // namespace

bool writeIco(const QString &path, const QList<QImage> &images) {
    QList<QByteArray> entries;
    for (const QImage &image : images) {
        if (image.width() != image.height() || image.width() < 1 || image.width() > 256)
            return false;
        entries.append(image.width() > 48 ? pngEntry(image) : bitmapEntry(image));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int side = images[i].width();
        const bool sixteen = isSixteenColour(images[i]);
        out << quint8(side == 256 ? 0 : side) << quint8(side == 256 ? 0 : side)
            << quint8(sixteen ? 16 : 0) << quint8(0) << quint16(1) << quint16(sixteen ? 4 : 32)
            << quint32(entries[i].size()) << offset;
        offset += quint32(entries[i].size());
    }
    for (const QByteArray &entry : entries) out.writeRawData(entry.constData(), int(entry.size()));
    return out.status() == QDataStream::Ok && file.flush();
}

}  // namespace artwork
