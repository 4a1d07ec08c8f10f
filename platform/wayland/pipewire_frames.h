// The newest picture of a PipeWire video stream (a screen cast): the stream
// runs on a PipeWire thread of its own, which keeps the last picture that
// came. A desktop sends a picture only when the screen changes, so the last
// one is the screen as it stands. Thread-safe.
#pragma once

#include <QImage>
#include <QPoint>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

struct pw_buffer;

class PipeWireFrames {
public:
    // Connects to `node` on the PipeWire remote `fd` (which it takes over);
    // the pictures show the desktop from `topLeft` on. Null when the stream
    // cannot be set up.
    static std::unique_ptr<PipeWireFrames> Connect(int fd, std::uint32_t node, QPoint topLeft);
    ~PipeWireFrames();
    PipeWireFrames(const PipeWireFrames&) = delete;
    PipeWireFrames& operator=(const PipeWireFrames&) = delete;

    // Waits at most `wait` for the first picture; false when none came.
    bool WaitForFirst(std::chrono::milliseconds wait);
    // A picture of the cast's part of the desktop from elsewhere (a
    // screenshot), lying at `topLeft`, that stands until the stream's first
    // picture comes.
    void SetFirstPicture(const QImage& picture, QPoint topLeft);
    // The newest picture (Format_RGB32, opaque; shared, not copied) and
    // where it lies on the desktop. False before any picture and once the
    // stream has ended.
    bool Newest(QImage& picture, QPoint& topLeft);
    // Pictures received so far.
    std::uint64_t Received();

    // The stream's side (its thread).
    struct Stream;
    void OnFormat(int width, int height, bool hasAlpha);
    void OnPicture(const void* data, int stride, std::uint32_t size);
    void OnEnded();

private:
    PipeWireFrames() = default;

    std::unique_ptr<Stream> m_stream;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    QImage m_picture;  // Format_RGB32; the stream's size
    QImage m_spare;    // the stream thread's own: the next picture is copied into it
    QPoint m_topLeft;  // where m_picture lies on the desktop
    QPoint m_streamTopLeft;
    int m_width = 0;  // the stream's format
    int m_height = 0;
    bool m_hasAlpha = false;
    bool m_fromStream = false;
    bool m_ended = false;
    std::uint64_t m_received = 0;
};
