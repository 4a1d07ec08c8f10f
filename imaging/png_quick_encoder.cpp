// Measured on 1920 x 1080 pictures (a screenshot of a web page, a photo and
// a photo-like picture with grain), the best of 5 encodes on one core:
// libpng at zlib level 1 with the Up filter took 28, 85 and 84 ms for files
// of 426, 1924 and 2374 KB; this encoder takes 22, 37 and 28 ms for 410,
// 1711 and 2094 KB. zlib's faster strategies save a quarter of the time at
// best and make the files half as large again or more (run-length: 971,
// 1802 and 3615 KB); libdeflate's level 2 makes files 5-8 % smaller and
// takes half as long again on photos; no filter doubles the photos' files.
#include "imaging/png_quick_encoder.h"

#include "imaging/dib_helpers.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr int kDeflateLevel = 1;
constexpr BYTE kFilterUp = 2;
constexpr BYTE kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderChunkBytes = 13;
// A chunk's data, and a picture's sides, are at most 2^31 - 1 bytes long.
constexpr std::size_t kMaxChunkBytes = 0x7fffffff;
// Length and type before each chunk's data, its checksum after it.
constexpr std::size_t kChunkHead = 8;
constexpr std::size_t kChunkFrame = 12;
// Where the compressed rows begin: the signature, the header chunk and the
// head of the one data chunk come first.
constexpr std::size_t kDataOffset = sizeof kSignature + kChunkFrame + kHeaderChunkBytes + kChunkHead;

BYTE* PutBigEndian(BYTE* at, std::uint32_t value)
{
    at[0] = static_cast<BYTE>(value >> 24);
    at[1] = static_cast<BYTE>(value >> 16);
    at[2] = static_cast<BYTE>(value >> 8);
    at[3] = static_cast<BYTE>(value);
    return at + 4;
}

// Writes the head and checksum of a chunk whose data (size bytes) is
// already at at + 8; returns the end of the chunk.
BYTE* CloseChunk(BYTE* at, const char type[4], std::size_t size)
{
    PutBigEndian(at, static_cast<std::uint32_t>(size));
    std::memcpy(at + 4, type, 4);
    // The checksum covers the type and the data.
    const std::uint32_t crc = libdeflate_crc32(0, at + 4, size + 4);
    return PutBigEndian(at + kChunkHead + size, crc);
}

}  // namespace

CPngQuickEncoder::~CPngQuickEncoder()
{
    libdeflate_free_compressor(m_compressor);
}

bool CPngQuickEncoder::Block::Reserve(std::size_t bytes)
{
    if (bytes <= capacity)
        return true;
    data.reset(static_cast<BYTE*>(std::malloc(bytes)));
    capacity = data ? bytes : 0;
    return data != nullptr;
}

bool CPngQuickEncoder::Fail(bool outOfMemory)
{
    m_fileSize = 0;
    m_outOfMemory = outOfMemory;
    return false;
}

bool CPngQuickEncoder::LayoutOf(const BITMAPINFOHEADER& header, Layout* layout)
{
    const int bpp = header.biBitCount;
    const long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    if ((bpp != 24 && bpp != 32) || header.biCompression != BI_RGB || header.biWidth <= 0 || height == 0 ||
        static_cast<std::size_t>(height) > kMaxChunkBytes)
        return false;
    layout->width = static_cast<std::uint32_t>(header.biWidth);
    layout->height = static_cast<std::uint32_t>(height);
    layout->rgbRowBytes = std::size_t{layout->width} * 3;
    // The compressed rows must fit one chunk: far beyond any screen.
    if (layout->rgbRowBytes + 1 > kMaxChunkBytes / layout->height)
        return false;
    layout->filteredBytes = (layout->rgbRowBytes + 1) * layout->height;
    return true;
}

