#include "platform/gdi/row_bands.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

namespace {

// Each helper should find several bands to take, so that one that starts
// late (its thread busy elsewhere) leaves little for the others to wait on.
constexpr int kBandsPerThread = 4;

// What the calling thread and its helpers share. It lives on the heap: a
// helper that starts after every band is taken still reads it, after the
// call may have returned.
struct BandRun {
    int bands = 0;
    int rows = 0;
    std::atomic<int> next{0};  // the next band not yet taken
    // What the bands read is handed over, and what they wrote handed back,
    // through these atomics: the pool's own locks are ones a race checker
    // may not see.
    std::atomic<bool> handedOver{false};
    std::atomic<int> finishedByHelpers{0};
    QSemaphore done;

    int TopOf(int band) const { return int(std::int64_t(rows) * band / bands); }

    // Runs bands until none is left; how many it ran. `work` is only
    // reached through a band taken.
    int TakeBands(const std::function<void(int, int)>* work)
    {
        int ran = 0;
        for (int band = next.fetch_add(1, std::memory_order_acq_rel); band < bands;
             band = next.fetch_add(1, std::memory_order_acq_rel)) {
            (*work)(TopOf(band), TopOf(band + 1));
            ++ran;
        }
        return ran;
    }
};

}  // namespace

void ForRowBands(int rows, int minRows, const std::function<void(int, int)>& work)
{
    if (rows <= 0)
        return;
    const int threads = std::max(1, QThread::idealThreadCount());
    const int bands = std::clamp(rows / std::max(1, minRows), 1, threads * kBandsPerThread);
    if (bands == 1) {
        work(0, rows);  // nothing to share: no hand-off to pay for
        return;
    }
    const auto run = std::make_shared<BandRun>();
    run->bands = bands;
    run->rows = rows;
    // A helper takes bands only while the call is running: `work` is called
    // for a band it took, and the call waits for every band taken. A helper
    // no thread is free for, or that starts after the last band is taken,
    // does nothing, and nothing waits for it.
    const std::function<void(int, int)>* shared = &work;
    run->handedOver.store(true, std::memory_order_release);
    const int helpers = std::min(threads, bands) - 1;
    for (int i = 0; i < helpers; ++i) {
        if (!QThreadPool::globalInstance()->tryStart([run, shared] {
                (void)run->handedOver.load(std::memory_order_acquire);
                const int ran = run->TakeBands(shared);
                if (ran > 0) {
                    run->finishedByHelpers.fetch_add(ran, std::memory_order_release);
                    run->done.release(ran);
                }
            }))
            break;
    }
    const int ranHere = run->TakeBands(shared);
    run->done.acquire(bands - ranHere);
    (void)run->finishedByHelpers.load(std::memory_order_acquire);
}
