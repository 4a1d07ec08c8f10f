// The bytes of one encoded frame, written by an encoder through a stdio
// stream into a block that stays from frame to frame. A block made afresh
// for every frame costs the saver the first touch of all its pages each time,
// which on a busy machine is more than the encoding; this one grows to the
// largest frame of the run and is then only reused. Used by the saver alone.
#pragma once

#include "platform/types/types.h"

#include <cstddef>
#include <cstdio>

class CaptureEncodeBuffer {
public:
    CaptureEncodeBuffer() = default;
    ~CaptureEncodeBuffer();
    CaptureEncodeBuffer(const CaptureEncodeBuffer&) = delete;
    CaptureEncodeBuffer& operator=(const CaptureEncodeBuffer&) = delete;

    // Empties the buffer and gives a stream that appends to it (close it with
    // fclose); null when none can be made. A write that finds no memory
    // fails, and the stream reports the error.
    std::FILE* OpenStream();
    const BYTE* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    // Gives the block back.
    void Release();

private:
    bool Append(const char* bytes, std::size_t count);

    BYTE* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
