#include "clip/continuous_capture_ring_warmer.h"

#include "platform/system/picture_block.h"

#include <algorithm>

namespace {

// One write every 4 KB reaches every page of any size the system uses.
constexpr std::size_t kPageStep = 4096;
// A stop is looked at after each megabyte.
constexpr std::size_t kStopCheckBytes = std::size_t{1} << 20;
constexpr std::size_t kWarmAheadBytes = std::size_t{128} << 20;
constexpr std::size_t kMinWarmAhead = 4;

}  // namespace

std::size_t WarmAheadBlocks(std::size_t blockBytes, std::size_t blockCount)
{
    const std::size_t byBytes = blockBytes > 0 ? kWarmAheadBytes / blockBytes : blockCount;
    return std::min(std::max(byBytes, kMinWarmAhead), blockCount);
}

CaptureRingWarmer::CaptureRingWarmer(std::vector<Block> blocks, std::size_t ahead)
    : m_blocks(std::move(blocks)), m_states(new std::atomic<int>[m_blocks.size()]), m_ahead(ahead)
{
    for (std::size_t i = 0; i < m_blocks.size(); ++i)
        m_states[i].store(kCold, std::memory_order_relaxed);
}

CaptureRingWarmer::~CaptureRingWarmer()
{
    Stop();
}

bool CaptureRingWarmer::Start()
{
    if (m_blocks.empty() || m_ahead == 0)
        return true;
    m_stop.store(false, std::memory_order_release);
    return m_thread.Start([this] { Run(); });
}

void CaptureRingWarmer::Stop()
{
    {
        std::lock_guard lock(m_roomMutex);
        m_stop.store(true, std::memory_order_release);
    }
    m_room.notify_all();
    m_thread.WaitForEndWithoutMessages(kWaitForever);
}

void CaptureRingWarmer::Take(std::size_t i)
{
    if (i >= m_blocks.size())
        return;
    std::atomic<int>& state = m_states[i];
    int now = state.load(std::memory_order_acquire);
    for (;;) {
        if (now == kTaken || now == kTakenWarm)
            return;
        if (now == kWarming) {
            state.wait(kWarming, std::memory_order_acquire);
            now = state.load(std::memory_order_acquire);
            continue;
        }
        const int taken = now == kWarm ? kTakenWarm : kTaken;
        if (state.compare_exchange_weak(now, taken, std::memory_order_acq_rel, std::memory_order_acquire))
            break;
    }
    if (now != kWarm)
        return;
    {
        std::lock_guard lock(m_roomMutex);
        --m_untaken;
    }
    m_room.notify_one();
}

bool CaptureRingWarmer::IsWarm(std::size_t i) const
{
    if (i >= m_blocks.size())
        return false;
    const int now = m_states[i].load(std::memory_order_acquire);
    return now == kWarm || now == kTakenWarm;
}

void CaptureRingWarmer::Run()
{
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        if (!WaitForRoom())
            return;
        int cold = kCold;
        if (!m_states[i].compare_exchange_strong(cold, kWarming, std::memory_order_acq_rel))
            continue;  // the loop took it first
        Touch(m_blocks[i]);
        {
            std::lock_guard lock(m_roomMutex);
            ++m_untaken;
        }
        // Warm even when a stop cut it short: its pixels are as they were.
        m_states[i].store(kWarm, std::memory_order_release);
        m_states[i].notify_all();
        {
            std::lock_guard lock(m_roomMutex);
        }
        m_warmed.notify_all();
    }
}

bool CaptureRingWarmer::WaitForFirstBlocks(std::size_t count, std::chrono::milliseconds limit)
{
    const std::size_t n = std::min({count, m_ahead, m_blocks.size()});
    const auto ready = [&] {
        for (std::size_t i = 0; i < n; ++i)
            if (m_states[i].load(std::memory_order_acquire) == kCold ||
                m_states[i].load(std::memory_order_acquire) == kWarming)
                return false;
        return true;
    };
    std::unique_lock lock(m_roomMutex);
    return m_warmed.wait_for(lock, limit, ready);
}

bool CaptureRingWarmer::WaitForRoom()
{
    std::unique_lock lock(m_roomMutex);
    m_room.wait(lock, [this] { return m_stop.load(std::memory_order_acquire) || m_untaken < m_ahead; });
    return !m_stop.load(std::memory_order_acquire);
}

void CaptureRingWarmer::Touch(const Block& block)
{
    // The block is nobody else's while it is warmed. A megabyte at a time,
    // so that a stop is seen soon.
    for (std::size_t at = 0; at < block.bytes; at += kStopCheckBytes) {
        if (m_stop.load(std::memory_order_acquire))
            return;
        const std::size_t bytes = std::min(kStopCheckBytes, block.bytes - at);
        if (!BringPagesIn(block.bits + at, bytes))
            WriteEachPage(block.bits + at, bytes);
    }
}

void CaptureRingWarmer::WriteEachPage(BYTE* bits, std::size_t bytes)
{
    // Each page written with the value it holds makes it the process's own.
    volatile BYTE* pages = bits;
    for (std::size_t at = 0; at < bytes; at += kPageStep)
        pages[at] = pages[at];
    pages[bytes - 1] = pages[bytes - 1];
}
