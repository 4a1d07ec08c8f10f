#include "platform/gdi/row_bands.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

void ForRowBands(int rows, int minRows, const std::function<void(int, int)>& work)
{
    if (rows <= 0)
        return;
    const int bands = std::clamp(rows / std::max(1, minRows), 1, QThread::idealThreadCount());
    const auto topOf = [&](int band) { return int(std::int64_t(rows) * band / bands); };
    // What the bands read is handed over, and what they wrote handed back,
    // through these atomics too: the pool's own locks are ones a race
    // checker may not see.
    std::atomic<bool> handedOver{false};
    std::atomic<int> finished{0};
    QSemaphore done;
    handedOver.store(true, std::memory_order_release);
    // A band no pooled thread is free for is done here: nothing waits for a
    // thread that may never come.
    int handedOut = 0;
    std::vector<int> here{0};
    for (int band = 1; band < bands; ++band) {
        const int top = topOf(band), bottom = topOf(band + 1);
        if (QThreadPool::globalInstance()->tryStart([&, top, bottom] {
                (void)handedOver.load(std::memory_order_acquire);
                work(top, bottom);
                finished.fetch_add(1, std::memory_order_release);
                done.release();
            }))
            ++handedOut;
        else
            here.push_back(band);
    }
    for (int band : here)
        work(topOf(band), topOf(band + 1));
    done.acquire(handedOut);
    (void)finished.load(std::memory_order_acquire);
}
