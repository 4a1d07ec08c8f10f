#include "clip/continuous_capture_frame_copier.h"

#include "clip/continuous_capture_thread_host.h"
#include "imaging/dib_helpers.h"
#include "platform/thread/scheduler_slice.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

void CopyPictureIntoFrame(const CImage& picture, CCaptureFrame& slot)
{
    const int width = slot.infoHeader.biWidth;
    const int height = std::abs(slot.infoHeader.biHeight);
    const int bpp = slot.infoHeader.biBitCount;
    const std::size_t stride = GetDibStride(bpp, width);
    const std::size_t rowBytes = std::min<std::size_t>(
        static_cast<std::size_t>(std::min(width, picture.GetWidth())) * (bpp / 8), stride);
    const int rows = std::min(height, picture.GetHeight());
    for (int y = 0; y < rows; ++y)
        std::memcpy(
            slot.bits + static_cast<std::size_t>(height - 1 - y) * stride, picture.GetRow(y), rowBytes);
}

CaptureFrameCopier::~CaptureFrameCopier()
{
    Wait();
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.WaitForEndWithoutMessages(kWaitForever);
}

void CaptureFrameCopier::Start()
{
    m_threaded = m_thread.Start([this] { Run(); });
}

void CaptureFrameCopier::Copy(const CImage& picture, CCaptureFrame& slot)
{
    if (!m_threaded) {
        CopyAndPublish(picture, slot);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_picture = &picture;
        m_slot = &slot;
    }
    m_changed.notify_all();
}

void CaptureFrameCopier::Wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_slot == nullptr; });
}

void CaptureFrameCopier::Run()
{
    // Woken at each frame's moment, like the loop itself.
    RequestShortSchedulerSlices(kCaptureSliceUs);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || m_slot != nullptr; });
        if (m_slot == nullptr)
            return;  // stopped with nothing in hand
        const CImage& picture = *m_picture;
        CCaptureFrame& slot = *m_slot;
        lock.unlock();
        CopyAndPublish(picture, slot);
        lock.lock();
        m_picture = nullptr;
        m_slot = nullptr;
        m_changed.notify_all();
    }
}

void CaptureFrameCopier::CopyAndPublish(const CImage& picture, CCaptureFrame& slot)
{
    CopyPictureIntoFrame(picture, slot);
    // The frame is complete: only now does the saver see it.
    m_ring.AdvanceWrite();
}
