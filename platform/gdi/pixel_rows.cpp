#include "platform/gdi/pixel_rows.h"

#include "platform/gdi/vector_clones.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

KESTREL_VECTOR_CLONES void CopyRowOpaqueCloned(QRgb* __restrict d, const QRgb* __restrict s, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = s[i] | 0xFF000000u;
}

KESTREL_VECTOR_CLONES bool RowIsOpaqueCloned(const QRgb* __restrict s, int n)
{
    QRgb alpha = 0xFF000000u;
    for (int i = 0; i < n; ++i)
        alpha &= s[i];
    return alpha == 0xFF000000u;
}

KESTREL_VECTOR_CLONES void WidenBgrRowCloned(QRgb* __restrict d, const unsigned char* __restrict s, int n)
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

}  // namespace

void CopyRowOpaque(QRgb* d, const QRgb* s, int n)
{
    CopyRowOpaqueCloned(d, s, n);
}

bool RowIsOpaque(const QRgb* s, int n)
{
    return RowIsOpaqueCloned(s, n);
}

void WidenBgrRow(QRgb* d, const unsigned char* s, int n)
{
    WidenBgrRowCloned(d, s, n);
}
