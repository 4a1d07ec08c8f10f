// The session's state, the ring's preparation and the save buffers.
#include "clip/continuous_capture_session.h"

#include "clip/continuous_capture_encode_workers.h"
#include "core/system_figures.h"
#include "imaging/dib_helpers.h"
#include "platform/thread/processors.h"

#include <cstdlib>
#include <cstring>

namespace {

// Halvings of the ring before a preparation gives up.
constexpr int kMaxRingHalvings = 10;

}  // namespace

ContinuousCaptureSystem DefaultContinuousCaptureSystem()
{
    return ContinuousCaptureSystem{
        [] { return GetAvailablePhysicalMB(); },
        [](const QString& folder) { return GetDiskFreeMB(folder); },
        DefaultCaptureBlockAllocator(),
    };
}

CContinuousCaptureSession::CContinuousCaptureSession(ContinuousCaptureLoopHost& host)
    : m_host(host), m_screen(MakeDesktopCaptureScreen()), m_clock(MakeSteadyCaptureClock()),
      m_system(DefaultContinuousCaptureSystem())
{
}

CContinuousCaptureSession::~CContinuousCaptureSession()
{
    if (m_saver) {
        // The saver reads this object: it has to end before the object goes.
        m_saver->RequestCancel();
        CloseRing();
        m_saver->WaitForEndWithoutMessages(kWaitForever);
    }
}

void CContinuousCaptureSession::SetScreen(std::unique_ptr<ContinuousCaptureScreen> screen)
{
    m_screen = std::move(screen);
}

void CContinuousCaptureSession::SetClock(std::unique_ptr<ContinuousCaptureClock> clock)
{
    m_clock = std::move(clock);
}

void CContinuousCaptureSession::SetSystem(ContinuousCaptureSystem system)
{
    m_system = std::move(system);
}

void CContinuousCaptureSession::EndRun(BYTE status)
{
    // The first reason to end a run is the one reported.
    BYTE running = kCcRunning;
    ContinueCaptureStatus.compare_exchange_strong(running, status, std::memory_order_acq_rel);
}

void CContinuousCaptureSession::CloseRing()
{
    if (m_ring)
        m_ring->Close();
}

void CContinuousCaptureSession::ReleaseRing()
{
    m_warmer.reset();  // it touches the ring's pixels
    m_ring.reset();
    m_encoders.clear();
}

QString CContinuousCaptureSession::LastPath() const
{
    return m_lastPath;
}

int CContinuousCaptureSession::PrepareRing(int width, int height, int bpp)
{
    if (SaverRunning())
        return 0;
    const DWORD available = m_system.availableMemoryMB ? m_system.availableMemoryMB() : 0;
    int n = FramesForMemory(available, width, height, bpp, settings.count);
    for (int attempts = 0;;) {
        if (n > 0 && BuildRing(n, width, height, bpp)) {
            StartWarmer();
            return 1;
        }
        ReleaseRing();
        if (attempts >= kMaxRingHalvings)
            return 0;
        ++attempts;
        n /= 2;
        if (n == 0)
            return 0;
    }
}

bool CContinuousCaptureSession::BuildRing(int n, int width, int height, int bpp)
{
    ReleaseRing();
    m_ring = std::make_unique<CCaptureFrameRing>(static_cast<std::uint32_t>(n));
    if (m_ring->Capacity() == 0)
        return false;
    m_lastWrite.assign(m_ring->Capacity(), kNeverWritten);
    m_writtenOrder.clear();
    m_freshSlots.clear();
    m_slotBlock.resize(m_ring->Capacity());
    for (std::uint32_t i = 0; i < m_ring->Capacity(); ++i)
        m_slotBlock[i] = i;
    // The template holds the headers every frame copies.
    m_template.Free();
    std::memset(m_template.infoHeaderArea, 0, sizeof m_template.infoHeaderArea);
    if (!InitDibHeaders(&m_template.fileHeader, &m_template.infoHeader, width, height, bpp, 0, 0, 0) ||
        !m_template.AllocInfo())
        return false;
    CopyInfoHeader(&m_template.info->bmiHeader, &m_template.infoHeader);
    for (std::uint32_t i = 0; i < m_ring->Capacity(); ++i) {
        CCaptureFrame& frame = m_ring->Frame(i);
        if (!frame.CopyHeadersFrom(m_template) || !frame.AllocBits(m_system.allocate))
            return false;
    }
    return AllocSaveBuffers() == 1;
}

void CContinuousCaptureSession::StartWarmer()
{
    // Blocks in the order the loop first writes them: slot by slot.
    std::vector<CaptureRingWarmer::Block> blocks;
    blocks.reserve(m_ring->Capacity());
    for (std::uint32_t i = 0; i < m_ring->Capacity(); ++i) {
        CCaptureFrame& frame = m_ring->Frame(i);
        blocks.push_back({frame.bits, frame.PixelBytes()});
    }
    const std::size_t ahead = WarmAheadBlocks(m_template.PixelBytes(), blocks.size());
    m_warmer = std::make_unique<CaptureRingWarmer>(std::move(blocks), ahead);
    // Without the thread the loop touches the pages itself, as it always could.
    m_warmer->Start();
}

int CContinuousCaptureSession::AllocSaveBuffers()
{
    m_encoders.clear();
    if (!m_system.allocate || m_template.infoHeader.biBitCount == 0)
        return 0;
    const int count = CaptureEncoderCount(settings.saveFormat, ProcessorsOfThisProcess());
    for (int i = 0; i < count; ++i) {
        m_encoders.push_back(std::make_unique<CaptureFrameEncoder>(settings.saveFormat, settings.quality));
        if (!m_encoders.back()->AllocFileImage(m_template, m_system.allocate)) {
            m_encoders.clear();
            return 0;
        }
    }
    return 1;
}
