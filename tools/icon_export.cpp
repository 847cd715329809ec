// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every copy of the program's picture that the build installs or embeds, all from the
// one pixel-art source: PNGs for the desktop's icon theme, scaled by whole factors so that they
// stay crisp, and the 32 x 32, 16-colour .ico that the Windows executable carries.
//
//   icon_export OUTPUT_DIRECTORY
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <cstdio>

#include "merabor.xpm"

namespace {

constexpr int kSide = 32;
constexpr int kPaletteSize = 16;

void PutLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An icon file with one 32 x 32 image in 4 bits per pixel: a colour bitmap and a transparency
// mask, both stored bottom row first.
bool WriteSixteenColourIcon(const QImage& picture, const QString& path) {
    QList<QRgb> palette;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) != 0 && !palette.contains(pixel)) palette.append(pixel);
        }
    }
    if (palette.size() > kPaletteSize) {
        std::fprintf(stderr, "the picture has %d colours; an icon takes 16\n",
                     static_cast<int>(palette.size()));
        return false;
    }
    while (palette.size() < kPaletteSize) palette.append(qRgb(0, 0, 0));

    const quint32 colourBytes = kSide * kSide / 2;
    const quint32 maskBytes = kSide * kSide / 8;
    const quint32 imageBytes = 40 + 4 * kPaletteSize + colourBytes + maskBytes;

    QByteArray ico;
    PutLittleEndian(ico, 0, 2);  // reserved
    PutLittleEndian(ico, 1, 2);  // an icon
    PutLittleEndian(ico, 1, 2);  // one image
    PutLittleEndian(ico, kSide, 1);
    PutLittleEndian(ico, kSide, 1);
    PutLittleEndian(ico, kPaletteSize, 1);
    PutLittleEndian(ico, 0, 1);
    PutLittleEndian(ico, 1, 2);  // planes
    PutLittleEndian(ico, 4, 2);  // bits per pixel
    PutLittleEndian(ico, imageBytes, 4);
    PutLittleEndian(ico, 6 + 16, 4);  // the image follows this header

    PutLittleEndian(ico, 40, 4);  // bitmap info header
    PutLittleEndian(ico, kSide, 4);
    PutLittleEndian(ico, 2 * kSide, 4);  // colour bitmap and mask together
    PutLittleEndian(ico, 1, 2);
    PutLittleEndian(ico, 4, 2);
    PutLittleEndian(ico, 0, 4);  // uncompressed
    PutLittleEndian(ico, colourBytes + maskBytes, 4);
    PutLittleEndian(ico, 0, 4);
    PutLittleEndian(ico, 0, 4);
    PutLittleEndian(ico, kPaletteSize, 4);
    PutLittleEndian(ico, 0, 4);
    for (const QRgb colour : palette) {
        ico.append(static_cast<char>(qBlue(colour)));
        ico.append(static_cast<char>(qGreen(colour)));
        ico.append(static_cast<char>(qRed(colour)));
        ico.append('\0');
    }
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; x += 2) {
            auto indexOf = [&](int column) {
                const QRgb pixel = picture.pixel(column, y);
                return qAlpha(pixel) == 0 ? 0 : static_cast<int>(palette.indexOf(pixel));
            };
            ico.append(static_cast<char>((indexOf(x) << 4) | indexOf(x + 1)));
        }
    }
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; x += 8) {
            int bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (qAlpha(picture.pixel(x + bit, y)) == 0) bits |= 0x80 >> bit;
            }
            ico.append(static_cast<char>(bits));
        }
    }

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_export OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(".")) return 1;

    const QImage picture = QImage(merabor_xpm).convertToFormat(QImage::Format_ARGB32);
    if (picture.size() != QSize(kSide, kSide)) {
        std::fprintf(stderr, "the picture is not 32 x 32\n");
        return 1;
    }
    for (const int factor : {1, 2, 4, 8}) {
        const int side = kSide * factor;
        const QImage scaled =
            picture.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation);
        if (!scaled.save(output.filePath(QString("merabor-%1.png").arg(side)), "PNG")) return 1;
    }
    return WriteSixteenColourIcon(picture, output.filePath("merabor.ico")) ? 0 : 1;
}