bool CPngQuickEncoder::ReserveFor(const Layout& layout)
{
    if (m_compressor == nullptr)
        m_compressor = libdeflate_alloc_compressor(kDeflateLevel);
    if (m_compressor == nullptr)
        return false;
    const std::size_t bound = libdeflate_zlib_compress_bound(m_compressor, layout.filteredBytes);
    return m_rows.Reserve(layout.filteredBytes) && m_rowPair.Reserve(2 * layout.rgbRowBytes) &&
        m_file.Reserve(kDataOffset + bound + 4 + kChunkFrame);
}

bool CPngQuickEncoder::Prepare(const BITMAPINFOHEADER& header)
{
    Layout layout;
    if (!LayoutOf(header, &layout))
        return Fail(false);
    if (!ReserveFor(layout))
        return Fail(true);
    // Written once now, the pages stay the encoder's.
    std::memset(m_rows.data.get(), 0, m_rows.capacity);
    std::memset(m_rowPair.data.get(), 0, m_rowPair.capacity);
    std::memset(m_file.data.get(), 0, m_file.capacity);
    m_fileSize = 0;
    return true;
}

bool CPngQuickEncoder::Encode(const BYTE* bits, const BITMAPINFOHEADER& header)
{
    m_fileSize = 0;
    m_outOfMemory = false;
    Layout layout;
    if (bits == nullptr || !LayoutOf(header, &layout))
        return Fail(false);
    if (!ReserveFor(layout))
        return Fail(true);
    FilterRows(bits, header, layout);
    const std::size_t room = m_file.capacity - kDataOffset - 4 - kChunkFrame;
    const std::size_t deflated = libdeflate_zlib_compress(
        m_compressor, m_rows.data.get(), layout.filteredBytes, m_file.data.get() + kDataOffset, room);
    if (deflated == 0 || deflated > kMaxChunkBytes)
        return Fail(false);  // the bound is always enough: never seen
    ComposeFile(layout, deflated);
    m_fileSize = kDataOffset + deflated + 4 + kChunkFrame;
    return true;
}

void CPngQuickEncoder::FilterRows(const BYTE* bits, const BITMAPINFOHEADER& header, const Layout& layout)
{
    const std::size_t pixelBytes = header.biBitCount / 8;
    const bool topDown = header.biHeight < 0;
    const std::size_t stride = GetDibStride(header.biBitCount, header.biWidth);
    const std::size_t rowBytes = layout.rgbRowBytes;
    BYTE* above = m_rowPair.data.get();
    BYTE* current = above + rowBytes;
    std::memset(above, 0, rowBytes);  // the first row's "above" is zero
    BYTE* out = m_rows.data.get();
    for (std::size_t y = 0; y < layout.height; ++y) {
        // Bottom-up rows: the picture's top row is the last in memory.
        const BYTE* source = bits + (topDown ? y : layout.height - 1 - y) * stride;
        for (std::size_t x = 0; x < layout.width; ++x) {
            const BYTE* pixel = source + x * pixelBytes;  // blue, green, red
            current[3 * x] = pixel[2];
            current[3 * x + 1] = pixel[1];
            current[3 * x + 2] = pixel[0];
        }
        *out++ = kFilterUp;
        for (std::size_t i = 0; i < rowBytes; ++i)
            out[i] = static_cast<BYTE>(current[i] - above[i]);
        out += rowBytes;
        std::swap(above, current);
    }
}

void CPngQuickEncoder::ComposeFile(const Layout& layout, std::size_t deflatedBytes)
{
    BYTE* at = m_file.data.get();
    std::memcpy(at, kSignature, sizeof kSignature);
    at += sizeof kSignature;
    BYTE* data = at + kChunkHead;
    data = PutBigEndian(data, layout.width);
    data = PutBigEndian(data, layout.height);
    *data++ = 8;  // bits a sample
    *data++ = 2;  // RGB
    *data++ = 0;  // deflate
    *data++ = 0;  // adaptive filtering (each row names its filter)
    *data = 0;    // not interlaced
    at = CloseChunk(at, "IHDR", kHeaderChunkBytes);
    // The compressed rows are in place already.
    at = CloseChunk(at, "IDAT", deflatedBytes);
    CloseChunk(at, "IEND", 0);
}
