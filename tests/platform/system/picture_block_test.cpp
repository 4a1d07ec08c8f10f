// Blocks and images for whole pictures: usable at every size, writable in
// place, and released with the image (the sanitizer build sees leaks).
#include "platform/system/picture_block.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

TEST(PictureBlock, ImagesOfEverySizeAreWritableInPlace)
{
    // Below and above the size from which large pages are asked for.
    const QSize sizes[] = {{3, 2}, {2000, 1000}, {1, 1500000}};
    for (const QSize& size : sizes) {
        QImage image = NewPictureImage(size.width(), size.height());
        ASSERT_FALSE(image.isNull()) << size.width() << "x" << size.height();
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image.bytesPerLine(), size.width() * 4);
        const uchar* pixels = image.constBits();
        image.fill(qRgb(1, 2, 3));
        image.setPixel(size.width() - 1, size.height() - 1, qRgb(9, 8, 7));
        EXPECT_EQ(image.constBits(), pixels);
        // A copy shares until written, then the two differ.
        QImage copy = image;
        copy.setPixel(0, 0, qRgb(4, 5, 6));
        EXPECT_EQ(image.pixel(0, 0), qRgb(1, 2, 3));
        EXPECT_EQ(image.pixel(size.width() - 1, size.height() - 1), qRgb(9, 8, 7));
        EXPECT_EQ(copy.pixel(size.width() - 1, size.height() - 1), qRgb(9, 8, 7));
    }
    for (const QSize& bad : {QSize(0, 5), QSize(5, -1), QSize(1 << 30, 4)})
        EXPECT_TRUE(NewPictureImage(bad.width(), bad.height()).isNull())
            << bad.width() << "x" << bad.height();
}

TEST(PictureBlock, ZeroedBlocksAreZeroAtEverySize)
{
    for (std::size_t bytes : {std::size_t{0}, std::size_t{100}, std::size_t{9} << 20}) {
        auto* block = static_cast<unsigned char*>(AllocZeroedPictureBlock(bytes));
        ASSERT_NE(block, nullptr);
        bool zero = true;
        for (std::size_t i = 0; i < bytes; i += 4093)
            zero = zero && block[i] == 0;
        EXPECT_TRUE(zero && (bytes == 0 || block[bytes - 1] == 0)) << bytes;
        std::free(block);
    }
}

TEST(PictureBlock, PagesBroughtInAreInMemoryWithTheirBytesUnchanged)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t pages = 600;  // more than one large page
    auto* region = static_cast<unsigned char*>(
        mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(region, MAP_FAILED);
    // Small pages, so that only the pages written come in.
    madvise(region, pages * page, MADV_NOHUGEPAGE);
    const auto residentPages = [&] {
        std::vector<unsigned char> in(pages);
        EXPECT_EQ(mincore(region, pages * page, in.data()), 0);
        std::size_t n = 0;
        for (unsigned char p : in)
            n += p & 1;
        return n;
    };
    // Bytes of the first and the last page, outside the block, as a
    // neighbour's data would be.
    region[3] = 0x5a;
    region[pages * page - 2] = 0xa5;
    ASSERT_EQ(residentPages(), 2u);
    // The block starts and ends inside a page, as a heap block does.
    ASSERT_TRUE(BringPagesIn(region + 100, pages * page - 200));
    EXPECT_EQ(residentPages(), pages);
    EXPECT_EQ(region[3], 0x5a);
    EXPECT_EQ(region[pages * page - 2], 0xa5);
    bool zero = true;
    for (std::size_t at = 100; at < pages * page - 100; at += 997)
        zero = zero && region[at] == 0;
    EXPECT_TRUE(zero);
    EXPECT_TRUE(BringPagesIn(region, 0));
    munmap(region, pages * page);
}

TEST(PictureBlock, LazyZeroedBlocksAreZeroAndOutOfMemoryWhereTheHeapHeldOtherBytes)
{
    // Blocks of these sizes, once given back, are the heap's to hand out
    // again: the next ones may lie where these bytes were. Their whole pages
    // still come in only when written (a ring of frames made at once would
    // otherwise hold all its memory before the first frame).
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t bytes : {std::size_t{100}, (std::size_t{5} << 20) + 1234, std::size_t{9} << 20}) {
        for (int round = 0; round < 3; ++round) {
            void* used = std::malloc(bytes);
            ASSERT_NE(used, nullptr);
            std::memset(used, 0xab, bytes);
            std::free(used);
            auto* block = static_cast<unsigned char*>(AllocLazyZeroedPictureBlock(bytes));
            ASSERT_NE(block, nullptr);
            // Looked at before the reads: a page read maps the zero page.
            const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
            const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(block) + bytes) / page * page;
            if (bytes >= (std::size_t{4} << 20) && last > first) {
                std::vector<unsigned char> in((last - first) / page);
                ASSERT_EQ(mincore(reinterpret_cast<void*>(first), last - first, in.data()), 0);
                std::size_t resident = 0;
                for (unsigned char p : in)
                    resident += p & 1;
                EXPECT_LT(resident, in.size() / 8) << bytes << " round " << round;
            }
            std::size_t nonZero = 0;
            for (std::size_t i = 0; i < bytes; i += 509)
                nonZero += block[i] != 0;
            for (std::size_t i = bytes > 8192 ? bytes - 8192 : 0; i < bytes; ++i)
                nonZero += block[i] != 0;  // the last part page, which stays mapped
            for (std::size_t i = 0; i < std::min<std::size_t>(bytes, 8192); ++i)
                nonZero += block[i] != 0;  // and the first
            EXPECT_EQ(nonZero, 0u) << bytes << " round " << round;
            std::free(block);
        }
    }
}
