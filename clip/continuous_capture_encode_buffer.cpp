#include "clip/continuous_capture_encode_buffer.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

CaptureEncodeBuffer::~CaptureEncodeBuffer()
{
    Release();
}

void CaptureEncodeBuffer::Release()
{
    std::free(m_data);
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
}

bool CaptureEncodeBuffer::Append(const char* bytes, std::size_t count)
{
    if (count > m_capacity - m_size) {
        if (count > SIZE_MAX / 2 - m_size)
            return false;
        // Doubling keeps the moves few while the first frames set the size.
        std::size_t capacity = m_capacity > 0 ? m_capacity : std::size_t{1} << 20;
        while (capacity < m_size + count)
            capacity *= 2;
        void* grown = std::realloc(m_data, capacity);
        if (grown == nullptr)
            return false;
        m_data = static_cast<BYTE*>(grown);
        m_capacity = capacity;
    }
    std::memcpy(m_data + m_size, bytes, count);
    m_size += count;
    return true;
}

std::FILE* CaptureEncodeBuffer::OpenStream()
{
    m_size = 0;
    cookie_io_functions_t io{};
    io.write = [](void* cookie, const char* bytes, std::size_t count) -> ssize_t {
        if (!static_cast<CaptureEncodeBuffer*>(cookie)->Append(bytes, count)) {
            errno = ENOMEM;
            return -1;
        }
        return static_cast<ssize_t>(count);
    };
    return ::fopencookie(this, "w", io);
}
