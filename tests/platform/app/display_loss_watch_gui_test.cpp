// The save before the program ends on a lost display: it runs once, on the UI
// thread, and a thread that notices the loss first waits until it is done,
// since the toolkit ends the process from that thread.
#include "platform/app/display_loss_watch.h"
#include "tests/support/pump_until.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(DisplayLossWatch, AWorkerNoticingTheLossWaitsUntilTheUiThreadHasSavedOnce)
{
    std::atomic<int> saves{0};
    std::atomic<bool> savedOnTheUiThread{false};
    DisplayLossWatch watch([&] {
        savedOnTheUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        ++saves;
    });

    std::atomic<bool> workerGoesOn{false};
    std::atomic<int> savesWhenTheWorkerWentOn{-1};
    std::thread worker([&] {
        DisplayLossWatch::SaveBeforeTheProcessEnds();
        savesWhenTheWorkerWentOn = saves.load();
        DisplayLossWatch::SaveBeforeTheProcessEnds();  // a second report: nothing more to do
        workerGoesOn = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return workerGoesOn.load(); }));
    worker.join();
    DisplayLossWatch::SaveBeforeTheProcessEnds();  // the UI thread's own report comes after

    EXPECT_EQ(savesWhenTheWorkerWentOn.load(), 1);
    EXPECT_EQ(saves.load(), 1);
    EXPECT_TRUE(savedOnTheUiThread.load());
}

TEST(DisplayLossWatch, TheUiThreadNoticingTheLossSavesAtOnce)
{
    int saves = 0;
    DisplayLossWatch watch([&] { ++saves; });
    DisplayLossWatch::SaveBeforeTheProcessEnds();
    EXPECT_EQ(saves, 1);
}
