// What one thumbnail may cost: the bytes of the file read, and the pixels of
// the picture decoded (a quarter of the decoders' own bound). A file beyond
// either gets the placeholder of an unreadable one, however it opens in the
// stage.
#pragma once

#include <cstdint>

inline constexpr std::uint64_t kThumbnailFileBytes = 256u << 20;
inline constexpr long long kThumbnailPixelBudget = 1LL << 26;
