// The program's main: the toolkit's main thread is the program's own, however
// soon the start-up threads use the toolkit.
#include "platform/app/app.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <thread>

namespace {

// A thread that uses the toolkit before the application object is made and
// lives on until the program has started, as the icon's decoding does.
struct EarlyToolkitThread {
    std::promise<void> used;
    std::promise<void> release;
    std::thread thread;
};

EarlyToolkitThread& Early()
{
    static EarlyToolkitThread early;
    return early;
}

std::vector<QString> StartAnEarlyToolkitThread()
{
    EarlyToolkitThread& early = Early();
    std::future<void> released = early.release.get_future();
    early.thread = std::thread([&early, released = std::move(released)] {
        QThread::currentThread();
        early.used.set_value();
        released.wait();
    });
    early.used.get_future().wait();
    return {};
}

// 0 when the window system wakes this thread's event loop: the toolkit wakes
// the loop of the thread it holds for its main thread.
int WokenLoopIsThisThreads()
{
    QAbstractEventDispatcher* woken = QCoreApplication::eventDispatcher();
    const bool own =
        woken != nullptr && woken == QAbstractEventDispatcher::instance(QThread::currentThread());
    Early().release.set_value();
    Early().thread.join();
    return own ? 0 : 1;
}

[[noreturn]] void RunMainAndLeave()
{
    static char name[] = "kestrel";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::exit(RunApplicationMain(1, argv, WokenLoopIsThisThreads, StartAnEarlyToolkitThread));
}

}  // namespace

TEST(ApplicationMainDeathTest, TheEventLoopTheToolkitWakesIsTheProgramsOwn)
{
    // A process of its own: the toolkit settles its main thread only once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunMainAndLeave(), testing::ExitedWithCode(0), "");
}
