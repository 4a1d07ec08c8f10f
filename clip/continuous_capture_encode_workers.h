// The saver's encoders at work side by side: each encoder has a thread of
// its own and takes one frame at a time. The saver hands frames out to free
// encoders and takes each result back when that frame's turn to be written
// comes, so that files are still written one after another in their order
// while the next frames are being encoded.
//
// Threads: Submit and Wait are the saver's (one thread); an encoder's thread
// reads the frame it was handed and writes only its own encoder, which the
// saver reads again once Wait has returned.
#pragma once

#include "clip/continuous_capture_frame_encoder.h"
#include "platform/thread/worker_thread.h"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

class CaptureEncodeWorkers {
public:
    explicit CaptureEncodeWorkers(const std::vector<std::unique_ptr<CaptureFrameEncoder>>& encoders);
    // Waits for the encodes in progress: the frames they read stay untouched
    // until then. A frame handed out but not begun is dropped.
    ~CaptureEncodeWorkers();
    CaptureEncodeWorkers(const CaptureEncodeWorkers&) = delete;
    CaptureEncodeWorkers& operator=(const CaptureEncodeWorkers&) = delete;

    // Starts a thread per encoder. An encoder whose thread cannot be made
    // encodes its frames inside Wait, on the saver's thread.
    void Start();
    std::size_t Size() const { return m_workers.size(); }
    // Hands the frame to encoder w, which must be free (never handed a
    // frame, or waited for since).
    void Submit(std::size_t w, const CCaptureFrame& frame);
    // Waits until encoder w has encoded its frame; true when it succeeded
    // (error: the system's reason, or 0). Encoder w is then free again, and
    // its bytes stay until it is handed the next frame.
    bool Wait(std::size_t w, int* error);
    CaptureFrameEncoder& Encoder(std::size_t w) { return *m_workers[w]->encoder; }

private:
    struct Worker {
        CaptureFrameEncoder* encoder = nullptr;
        std::mutex mutex;
        std::condition_variable changed;
        const CCaptureFrame* frame = nullptr;  // handed out, not encoded yet
        bool done = false;
        bool encoded = false;
        int error = 0;
        bool stop = false;
        bool threaded = false;
        CWorkerThread thread;
    };
    static void Run(Worker& worker);

    std::vector<std::unique_ptr<Worker>> m_workers;
};

// How many encoders a run of this format keeps: one per processor the
// process may use, at least 2 and at most 8, for JPEG and PNG, whose
// encoding takes far longer than writing; one for BMP, which is written as
// it is.
int CaptureEncoderCount(ImageFileType format, int processors);
