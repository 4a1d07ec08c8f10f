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
constexpr long long kMaxPngSide = 0x7fffffff;
// Image data goes in chunks of at most this many bytes, as other encoders
// write it; any size up to 2^31 - 1 would be valid.
constexpr std::size_t kDataChunkBytes = std::size_t{1} << 20;
// Length, type and checksum around each chunk's data.
constexpr std::size_t kChunkFrame = 12;

BYTE* PutBigEndian(BYTE* at, std::uint32_t value)
{
    at[0] = static_cast<BYTE>(value >> 24);
    at[1] = static_cast<BYTE>(value >> 16);
    at[2] = static_cast<BYTE>(value >> 8);
    at[3] = static_cast<BYTE>(value);
    return at + 4;
}

// Writes a chunk whose data (size bytes) is already at at + 8; returns the
// end of the chunk.
BYTE* CloseChunk(BYTE* at, const char type[4], std::size_t size)
{
    PutBigEndian(at, static_cast<std::uint32_t>(size));
    std::memcpy(at + 4, type, 4);
    // The checksum covers the type and the data.
    const std::uint32_t crc = libdeflate_crc32(0, at + 4, size + 4);
    return PutBigEndian(at + 8 + size, crc);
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

bool CPngQuickEncoder::Encode(const BYTE* bits, const BITMAPINFOHEADER& header)
{
    m_fileSize = 0;
    m_outOfMemory = false;
    const int bpp = header.biBitCount;
    const long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    if ((bpp != 24 && bpp != 32) || header.biCompression != BI_RGB || header.biWidth <= 0 || height == 0 ||
        height > kMaxPngSide || bits == nullptr)
        return Fail(false);
    const auto width = static_cast<std::uint32_t>(header.biWidth);
    const std::size_t rgbRowBytes = std::size_t{width} * 3;
    if (rgbRowBytes + 1 > std::numeric_limits<std::size_t>::max() / static_cast<std::size_t>(height))
        return Fail(true);
    const std::size_t filteredSize = (rgbRowBytes + 1) * static_cast<std::size_t>(height);
    if (m_compressor == nullptr)
        m_compressor = libdeflate_alloc_compressor(kDeflateLevel);
    if (m_compressor == nullptr || !m_rows.Reserve(filteredSize) || !m_rowPair.Reserve(2 * rgbRowBytes))
        return Fail(true);
    FilterRows(bits, header, rgbRowBytes);
    const std::size_t bound = libdeflate_zlib_compress_bound(m_compressor, filteredSize);
    if (!m_deflated.Reserve(bound))
        return Fail(true);
    const std::size_t deflated =
        libdeflate_zlib_compress(m_compressor, m_rows.data.get(), filteredSize, m_deflated.data.get(), bound);
    if (deflated == 0)
        return Fail(false);  // the bound is always enough: never seen
    const std::size_t chunks = (deflated + kDataChunkBytes - 1) / kDataChunkBytes;
    const std::size_t fileSize =
        sizeof kSignature + kChunkFrame + kHeaderChunkBytes + deflated + chunks * kChunkFrame + kChunkFrame;
    if (!m_file.Reserve(fileSize))
        return Fail(true);
    ComposeFile(width, static_cast<std::uint32_t>(height), deflated);
    m_fileSize = fileSize;
    return true;
}

void CPngQuickEncoder::FilterRows(const BYTE* bits, const BITMAPINFOHEADER& header, std::size_t rgbRowBytes)
{
    const int bpp = header.biBitCount;
    const int pixelBytes = bpp / 8;
    const std::size_t width = static_cast<std::size_t>(header.biWidth);
    const bool topDown = header.biHeight < 0;
    const std::size_t height =
        static_cast<std::size_t>(topDown ? -static_cast<long long>(header.biHeight) : header.biHeight);
    const std::size_t stride = GetDibStride(bpp, header.biWidth);
    BYTE* above = m_rowPair.data.get();
    BYTE* current = above + rgbRowBytes;
    std::memset(above, 0, rgbRowBytes);  // the first row's "above" is zero
    BYTE* out = m_rows.data.get();
    for (std::size_t y = 0; y < height; ++y) {
        // Bottom-up rows: the picture's top row is the last in memory.
        const BYTE* source = bits + (topDown ? y : height - 1 - y) * stride;
        for (std::size_t x = 0; x < width; ++x) {
            const BYTE* pixel = source + x * pixelBytes;  // blue, green, red
            current[3 * x] = pixel[2];
            current[3 * x + 1] = pixel[1];
            current[3 * x + 2] = pixel[0];
        }
        *out++ = kFilterUp;
        for (std::size_t i = 0; i < rgbRowBytes; ++i)
            out[i] = static_cast<BYTE>(current[i] - above[i]);
        out += rgbRowBytes;
        std::swap(above, current);
    }
}

void CPngQuickEncoder::ComposeFile(std::uint32_t width, std::uint32_t height, std::size_t deflatedSize)
{
    BYTE* at = m_file.data.get();
    std::memcpy(at, kSignature, sizeof kSignature);
    at += sizeof kSignature;
    BYTE* data = at + 8;
    data = PutBigEndian(data, width);
    data = PutBigEndian(data, height);
    *data++ = 8;  // bits a sample
    *data++ = 2;  // RGB
    *data++ = 0;  // deflate
    *data++ = 0;  // adaptive filtering (each row names its filter)
    *data = 0;    // not interlaced
    at = CloseChunk(at, "IHDR", kHeaderChunkBytes);
    const BYTE* deflated = m_deflated.data.get();
    for (std::size_t done = 0; done < deflatedSize;) {
        const std::size_t size = std::min(kDataChunkBytes, deflatedSize - done);
        std::memcpy(at + 8, deflated + done, size);
        at = CloseChunk(at, "IDAT", size);
        done += size;
    }
    CloseChunk(at, "IEND", 0);
}
