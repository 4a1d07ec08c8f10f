// The ring's hand-off between the two threads: every frame arrives whole and
// in order, and neither side ever touches a slot the other one holds.
#include "clip/continuous_capture_frame_ring.h"

#include "continuous_capture_fakes.h"
#include "imaging/dib_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kFrames = 20000;

TEST(CaptureFrameRingHandOff, EveryFrameArrivesWholeAndInOrder)
{
    CCaptureFrameRing ring(3);
    for (std::uint32_t i = 0; i < ring.Capacity(); ++i) {
        CCaptureFrame& frame = ring.Frame(i);
        ASSERT_EQ(InitDibHeaders(&frame.fileHeader, &frame.infoHeader, 16, 4, 32, 0, 0, 0), 1);
        ASSERT_EQ(frame.AllocBits(DefaultCaptureBlockAllocator()), 1);
    }
    const std::uint32_t bytes = ring.Frame(0).PixelBytes();
    std::atomic<int> badFrames{0};
    std::atomic<int> badCounts{0};

    std::thread saver([&] {
        for (int k = 0; k < kFrames;) {
            CCaptureFrame* frame = ring.GetReadSlot();
            if (frame == nullptr) {
                std::this_thread::yield();
                continue;
            }
            const std::int64_t count = ring.GetCount();
            if (count < 1 || count > 3)
                ++badCounts;
            const BYTE expected = static_cast<BYTE>(k % 251);
            for (std::uint32_t b = 0; b < bytes; ++b) {
                if (frame->bits[b] != expected) {
                    ++badFrames;
                    break;
                }
            }
            frame->bits[0] = 0xFF;  // the saver's own use of its slot
            ring.AdvanceRead();
            ++k;
        }
    });
    for (int k = 0; k < kFrames;) {
        CCaptureFrame* frame = ring.GetWriteSlot();
        if (frame == nullptr) {
            std::this_thread::yield();
            continue;
        }
        std::memset(frame->bits, k % 251, bytes);
        ring.AdvanceWrite();
        ++k;
    }
    saver.join();
    EXPECT_EQ(badFrames.load(), 0);
    EXPECT_EQ(badCounts.load(), 0);
    EXPECT_EQ(ring.GetCount(), 0);
    EXPECT_EQ(ring.ReadLap(), static_cast<std::uint32_t>(kFrames / 3));
}

// Frame k's row y is qRgb(k, y % 256, y / 256): a row out of place, a frame
// out of order or one mixed with the next shows. Each copy writes into the
// picture's own memory, as a grab into reused memory does, from its last
// row up: rows a copy out of that picture has yet to read change first.
class RowScreen : public ContinuousCaptureScreen {
public:
    bool Open() override { return true; }
    void Close() override { }
    bool Copy(CImage& picture, int, int) override
    {
        ++m_copies;
        for (int y = picture.GetHeight() - 1; y >= 0; --y)
            std::fill_n(
                reinterpret_cast<QRgb*>(picture.GetRow(y)), picture.GetWidth(), RowColour(m_copies, y));
        return true;
    }
    std::optional<CaptureCursor> Cursor() override { return std::nullopt; }
    static QRgb RowColour(int k, int y) { return qRgb(k % 256, y % 256, y / 256); }

private:
    int m_copies = 0;
};

// How many rows of a bottom-up frame differ from frame k of RowScreen.
int RowsUnlike(const CCaptureFrame& frame, int k)
{
    const int width = frame.infoHeader.biWidth;
    const int height = frame.infoHeader.biHeight;
    int unlike = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(
            frame.bits + static_cast<std::size_t>(height - 1 - y) * GetDibStride(32, width));
        unlike += std::any_of(row, row + width, [&](QRgb p) { return p != RowScreen::RowColour(k, y); });
    }
    return unlike;
}

TEST(CaptureFrameRingHandOff, TheLoopsFramesArriveWholeAndInOrderWhileTheSaverTakesThem)
{
    // The loop goes from frame to frame without pause (its clock moves only
    // when it waits), so each frame is grabbed while the one before is still
    // being copied into its slot, and the saver hands slots back meanwhile,
    // whose pixels the next new slots take.
    constexpr int kCount = 60;
    constexpr int kSide = 408;
    FakeCaptureRig rig;
    rig.session.SetScreen(std::make_unique<RowScreen>());
    ContinuousCaptureSettings& s = rig.session.settings;
    s.count = kCount;
    s.intervalTenths = 1;
    ASSERT_EQ(rig.session.PrepareRing(kSide, kSide, 32), 1);
    CCaptureFrameRing& ring = *rig.session.Ring();
    ASSERT_EQ(ring.Capacity(), static_cast<std::uint32_t>(kCount));

    std::atomic<bool> loopEnded{false};
    std::vector<int> unlike;  // per frame saved, in the order saved
    std::thread saver([&] {
        for (int k = 1; k <= kCount;) {
            CCaptureFrame* frame = ring.GetReadSlot();
            if (frame == nullptr) {
                if (loopEnded.load())
                    return;
                std::this_thread::yield();
                continue;
            }
            unlike.push_back(RowsUnlike(*frame, k));
            ring.AdvanceRead();
            ++k;
        }
    });
    const int result = rig.session.RunCaptureLoop(nullptr, RECT{0, 0, kSide, kSide}, kSide, kSide);
    loopEnded = true;
    saver.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(unlike, std::vector<int>(kCount, 0));
}

}  // namespace
