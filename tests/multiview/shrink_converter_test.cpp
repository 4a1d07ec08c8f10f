// The smooth route of one file's shrink writes exactly what drawing the
// loaded picture and stretching it with the halftone mode gives: a JPEG
// decoded straight into surface rows must not change a byte of any output.
#include "multiview/shrink_converter.h"

#include "imaging/bmp_file.h"
#include "imaging/jpeg_file.h"
#include "imaging/load_bitmap_for_dlg.h"
#include "imaging/png_codec.h"
#include "imaging/png_transparency.h"
#include "platform/gdi/gdi.h"
#include "tests/support/image_codec_fixtures.h"
#include "tests/support/image_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <jpeglib.h>

namespace {

constexpr int kPhotoWidth = 203;  // odd sizes: padded rows and partial chroma blocks
constexpr int kPhotoHeight = 151;
constexpr SIZE kShrunkSize{61, 45};

QByteArray WrittenBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The output as the display route makes it: the 24-bit DIB drawn on a
// bitmap of its own, stretched with the halftone mode, saved by the format's
// writer.
bool WriteByDisplayRoute(const QString& input, const QString& output, ImageFileType format, int quality)
{
    CLoadBitmap_for_Dlg holder;
    holder.path.SetPath(input);
    if (LoadJpegFile(&holder, nullptr, 0) != kJpegDecoded || !holder.CreateBitmap(nullptr))
        return false;
    HDC dc = CreateCompatibleDC(holder.memDC);
    HBITMAP bitmap = CreateCompatibleBitmap(holder.memDC, kShrunkSize.cx, kShrunkSize.cy);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SetStretchBltMode(dc, HALFTONE);
    SelectObject(holder.memDC, holder.ddb);
    StretchBlt(
        dc, 0, 0, kShrunkSize.cx, kShrunkSize.cy, holder.memDC, 0, 0, kPhotoWidth, kPhotoHeight, SRCCOPY);
    DibSaveSource source;
    source.memDC = dc;
    source.ddb = bitmap;
    source.info = holder.info;
    source.fileHeader = &holder.fileHeader;
    source.infoHeader = &holder.infoHeader;
    source.bits = holder.bits;
    BYTE code = 1;
    CPngTransparency transparency;
    const bool written = format == ImageFileType::Png
        ? SavePngFile(output, source, 2, &transparency, &code) == 1
        : SaveJpegOrOtherFile(output, source, &code, quality) == 1;
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return written;
}

TEST(ShrinkConverter, SmoothJpegOutputsAreByteForByteThoseOfTheDisplayRoute)
{
    ImageSettingsScope settings;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString input = dir.filePath("photo.jpg");
    ASSERT_TRUE(WriteBytes(input, MakeJpeg(kPhotoWidth, kPhotoHeight, 3, JCS_RGB, [](int x, int y, int c) {
        return (x * 7 + y * 3 + c * 60 + ((x * 131 + y * 71) % 23)) & 255;
    })));
    for (ImageFileType format : {ImageFileType::Jpeg, ImageFileType::Png, ImageFileType::Bmp}) {
        SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(format));
        ShrinkChoices c;
        c.ratioMode = 0;
        c.width = kShrunkSize.cx;
        c.height = kShrunkSize.cy;
        c.format = format;
        c.quality = 85;
        c.interpolation = 1;
        const QString ext = ShrinkExtension(format);
        const QString output = dir.filePath("out." + ext);
        const QString expected = dir.filePath("expected." + ext);
        const auto plenty = [](const QString&, DWORD* mb) {
            *mb = 100000;
            return true;
        };
        ASSERT_EQ(ShrinkOneFile(input, output, dir.path(), c, plenty), ShrinkFileResult::Written);
        ASSERT_TRUE(WriteByDisplayRoute(input, expected, format, c.quality));
        const QByteArray written = WrittenBytes(output);
        EXPECT_FALSE(written.isEmpty());
        EXPECT_TRUE(written == WrittenBytes(expected));
    }
}

}  // namespace
