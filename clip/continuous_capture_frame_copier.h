// Copies each frame's picture into its ring slot on a thread of its own and
// publishes the frame to the saver, while the capture loop goes on to wait
// for the next frame's moment. The copy is 8 MB for a full-HD screen: about
// a millisecond, but on a busy machine it took 20-50 ms of processor time
// now and then, and on the loop's own thread that made the next frame late.
//
// One frame at a time: the loop hands a frame over only after the one before
// has been published (Wait), so frames are published in their order, and the
// loop's choice of the next slot never meets a slot still being written. The
// loop leaves the picture and the slot alone until Wait has returned.
#pragma once

#include "clip/continuous_capture_frame_ring.h"
#include "platform/image/image_class.h"
#include "platform/thread/worker_thread.h"

#include <condition_variable>
#include <mutex>

// The picture's rows into the slot's pixels: frames are bottom-up, so the
// picture's top row is the last in memory. A picture of another size fills
// what both hold.
void CopyPictureIntoFrame(const CImage& picture, CCaptureFrame& slot);

class CaptureFrameCopier {
public:
    explicit CaptureFrameCopier(CCaptureFrameRing& ring) : m_ring(ring) { }
    // Publishes the frame in hand, then ends the thread.
    ~CaptureFrameCopier();
    CaptureFrameCopier(const CaptureFrameCopier&) = delete;
    CaptureFrameCopier& operator=(const CaptureFrameCopier&) = delete;

    // Starts the thread; without it each Copy copies on the caller's thread.
    void Start();
    // Copies the picture into the slot, the ring's write slot, and advances
    // the ring's write position.
    void Copy(const CImage& picture, CCaptureFrame& slot);
    // Returns once the frame handed over last is published.
    void Wait();

private:
    void Run();
    void CopyAndPublish(const CImage& picture, CCaptureFrame& slot);

    CCaptureFrameRing& m_ring;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const CImage* m_picture = nullptr;  // handed over, not published yet
    CCaptureFrame* m_slot = nullptr;
    bool m_stop = false;
    bool m_threaded = false;
    CWorkerThread m_thread;
};
