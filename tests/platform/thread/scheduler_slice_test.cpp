// The short slices a thread asks for are the slices the kernel keeps for it
// (where it keeps a thread's own slice), and the thread keeps its niceness.
#include "platform/thread/scheduler_slice.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <thread>

namespace {

// The slice in nanoseconds the kernel shows for the calling thread; -1 where
// it shows none.
long long SliceOfThisThread()
{
    QFile sched(QStringLiteral("/proc/thread-self/sched"));
    if (!sched.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : sched.readAll().split('\n'))
        if (line.startsWith("se.slice"))
            return line.split(':').last().trimmed().toLongLong();
    return -1;
}

TEST(SchedulerSlice, TheThreadRunsInTheSlicesItAskedForAndKeepsItsNiceness)
{
    std::thread([] {
        ASSERT_EQ(setpriority(PRIO_PROCESS, 0, 5), 0);  // 0: this thread
        // Kept where the kernel keeps a thread's own slice (it then shows it).
        if (RequestShortSchedulerSlices(1000) && SliceOfThisThread() >= 0) {
            EXPECT_EQ(SliceOfThisThread(), 1000000);
        }
        EXPECT_EQ(getpriority(PRIO_PROCESS, 0), 5);
    }).join();
}

TEST(SchedulerSlice, AThreadLowersItsOwnPriorityOnlyAndNeverRaisesIt)
{
    const int before = getpriority(PRIO_PROCESS, 0);
    std::thread([] {
        EXPECT_TRUE(LowerThreadPriority(5));
        EXPECT_EQ(getpriority(PRIO_PROCESS, 0), 5);
        EXPECT_TRUE(LowerThreadPriority(3));  // nicer already
        EXPECT_EQ(getpriority(PRIO_PROCESS, 0), 5);
    }).join();
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
}

}  // namespace
