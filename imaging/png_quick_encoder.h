// PNG files of screen pictures made quickly, for pictures that come several
// a second (a continuous capture's frames): every row filtered against the
// row above and compressed at libdeflate's fastest level, into memory. The
// files are ordinary 8-bit RGB PNG files, most of them smaller than zlib's
// fastest level makes them (measured in the source file).
//
// An encoder keeps its compressor and its blocks from picture to picture
// (they grow to the largest one) and is used by one thread at a time.
#pragma once

#include "imaging/malloc_block.h"
#include "platform/types/types.h"

#include <cstddef>

struct libdeflate_compressor;

class CPngQuickEncoder {
public:
    CPngQuickEncoder() = default;
    ~CPngQuickEncoder();
    CPngQuickEncoder(const CPngQuickEncoder&) = delete;
    CPngQuickEncoder& operator=(const CPngQuickEncoder&) = delete;

    // Encodes a 24 or 32-bit BI_RGB DIB (bottom-up unless its height is
    // negative) as a whole PNG file; the fourth byte of a 32-bit pixel is
    // dropped. false for another kind of DIB (unsupported) or when memory
    // runs out; the bytes of an earlier picture are then gone.
    bool Encode(const BYTE* bits, const BITMAPINFOHEADER& header);
    const BYTE* Data() const { return m_file.data.get(); }
    std::size_t Size() const { return m_fileSize; }
    // Whether the last failure was for want of memory.
    bool RanOutOfMemory() const { return m_outOfMemory; }

private:
    struct Block {
        MallocBlock data;
        std::size_t capacity = 0;
        // Room for bytes (the content is not kept); false when memory runs out.
        bool Reserve(std::size_t bytes);
    };
    bool Fail(bool outOfMemory);
    void FilterRows(const BYTE* bits, const BITMAPINFOHEADER& header, std::size_t rgbRowBytes);
    void ComposeFile(std::uint32_t width, std::uint32_t height, std::size_t deflatedSize);

    libdeflate_compressor* m_compressor = nullptr;
    Block m_rows;      // the filtered rows, each with its filter byte
    Block m_rowPair;   // the raw RGB of the row above and of this one
    Block m_deflated;  // the compressed rows
    Block m_file;
    std::size_t m_fileSize = 0;
    bool m_outOfMemory = false;
};
