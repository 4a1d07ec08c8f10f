// The quick PNG encoder of continuous capture frames: its files read back
// with libpng as the very pixels it was given, whatever the DIB's layout and
// however many data chunks the picture needs; other DIBs are refused.
#include "imaging/dib_helpers.h"
#include "imaging/png_codec.h"
#include "imaging/png_quick_encoder.h"
#include "imaging/png_transparency.h"
#include "tests/support/image_fixtures.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Dib {
    BITMAPINFOHEADER header{};
    std::vector<BYTE> bits;
};

// The blue, green and red of the picture's pixel (x, y), y counted from the top.
using PixelColour = std::array<BYTE, 3> (*)(int x, int y);

Dib MakeDib(int width, int height, int bpp, bool topDown, PixelColour colour)
{
    Dib dib;
    dib.header.biSize = 40;
    dib.header.biWidth = width;
    dib.header.biHeight = topDown ? -height : height;
    dib.header.biPlanes = 1;
    dib.header.biBitCount = static_cast<WORD>(bpp);
    dib.header.biCompression = BI_RGB;
    const std::size_t stride = GetDibStride(bpp, width);
    dib.bits.assign(stride * height, 0xEE);  // padding and fourth bytes stay 0xEE
    for (int y = 0; y < height; ++y) {
        BYTE* row = dib.bits.data() + (topDown ? y : height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const std::array<BYTE, 3> bgr = colour(x, y);
            std::memcpy(row + x * (bpp / 8), bgr.data(), 3);
        }
    }
    return dib;
}

std::array<BYTE, 3> Pattern(int x, int y)
{
    return {static_cast<BYTE>(x * 37 + y), static_cast<BYTE>(y * 11 + 200), static_cast<BYTE>(x ^ y)};
}

std::array<BYTE, 3> Noise(int x, int y)
{
    // A hash of the position: no run, no repeat for the compressor to find.
    std::uint32_t h =
        static_cast<std::uint32_t>(y) * 0x9e3779b1u ^ static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return {static_cast<BYTE>(h), static_cast<BYTE>(h >> 8), static_cast<BYTE>(h >> 16)};
}

// Reads the file back with libpng and compares each pixel with the picture.
void ExpectReadsBackAs(const CPngQuickEncoder& encoder, int width, int height, PixelColour colour)
{
    std::FILE* file = fmemopen(const_cast<BYTE*>(encoder.Data()), encoder.Size(), "rb");
    ASSERT_NE(file, nullptr);
    const ImageSettingsScope limits;  // pictures up to 4000 x 4000 are read
    CPngCodec codec;
    CPngTransparency transparency;
    BITMAPINFO* info = nullptr;
    BYTE header[124] = {};
    BYTE* bits = nullptr;
    ASSERT_EQ(codec.ReadPng(file, &info, header, &bits, &transparency), 1);
    std::fclose(file);
    const auto& read = *reinterpret_cast<const BITMAPINFOHEADER*>(header);
    ASSERT_EQ(read.biWidth, width);
    ASSERT_EQ(read.biHeight, height);  // bottom-up
    ASSERT_EQ(read.biBitCount, 24);
    const std::size_t stride = GetDibStride(24, width);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            wrong += std::memcmp(bits + (height - 1 - y) * stride + x * 3, colour(x, y).data(), 3) != 0;
    EXPECT_EQ(wrong, 0);
    std::free(info);
    std::free(bits);
}

// The file's chunk types, in order, as far as their lengths lead.
std::string ChunkTypes(const CPngQuickEncoder& encoder)
{
    std::string types;
    for (std::size_t at = 8; at + 12 <= encoder.Size();) {
        const BYTE* p = encoder.Data() + at;
        const std::size_t length = (std::size_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        types += std::string(reinterpret_cast<const char*>(p + 4), 4) + " ";
        at += 12 + length;
    }
    return types;
}

}  // namespace

TEST(PngQuickEncoderTest, EveryLayoutReadsBackAsThePicture)
{
    struct Case {
        int width, height, bpp;
        bool topDown;
    };
    // 5 pixels of 24 bits leave padding at each row's end.
    for (const Case c :
        {Case{5, 3, 24, false}, Case{5, 3, 32, false}, Case{7, 4, 32, true}, Case{1, 1, 24, true}}) {
        SCOPED_TRACE(testing::Message()
            << c.width << "x" << c.height << " " << c.bpp << (c.topDown ? " top-down" : ""));
        const Dib dib = MakeDib(c.width, c.height, c.bpp, c.topDown, Pattern);
        CPngQuickEncoder encoder;
        ASSERT_TRUE(encoder.Encode(dib.bits.data(), dib.header));
        ExpectReadsBackAs(encoder, c.width, c.height, Pattern);
    }
}

TEST(PngQuickEncoderTest, APreparedEncoderTakesLargePicturesAndSmallerOnesAfterThem)
{
    // Noise does not compress: the data outgrows what the rows take.
    const Dib noisy = MakeDib(1200, 700, 32, false, Noise);
    const Dib small = MakeDib(5, 3, 24, false, Pattern);
    CPngQuickEncoder encoder;
    ASSERT_TRUE(encoder.Prepare(noisy.header));
    EXPECT_EQ(encoder.Size(), 0u);
    ASSERT_TRUE(encoder.Encode(noisy.bits.data(), noisy.header));
    EXPECT_EQ(ChunkTypes(encoder), "IHDR IDAT IEND ");
    ExpectReadsBackAs(encoder, 1200, 700, Noise);
    // The blocks of the large picture serve a smaller one.
    ASSERT_TRUE(encoder.Encode(small.bits.data(), small.header));
    ExpectReadsBackAs(encoder, 5, 3, Pattern);
}

TEST(PngQuickEncoderTest, OtherDibsAreRefusedAsUnsupported)
{
    Dib dib = MakeDib(4, 2, 32, false, Pattern);
    CPngQuickEncoder encoder;
    ASSERT_TRUE(encoder.Encode(dib.bits.data(), dib.header));
    const auto refused = [&](BITMAPINFOHEADER header, const BYTE* bits) {
        const bool encoded = encoder.Encode(bits, header);
        return !encoded && !encoder.RanOutOfMemory() && encoder.Size() == 0;
    };
    BITMAPINFOHEADER eightBits = dib.header;
    eightBits.biBitCount = 8;
    BITMAPINFOHEADER bitfields = dib.header;
    bitfields.biCompression = BI_BITFIELDS;
    BITMAPINFOHEADER noWidth = dib.header;
    noWidth.biWidth = 0;
    BITMAPINFOHEADER noHeight = dib.header;
    noHeight.biHeight = 0;
    EXPECT_TRUE(refused(eightBits, dib.bits.data()));
    EXPECT_TRUE(refused(bitfields, dib.bits.data()));
    EXPECT_TRUE(refused(noWidth, dib.bits.data()));
    EXPECT_TRUE(refused(noHeight, dib.bits.data()));
    EXPECT_TRUE(refused(dib.header, nullptr));
    EXPECT_FALSE(encoder.Prepare(eightBits));
    EXPECT_FALSE(encoder.RanOutOfMemory());
}
