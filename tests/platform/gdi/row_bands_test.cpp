// Rows shared among the processors: every row is worked on exactly once,
// whether the pooled threads are free or all busy elsewhere.
#include "platform/gdi/row_bands.h"

#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// How often each row was handed out, and whether bands kept to their minimum.
struct Coverage {
    std::vector<int> times;
    bool shortBand = false;
};

Coverage Cover(int rows, int minRows)
{
    auto counts = std::make_unique<std::atomic<int>[]>(std::size_t(rows > 0 ? rows : 1));
    std::atomic<bool> shortBand{false};
    std::atomic<int> bands{0};
    ForRowBands(rows, minRows, [&](int top, int bottom) {
        bands.fetch_add(1);
        if (bottom - top < minRows)
            shortBand = true;
        for (int y = top; y < bottom; ++y)
            counts[std::size_t(y)].fetch_add(1);
    });
    Coverage c;
    for (int y = 0; y < rows; ++y)
        c.times.push_back(counts[std::size_t(y)].load());
    c.shortBand = shortBand && bands.load() > 1;
    return c;
}

TEST(RowBands, EveryRowOnceAndNoBandShorterThanAsked)
{
    const struct {
        int rows, minRows;
    } cases[] = {{0, 1}, {1, 1}, {7, 100}, {929, 39}, {1000, 1}, {4097, 3}};
    for (const auto& c : cases) {
        const Coverage coverage = Cover(c.rows, c.minRows);
        EXPECT_EQ(coverage.times, std::vector<int>(std::size_t(c.rows), 1)) << c.rows << "/" << c.minRows;
        EXPECT_FALSE(coverage.shortBand) << c.rows << "/" << c.minRows;
    }
}

TEST(RowBands, AllPooledThreadsBusyTheCallerDoesEveryBand)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore hold;
    QSemaphore started;
    int busy = 0;
    while (pool->tryStart([&] {
        started.release();
        hold.acquire();
    }))
        ++busy;
    started.acquire(busy);
    EXPECT_EQ(Cover(1000, 1).times, std::vector<int>(1000, 1));
    hold.release(busy);
    pool->waitForDone();
}

}  // namespace
