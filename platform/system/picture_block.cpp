#include "platform/system/picture_block.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Smaller blocks come from the heap as usual: the advice would gain little.
constexpr std::size_t kLargeFrom = std::size_t{4} << 20;

void ReleaseImageBlock(void* block)
{
    std::free(block);
}

}  // namespace

void* AllocPictureBlock(std::size_t bytes)
{
    bytes = std::max<std::size_t>(bytes, 1);
    if (bytes < kLargeFrom)
        return std::malloc(bytes);
    void* block = nullptr;
    if (posix_memalign(&block, kLargePage, bytes) != 0)
        return nullptr;
    // Only advice: where large pages are off the block is used as it is. The
    // whole large pages inside the block are named, nothing beyond it.
    madvise(block, bytes / kLargePage * kLargePage, MADV_HUGEPAGE);
    return block;
}

void* AllocZeroedPictureBlock(std::size_t bytes)
{
    void* block = AllocPictureBlock(bytes);
    if (block != nullptr)
        std::memset(block, 0, std::max<std::size_t>(bytes, 1));
    return block;
}

void* AllocLazyZeroedPictureBlock(std::size_t bytes)
{
    bytes = std::max<std::size_t>(bytes, 1);
    if (bytes < kLargeFrom)
        return std::calloc(bytes, 1);
    // Not calloc: once blocks this large have gone back, the heap keeps
    // such sizes and hands their memory out again, and calloc then clears
    // the whole block at once, bringing every page in (a second continuous
    // capture took 20 s and all its ring's memory before its first frame).
    // The block's whole pages go back to the system instead, which gives
    // them as zero pages when they are first written; only the part pages
    // at its two ends, which it shares with its neighbours, are cleared here.
    void* block = std::malloc(bytes);
    if (block == nullptr)
        return nullptr;
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t end = begin + bytes;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t firstPage = (begin + page - 1) / page * page;
    const std::uintptr_t lastPage = end / page * page;
    if (lastPage <= firstPage ||
        madvise(reinterpret_cast<void*>(firstPage), lastPage - firstPage, MADV_DONTNEED) != 0) {
        std::memset(block, 0, bytes);
        return block;
    }
    std::memset(block, 0, firstPage - begin);
    std::memset(reinterpret_cast<void*>(lastPage), 0, end - lastPage);
    // The whole large pages inside the block, nothing beyond it.
    const std::uintptr_t firstLarge = (begin + kLargePage - 1) / kLargePage * kLargePage;
    const std::uintptr_t lastLarge = end / kLargePage * kLargePage;
    if (lastLarge > firstLarge)
        madvise(reinterpret_cast<void*>(firstLarge), lastLarge - firstLarge, MADV_HUGEPAGE);
    return block;
}

bool BringPagesIn(void* block, std::size_t bytes)
{
    if (bytes == 0)
        return true;
    // Whole pages around the bytes: the pages the block shares with its
    // neighbours are mapped already, and their bytes stay as they are. Read
    // first and written later, a fresh page would be the shared zero page and
    // then one copied; this makes each the process's own page at once (a
    // large one where the block asked for them).
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(block) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + bytes + page - 1) / page * page;
    return madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
}

QImage NewPictureImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    const auto stride = static_cast<qsizetype>(width) * 4;
    if (stride > std::numeric_limits<int>::max() / 2 ||
        static_cast<std::size_t>(stride) > std::numeric_limits<std::size_t>::max() / height)
        return {};
    const std::size_t bytes = static_cast<std::size_t>(stride) * height;
    if (bytes < kLargeFrom)
        return QImage(width, height, QImage::Format_RGB32);
    auto* block = static_cast<uchar*>(AllocPictureBlock(bytes));
    if (block == nullptr)
        return {};
    QImage image(block, width, height, stride, QImage::Format_RGB32, ReleaseImageBlock, block);
    if (image.isNull())
        std::free(block);  // not taken by the image
    return image;
}
