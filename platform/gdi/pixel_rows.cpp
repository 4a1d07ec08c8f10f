#include "platform/gdi/pixel_rows.h"

#include <bit>
#include <cstdint>
#include <cstring>

// The clones are chosen by a resolver the dynamic loader runs before any
// sanitizer runtime is ready: ThreadSanitizer's instrumented resolver crashes.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__)
#define KESTREL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KESTREL_VECTOR_CLONES
#endif

KESTREL_VECTOR_CLONES void CopyRowOpaque(QRgb* __restrict d, const QRgb* __restrict s, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = s[i] | 0xFF000000u;
}

KESTREL_VECTOR_CLONES void WidenBgrRow(QRgb* __restrict d, const unsigned char* __restrict s, int n)
{
    // Four bytes are read per pixel (its three and the next pixel's first),
    // so the last pixel is taken byte by byte.
    int i = 0;
    for (; std::endian::native == std::endian::little && i + 1 < n; ++i) {
        std::uint32_t v;
        std::memcpy(&v, s + 3 * i, sizeof v);
        d[i] = v | 0xFF000000u;
    }
    for (; i < n; ++i)
        d[i] =
            0xFF000000u | (std::uint32_t(s[3 * i + 2]) << 16) | (std::uint32_t(s[3 * i + 1]) << 8) | s[3 * i];
}

#undef KESTREL_VECTOR_CLONES
