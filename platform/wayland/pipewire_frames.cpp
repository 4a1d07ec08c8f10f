#include "platform/wayland/pipewire_frames.h"

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <QLoggingCategory>

#include <unistd.h>

#include <cstring>
#include <mutex>

struct PipeWireFrames::Stream {
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook listener{};
    PipeWireFrames* owner = nullptr;
};

namespace {

// Its changes of state tell why a run's pictures stopped
// (QT_LOGGING_RULES="kestrel.screencast.stream.debug=true" shows every one).
Q_LOGGING_CATEGORY(lcStream, "kestrel.screencast.stream", QtInfoMsg)

void OnParamChanged(void* data, uint32_t id, const spa_pod* param)
{
    auto* s = static_cast<PipeWireFrames::Stream*>(data);
    if (param == nullptr || id != SPA_PARAM_Format)
        return;
    spa_video_info_raw info{};
    if (spa_format_video_raw_parse(param, &info) < 0)
        return;
    s->owner->OnFormat(static_cast<int>(info.size.width), static_cast<int>(info.size.height),
        info.format == SPA_VIDEO_FORMAT_BGRA);
    // Pixels in memory the program can read, never a GPU buffer.
    std::uint8_t buffer[256];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    const spa_pod* buffers = static_cast<const spa_pod*>(spa_pod_builder_add_object(&b,
        SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
    pw_stream_update_params(s->stream, &buffers, 1);
}

void OnProcess(void* data)
{
    auto* s = static_cast<PipeWireFrames::Stream*>(data);
    // Only the newest of what waits counts.
    pw_buffer* newest = nullptr;
    while (pw_buffer* next = pw_stream_dequeue_buffer(s->stream)) {
        if (newest != nullptr)
            pw_stream_queue_buffer(s->stream, newest);
        newest = next;
    }
    if (newest == nullptr)
        return;
    const spa_buffer* buffer = newest->buffer;
    if (buffer->n_datas > 0) {
        const spa_data& d = buffer->datas[0];
        const bool whole = d.data != nullptr && d.chunk != nullptr && d.chunk->size > 0 &&
            (d.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED) == 0 && d.chunk->offset < d.maxsize &&
            d.chunk->size <= d.maxsize - d.chunk->offset;
        if (whole)
            s->owner->OnPicture(
                static_cast<const std::uint8_t*>(d.data) + d.chunk->offset, d.chunk->stride, d.chunk->size);
    }
    pw_stream_queue_buffer(s->stream, newest);
}

void OnStateChanged(void* data, pw_stream_state old, pw_stream_state state, const char* error)
{
    auto* s = static_cast<PipeWireFrames::Stream*>(data);
    if (state != PW_STREAM_STATE_ERROR && state != PW_STREAM_STATE_UNCONNECTED) {
        qCDebug(lcStream) << "the screen cast's stream:" << pw_stream_state_as_string(old) << "->"
                          << pw_stream_state_as_string(state);
        return;
    }
    qCInfo(lcStream) << "the screen cast's stream ended:" << pw_stream_state_as_string(old) << "->"
                     << pw_stream_state_as_string(state) << (error ? error : "");
    s->owner->OnEnded();
}

const pw_stream_events kStreamEvents = [] {
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = OnStateChanged;
    events.param_changed = OnParamChanged;
    events.process = OnProcess;
    return events;
}();

// The formats taken: 32-bit pixels in the memory order of Format_RGB32, at
// any size and rate.
const spa_pod* OfferedFormat(spa_pod_builder& b)
{
    spa_rectangle size{1920, 1080}, minSize{1, 1}, maxSize{16384, 16384};
    spa_fraction rate{30, 1}, minRate{0, 1}, maxRate{1000, 1};
    return static_cast<const spa_pod*>(spa_pod_builder_add_object(&b, SPA_TYPE_OBJECT_Format,
        SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
        SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_CHOICE_ENUM_Id(3, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&size, &minSize, &maxSize),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&rate, &minRate, &maxRate)));
}

void StopStream(PipeWireFrames::Stream& s)
{
    if (s.loop == nullptr)
        return;
    pw_thread_loop_stop(s.loop);
    if (s.stream != nullptr) {
        // Its end here is the program's own, not news.
        spa_hook_remove(&s.listener);
        pw_stream_destroy(s.stream);
    }
    if (s.core != nullptr)
        pw_core_disconnect(s.core);
    if (s.context != nullptr)
        pw_context_destroy(s.context);
    pw_thread_loop_destroy(s.loop);
    s = PipeWireFrames::Stream{};
}

}  // namespace

std::unique_ptr<PipeWireFrames> PipeWireFrames::Connect(int fd, std::uint32_t node, QPoint topLeft)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { pw_init(nullptr, nullptr); });
    std::unique_ptr<PipeWireFrames> frames(new PipeWireFrames);
    frames->m_streamTopLeft = topLeft;
    frames->m_stream = std::make_unique<Stream>();
    Stream& s = *frames->m_stream;
    s.owner = frames.get();
    s.loop = pw_thread_loop_new("kestrel-cast", nullptr);
    if (s.loop == nullptr) {
        ::close(fd);
        return nullptr;
    }
    s.context = pw_context_new(pw_thread_loop_get_loop(s.loop), nullptr, 0);
    if (s.context == nullptr || pw_thread_loop_start(s.loop) < 0) {
        ::close(fd);
        StopStream(s);
        return nullptr;
    }
    pw_thread_loop_lock(s.loop);
    s.core = pw_context_connect_fd(s.context, fd, nullptr, 0);  // takes the descriptor, also on failure
    bool connected = false;
    if (s.core != nullptr) {
        s.stream = pw_stream_new(s.core, "kestrel-screen",
            pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE,
                "Screen", nullptr));
        if (s.stream != nullptr) {
            pw_stream_add_listener(s.stream, &s.listener, &kStreamEvents, &s);
            std::uint8_t buffer[1024];
            spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
            const spa_pod* format = OfferedFormat(b);
            connected =
                pw_stream_connect(s.stream, PW_DIRECTION_INPUT, node,
                    static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
                    &format, 1) == 0;
        }
    }
    pw_thread_loop_unlock(s.loop);
    if (!connected) {
        StopStream(s);
        return nullptr;
    }
    return frames;
}

