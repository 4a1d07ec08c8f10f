// Brings the ring's pixel blocks into memory ahead of the capture loop, on a
// thread of its own. The blocks are allocated before the run, but a page
// comes into memory only when it is first touched, and on a busy machine one
// frame's pages take longer than an interval: a loop writing into a fresh
// block comes late. The warmer touches a few blocks more than the loop has
// taken, so that the loop finds them in memory, also while the saver falls
// behind and the ring fills.
//
// Each block is cold, being warmed, warm, or taken. The loop takes a block
// before it first writes it; a block being warmed is waited for, so no block
// is ever written by both threads. The warmer never gets more than `ahead`
// blocks beyond those taken: memory the run does not need stays untouched.
#pragma once

#include "platform/thread/worker_thread.h"
#include "platform/types/types.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

class CaptureRingWarmer {
public:
    struct Block {
        BYTE* bits = nullptr;
        std::size_t bytes = 0;
    };

    CaptureRingWarmer(std::vector<Block> blocks, std::size_t ahead);
    // Stops the thread and waits for it.
    ~CaptureRingWarmer();
    CaptureRingWarmer(const CaptureRingWarmer&) = delete;
    CaptureRingWarmer& operator=(const CaptureRingWarmer&) = delete;

    // Starts warming from block 0; false when the thread cannot be made.
    bool Start();
    // Ends the warming after the megabyte it is in; waits for the thread.
    void Stop();
    // The loop's thread, before the first write into block i: from now on
    // the block is the caller's. Waits while the warmer is in that block.
    void Take(std::size_t i);
    // Waits until blocks 0 to count - 1 (at most as many as the warmer keeps
    // ahead) are warm or taken, at most limit; false when the limit ran out.
    bool WaitForFirstBlocks(std::size_t count, std::chrono::milliseconds limit);
    // Whether block i was warmed before it was taken (for tests).
    bool IsWarm(std::size_t i) const;

private:
    enum State : int { kCold, kWarming, kWarm, kTaken, kTakenWarm };
    void Run();
    // Waits until fewer than `ahead` warmed blocks are untaken; false on a stop.
    bool WaitForRoom();
    // Brings the block's pages in, all at once where the system can.
    void Touch(const Block& block);
    static void WriteEachPage(BYTE* bits, std::size_t bytes);

    std::vector<Block> m_blocks;
    std::unique_ptr<std::atomic<int>[]> m_states;
    const std::size_t m_ahead;
    std::mutex m_roomMutex;
    std::condition_variable m_room;
    std::condition_variable m_warmed;  // a block became warm (under m_roomMutex)
    std::size_t m_untaken = 0;         // warmed and not taken yet (under m_roomMutex)
    std::atomic<bool> m_stop{false};
    CWorkerThread m_thread;
};

// How many blocks of this size the warmer keeps ready beyond those taken:
// about 128 MB, at least 4, never more than there are.
std::size_t WarmAheadBlocks(std::size_t blockBytes, std::size_t blockCount);
