#include "clip/continuous_capture_ring_warmer.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

// Blocks filled with their own number, as frames already written would be.
struct Blocks {
    explicit Blocks(std::size_t n) : memory(n, std::vector<BYTE>(kBlockBytes))
    {
        for (std::size_t i = 0; i < n; ++i)
            std::fill(memory[i].begin(), memory[i].end(), static_cast<BYTE>(i + 1));
    }
    std::vector<CaptureRingWarmer::Block> List()
    {
        std::vector<CaptureRingWarmer::Block> list;
        for (auto& block : memory)
            list.push_back({block.data(), block.size()});
        return list;
    }
    bool Unchanged(std::size_t i) const
    {
        return std::all_of(memory[i].begin(), memory[i].end(), [&](BYTE b) { return b == i + 1; });
    }
    std::vector<std::vector<BYTE>> memory;
};

// Waits for the warmer; the deadline only ends a hung test.
bool WaitUntilWarm(const CaptureRingWarmer& warmer, std::size_t i)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!warmer.IsWarm(i)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::size_t> WarmOnes(const CaptureRingWarmer& warmer, std::size_t n)
{
    std::vector<std::size_t> warm;
    for (std::size_t i = 0; i < n; ++i)
        if (warmer.IsWarm(i))
            warm.push_back(i);
    return warm;
}

TEST(CaptureRingWarmer, StaysTheGivenNumberOfBlocksAheadOfThoseTaken)
{
    Blocks blocks(10);
    CaptureRingWarmer warmer(blocks.List(), 3);
    ASSERT_TRUE(warmer.Start());
    ASSERT_TRUE(WaitUntilWarm(warmer, 2));
    // Three warm and untaken: the warmer waits for the loop.
    EXPECT_EQ(WarmOnes(warmer, 10), (std::vector<std::size_t>{0, 1, 2}));
    warmer.Take(0);
    warmer.Take(1);
    ASSERT_TRUE(WaitUntilWarm(warmer, 4));
    EXPECT_EQ(WarmOnes(warmer, 10), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    warmer.Stop();
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_TRUE(blocks.Unchanged(i)) << i;
}

TEST(CaptureRingWarmer, BlocksTakenBeforeTheWarmerCameAreLeftToTheLoop)
{
    Blocks blocks(6);
    CaptureRingWarmer warmer(blocks.List(), 2);
    warmer.Take(0);
    warmer.Take(1);
    ASSERT_TRUE(warmer.Start());
    ASSERT_TRUE(WaitUntilWarm(warmer, 3));
    EXPECT_EQ(WarmOnes(warmer, 6), (std::vector<std::size_t>{2, 3}));
    warmer.Take(2);  // a block taken twice counts once
    warmer.Take(2);
    ASSERT_TRUE(WaitUntilWarm(warmer, 4));
    EXPECT_EQ(WarmOnes(warmer, 6), (std::vector<std::size_t>{2, 3, 4}));
}

TEST(CaptureRingWarmer, TheFirstBlocksAreWaitedForUpToHowFarItWarmsAhead)
{
    Blocks blocks(8);
    CaptureRingWarmer idle(blocks.List(), 3);
    // Not started: the first blocks never come, and the wait gives up.
    EXPECT_FALSE(idle.WaitForFirstBlocks(2, std::chrono::milliseconds(1)));
    idle.Take(0);
    idle.Take(1);
    EXPECT_TRUE(idle.WaitForFirstBlocks(2, std::chrono::milliseconds(0)));  // taken ones count

    CaptureRingWarmer warmer(blocks.List(), 3);
    ASSERT_TRUE(warmer.Start());
    // Asked for more than it keeps ahead: the three it warms are enough.
    EXPECT_TRUE(warmer.WaitForFirstBlocks(6, std::chrono::minutes(1)));
    EXPECT_EQ(WarmOnes(warmer, 8), (std::vector<std::size_t>{0, 1, 2}));
}

TEST(CaptureRingWarmer, WarmBlocksAreInMemoryWhenTheLoopTakesThem)
{
    // Fresh memory, as the ring's blocks are before the run: no page is in.
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t blockPages = 700;  // more than the warmer brings in at once
    auto* region = static_cast<BYTE*>(
        mmap(nullptr, 2 * blockPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(region, MAP_FAILED);
    // Small pages, so that only the pages written come in.
    madvise(region, 2 * blockPages * page, MADV_NOHUGEPAGE);
    const auto pagesIn = [&](std::size_t block) {
        std::vector<unsigned char> in(blockPages);
        EXPECT_EQ(mincore(region + block * blockPages * page, blockPages * page, in.data()), 0);
        return static_cast<std::size_t>(
            std::count_if(in.begin(), in.end(), [](unsigned char p) { return p & 1; }));
    };
    ASSERT_EQ(pagesIn(0) + pagesIn(1), 0u);
    {
        CaptureRingWarmer warmer(
            {{region, blockPages * page}, {region + blockPages * page, blockPages * page}}, 1);
        ASSERT_TRUE(warmer.Start());
        ASSERT_TRUE(WaitUntilWarm(warmer, 0));
        EXPECT_EQ(pagesIn(0), blockPages);
        EXPECT_EQ(pagesIn(1), 0u);  // beyond how far it warms ahead
        warmer.Take(0);
        ASSERT_TRUE(WaitUntilWarm(warmer, 1));
        EXPECT_EQ(pagesIn(1), blockPages);
    }
    munmap(region, 2 * blockPages * page);
}

TEST(CaptureRingWarmer, HowFarAheadByTheBlocksSize)
{
    const std::size_t fullHd = 1920u * 1080u * 4u;
    EXPECT_EQ(WarmAheadBlocks(fullHd, 600), 16u);     // about 128 MB
    EXPECT_EQ(WarmAheadBlocks(fullHd, 3), 3u);        // never more than there are
    EXPECT_EQ(WarmAheadBlocks(100u << 20, 600), 4u);  // at least four
    EXPECT_EQ(WarmAheadBlocks(4096, 10), 10u);
}

}  // namespace
