// Start-up work that mostly waits on something outside the process (the font
// files on disk, the window manager), run on a thread of its own while the
// toolkit starts, so that the first window does not wait for it in turn.
#pragma once

#include <thread>
#include <utility>

class StartupTask {
public:
    template <typename Work> explicit StartupTask(Work&& work) : m_thread(std::forward<Work>(work)) { }
    ~StartupTask() { Wait(); }
    StartupTask(const StartupTask&) = delete;
    StartupTask& operator=(const StartupTask&) = delete;

    // Returns once the work is done (at once the second time).
    void Wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

// The system's font configuration (the files under /etc/fonts and the font
// caches): the first text the frame measures would otherwise wait for it.
void ReadFontConfiguration();

// The frame the window manager gives a normal window, kept by the desktop
// services: the frame's placement needs it, and the answer is a round trip
// through the window manager, which on a busy machine may not run at once.
void AskWindowManagerForFrames();
