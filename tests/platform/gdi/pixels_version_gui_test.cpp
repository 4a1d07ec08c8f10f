// The pixels version of DCs and bitmaps: it moves with every write, stays
// with reads, and is not told for memory handed out to the caller.
#include "platform/gdi/gdi.h"
#include "platform/gdi/pixels_version.h"

#include <gtest/gtest.h>

namespace {

TEST(PixelsVersion, MovesWithWritesAndStaysWithReads)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 8, 8));
    dc.SelectObject(&bitmap);
    const std::int64_t start = DcPixelsVersion(dc.GetSafeHdc());
    ASSERT_NE(start, 0);
    EXPECT_EQ(BitmapPixelsVersion(static_cast<HBITMAP>(bitmap.GetSafeHandle())), start);

    CDC reader;
    ASSERT_TRUE(reader.CreateCompatibleDC(nullptr));
    CBitmap copy;
    ASSERT_TRUE(copy.CreateCompatibleBitmap(&reader, 8, 8));
    reader.SelectObject(&copy);
    dc.GetPixel(2, 2);
    reader.BitBlt(0, 0, 8, 8, &dc, 0, 0, SRCCOPY);
    EXPECT_EQ(DcPixelsVersion(dc.GetSafeHdc()), start) << "read only";

    dc.SetPixel(2, 2, RGB(1, 2, 3));
    const std::int64_t afterPixel = DcPixelsVersion(dc.GetSafeHdc());
    EXPECT_NE(afterPixel, start);
    dc.FillSolidRect(0, 0, 3, 3, RGB(9, 9, 9));
    EXPECT_NE(DcPixelsVersion(dc.GetSafeHdc()), afterPixel);
}

TEST(PixelsVersion, NotToldWithoutPixelsOrForHandedOutMemory)
{
    EXPECT_EQ(DcPixelsVersion(nullptr), 0);
    EXPECT_EQ(BitmapPixelsVersion(nullptr), 0);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = -4;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    ASSERT_NE(bits, nullptr);
    // Written through the pointer, behind the layer's back: no version can tell.
    EXPECT_EQ(BitmapPixelsVersion(section), 0);
    DeleteObject(section);
}

}  // namespace
