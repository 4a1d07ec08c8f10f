#include "platform/gdi/row_bands.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstdint>
#include <vector>

void ForRowBands(int rows, int minRows, const std::function<void(int, int)>& work)
{
    if (rows <= 0)
        return;
    const int bands = std::clamp(rows / std::max(1, minRows), 1, QThread::idealThreadCount());
    const auto topOf = [&](int band) { return int(std::int64_t(rows) * band / bands); };
    // A band no pooled thread is free for is done here: nothing waits for a
    // thread that may never come.
    QSemaphore done;
    int handedOut = 0;
    std::vector<int> here{0};
    for (int band = 1; band < bands; ++band) {
        const int top = topOf(band), bottom = topOf(band + 1);
        if (QThreadPool::globalInstance()->tryStart([&work, &done, top, bottom] {
                work(top, bottom);
                done.release();
            }))
            ++handedOut;
        else
            here.push_back(band);
    }
    for (int band : here)
        work(topOf(band), topOf(band + 1));
    done.acquire(handedOut);
}