PipeWireFrames::~PipeWireFrames()
{
    if (m_stream)
        StopStream(*m_stream);
}

void PipeWireFrames::OnFormat(int width, int height, bool hasAlpha)
{
    std::lock_guard lock(m_mutex);
    m_width = width;
    m_height = height;
    m_hasAlpha = hasAlpha;
}

void PipeWireFrames::OnPicture(const void* data, int stride, std::uint32_t size)
{
    int width = 0, height = 0;
    bool hasAlpha = false;
    {
        std::lock_guard lock(m_mutex);
        width = m_width;
        height = m_height;
        hasAlpha = m_hasAlpha;
    }
    const int rowBytes = width * 4;
    if (width <= 0 || height <= 0 || stride < rowBytes ||
        static_cast<std::uint64_t>(stride) * (height - 1) + rowBytes > size)
        return;
    // Copied outside the lock, so that a reader waits only for the exchange.
    // A picture a reader still holds is left to it.
    QImage picture = std::move(m_spare);
    if (picture.size() != QSize(width, height) || !picture.isDetached())
        picture = QImage(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return;
    const auto* from = static_cast<const std::uint8_t*>(data);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(picture.scanLine(y));
        std::memcpy(line, from + static_cast<std::size_t>(y) * stride, rowBytes);
        if (hasAlpha)
            for (int x = 0; x < width; ++x)
                line[x] |= 0xFF000000u;
    }
    {
        std::lock_guard lock(m_mutex);
        std::swap(m_picture, picture);
        m_topLeft = m_streamTopLeft;
        m_fromStream = true;
        ++m_received;
    }
    m_arrived.notify_all();
    m_spare = std::move(picture);
}

void PipeWireFrames::OnEnded()
{
    std::lock_guard lock(m_mutex);
    m_ended = true;
    m_arrived.notify_all();
}

bool PipeWireFrames::WaitForFirst(std::chrono::milliseconds wait)
{
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, wait, [this] { return m_fromStream || m_ended; }) && m_fromStream;
}

void PipeWireFrames::SetFirstPicture(const QImage& picture, QPoint topLeft)
{
    std::lock_guard lock(m_mutex);
    if (m_fromStream)
        return;
    m_picture = picture;
    m_topLeft = topLeft;
}

bool PipeWireFrames::Newest(QImage& picture, QPoint& topLeft)
{
    std::lock_guard lock(m_mutex);
    if (m_ended || m_picture.isNull())
        return false;
    picture = m_picture;
    topLeft = m_topLeft;
    return true;
}

std::uint64_t PipeWireFrames::Received()
{
    std::lock_guard lock(m_mutex);
    return m_received;
}
