#include "clip/continuous_capture_encode_workers.h"

#include "clip/continuous_capture_session.h"
#include "platform/thread/scheduler_slice.h"

#include <algorithm>

namespace {

constexpr int kMinEncoders = 2;
// Each encoder keeps the largest file of the run in memory.
constexpr int kMaxEncoders = 8;
// Encoders yield the processor to the threads of the same niceness around
// them: a frame's encode can wait in the ring, the frame being taken cannot.
constexpr int kEncoderNiceness = 5;

}  // namespace

int CaptureEncoderCount(ImageFileType format, int processors)
{
    if (format == ImageFileType::Bmp)
        return 1;
    return std::clamp(processors, kMinEncoders, kMaxEncoders);
}

CaptureEncodeWorkers::CaptureEncodeWorkers(const std::vector<std::unique_ptr<CaptureFrameEncoder>>& encoders)
{
    m_workers.reserve(encoders.size());
    for (const std::unique_ptr<CaptureFrameEncoder>& encoder : encoders) {
        m_workers.push_back(std::make_unique<Worker>());
        m_workers.back()->encoder = encoder.get();
    }
}

CaptureEncodeWorkers::~CaptureEncodeWorkers()
{
    for (const std::unique_ptr<Worker>& worker : m_workers) {
        {
            std::lock_guard lock(worker->mutex);
            worker->stop = true;
        }
        worker->changed.notify_all();
    }
    for (const std::unique_ptr<Worker>& worker : m_workers)
        worker->thread.WaitForEndWithoutMessages(kWaitForever);
}

void CaptureEncodeWorkers::Start()
{
    for (const std::unique_ptr<Worker>& worker : m_workers) {
        Worker& w = *worker;
        w.threaded = w.thread.Start([&w] { Run(w); });
    }
}

void CaptureEncodeWorkers::Run(Worker& worker)
{
    // Encoding is work that may wait: the thread that takes the frames
    // must not wait for a processor behind it when it wakes at a frame's
    // time, nor share one with six busy encoders.
    RequestBatchScheduling();
    LowerThreadPriority(kEncoderNiceness);
    std::unique_lock lock(worker.mutex);
    for (;;) {
        worker.changed.wait(lock, [&] { return worker.stop || worker.frame != nullptr; });
        if (worker.stop)
            return;
        const CCaptureFrame& frame = *worker.frame;
        lock.unlock();
        int error = 0;
        const bool encoded = worker.encoder->Encode(frame, &error);
        lock.lock();
        worker.frame = nullptr;
        worker.encoded = encoded;
        worker.error = error;
        worker.done = true;
        worker.changed.notify_all();
    }
}

void CaptureEncodeWorkers::Submit(std::size_t w, const CCaptureFrame& frame)
{
    Worker& worker = *m_workers[w];
    {
        std::lock_guard lock(worker.mutex);
        worker.frame = &frame;
        worker.done = false;
    }
    worker.changed.notify_all();
}

bool CaptureEncodeWorkers::Wait(std::size_t w, int* error)
{
    Worker& worker = *m_workers[w];
    std::unique_lock lock(worker.mutex);
    if (!worker.threaded && worker.frame != nullptr) {
        const CCaptureFrame& frame = *worker.frame;
        worker.frame = nullptr;
        worker.encoded = worker.encoder->Encode(frame, &worker.error);
        worker.done = true;
    }
    worker.changed.wait(lock, [&] { return worker.done; });
    worker.done = false;
    *error = worker.error;
    return worker.encoded;
}
