#include "platform/wayland/screen_frame_source.h"

#include "platform/gdi/screen_part.h"
#include "platform/wayland/pipewire_frames.h"
#include "platform/wayland/portal_screen_cast.h"
#include "platform/wayland/portal_screenshot.h"
#include "platform/wayland/session_kind.h"
#include "platform/window/ui_thread.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include <chrono>

namespace {

Q_LOGGING_CATEGORY(lcCast, "kestrel.screencast")

// A desktop sends its first picture as the stream starts; one that waits for
// the screen to change is given a screenshot to stand until then.
constexpr std::chrono::milliseconds kFirstPictureWait{1000};

QRect QRectOf(const RECT& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QString ReadToken()
{
    QFile file(ScreenCastTokenPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

void WriteToken(const QString& token)
{
    const QString path = ScreenCastTokenPath();
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(token.toUtf8()) < 0 || !file.commit())
        qCWarning(lcCast) << "the screen cast's restore token could not be kept in" << path;
}

// One screenshot request per picture, made on the UI thread (its answer
// comes through the UI thread's event loop).
class ScreenshotFrames final : public ScreenFrameSource {
public:
    bool Read(const RECT& rect, QImage& image) override
    {
        QImage whole;
        PortalOutcome outcome = PortalOutcome::kFailed;
        if (!CallOnUiThread([&] { outcome = TakePortalScreenshot(whole); }) ||
            outcome != PortalOutcome::kTaken)
            return false;
        QImage part = ScreenPart(whole, QRectOf(rect));
        if (part.isNull())
            return false;
        image = std::move(part);
        return true;
    }
};

// The newest picture of one monitor's screen cast.
class ScreenCastFrames final : public ScreenFrameSource {
public:
    explicit ScreenCastFrames(NewestCastPicture newest) : m_newest(std::move(newest)) { }
    ScreenCastFrames(std::unique_ptr<PortalScreenCast> session, std::unique_ptr<PipeWireFrames> frames)
        : m_session(std::move(session)), m_frames(std::move(frames))
    {
        m_newest = [stream = m_frames.get()](
                       QImage& picture, QPoint& topLeft) { return stream->Newest(picture, topLeft); };
    }
    ~ScreenCastFrames() override
    {
        m_frames.reset();
        // The session's end is a message on the bus, sent where the session began.
        if (m_session)
            CallOnUiThread([this] { m_session.reset(); });
    }
    bool Read(const RECT& rect, QImage& image) override
    {
        QImage picture;
        QPoint topLeft;
        if (!m_newest(picture, topLeft))
            return false;
        if (!QRect(topLeft, picture.size()).intersects(QRectOf(rect))) {
            // The person shared a monitor that does not show the target: the
            // next run asks again rather than sharing that one for good.
            ForgetScreenCastToken();
            return false;
        }
        QImage part = ScreenPart(picture, QRectOf(rect).translated(-topLeft));
        if (part.isNull())
            return false;
        image = std::move(part);
        return true;
    }

private:
    std::unique_ptr<PortalScreenCast> m_session;
    std::unique_ptr<PipeWireFrames> m_frames;
    NewestCastPicture m_newest;
};

// On the UI thread: the screen cast where the desktop serves it, else screenshots.
std::unique_ptr<ScreenFrameSource> OpenOnUiThread()
{
    auto session = std::make_unique<PortalScreenCast>();
    const QString token = ReadToken();
    ScreenCastStart start = session->Start(token);
    if (start.outcome == PortalOutcome::kFailed && !token.isEmpty()) {
        // A token the desktop no longer takes: the person is asked anew.
        session = std::make_unique<PortalScreenCast>();
        start = session->Start(QString());
    }
    if (start.outcome == PortalOutcome::kCancelled || start.outcome == PortalOutcome::kTimedOut) {
        qCInfo(lcCast) << "the screen cast was refused or not answered";
        return nullptr;
    }
    if (start.outcome != PortalOutcome::kTaken) {
        qCInfo(lcCast) << "no screen cast here (outcome" << static_cast<int>(start.outcome)
                       << "): one screenshot a picture";
        return std::make_unique<ScreenshotFrames>();
    }
    if (!start.nextRestoreToken.isEmpty())
        WriteToken(start.nextRestoreToken);
    std::unique_ptr<PipeWireFrames> frames =
        PipeWireFrames::Connect(start.pipeWireFd, start.node, start.area.topLeft());
    if (!frames) {
        qCInfo(lcCast) << "the screen cast's stream did not connect: one screenshot a picture";
        return std::make_unique<ScreenshotFrames>();
    }
    if (!frames->WaitForFirst(kFirstPictureWait)) {
        QImage desktop;
        if (TakePortalScreenshot(desktop) != PortalOutcome::kTaken)
            return nullptr;
        // It stands for the shared monitor alone, as the stream's pictures will.
        if (start.area.isEmpty())
            frames->SetFirstPicture(desktop, QPoint(0, 0));
        else
            frames->SetFirstPicture(ScreenPart(desktop, start.area), start.area.topLeft());
    }
    return std::make_unique<ScreenCastFrames>(std::move(session), std::move(frames));
}

}  // namespace

bool ScreenReadThroughDesktop()
{
    return CurrentSessionKind() == SessionKind::kWayland;
}

std::unique_ptr<ScreenFrameSource> OpenScreenFrameSource()
{
    if (!ScreenReadThroughDesktop())
        return nullptr;
    std::unique_ptr<ScreenFrameSource> source;
    CallOnUiThread([&] { source = OpenOnUiThread(); });
    return source;
}

std::unique_ptr<ScreenFrameSource> ScreenCastSourceForTesting(NewestCastPicture newest)
{
    return std::make_unique<ScreenCastFrames>(std::move(newest));
}

void ForgetScreenCastToken()
{
    QFile::remove(ScreenCastTokenPath());
}

QString ScreenCastTokenPath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/kestrel/screen-cast-token");
}
