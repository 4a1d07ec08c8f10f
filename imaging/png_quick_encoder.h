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
#include <cstdint>

struct libdeflate_compressor;

class CPngQuickEncoder {
public:
    CPngQuickEncoder() = default;
    ~CPngQuickEncoder();
    CPngQuickEncoder(const CPngQuickEncoder&) = delete;
    CPngQuickEncoder& operator=(const CPngQuickEncoder&) = delete;

    // Makes what pictures of this header need and brings its memory in, so
    // that encoding them allocates nothing and meets no fresh page; false
    // for a DIB it cannot encode or when memory runs out.
    bool Prepare(const BITMAPINFOHEADER& header);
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
    // The sizes a picture of this header takes.
    struct Layout {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::size_t rgbRowBytes = 0;
        std::size_t filteredBytes = 0;  // the rows with their filter bytes
    };
    static bool LayoutOf(const BITMAPINFOHEADER& header, Layout* layout);
    // Makes the compressor and the blocks; false when memory runs out.
    bool ReserveFor(const Layout& layout);
    bool Fail(bool outOfMemory);
    void FilterRows(const BYTE* bits, const BITMAPINFOHEADER& header, const Layout& layout);
    void ComposeFile(const Layout& layout, std::size_t deflatedBytes);

    libdeflate_compressor* m_compressor = nullptr;
    Block m_rows;     // the filtered rows, each with its filter byte
    Block m_rowPair;  // the raw RGB of the row above and of this one
    Block m_file;     // the rows are compressed in place, inside the file's one data chunk
    std::size_t m_fileSize = 0;
    bool m_outOfMemory = false;
};
