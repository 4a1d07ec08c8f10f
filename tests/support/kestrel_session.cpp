#include "tests/support/kestrel_session.h"

#include "tests/support/kestrel_process.h"
#include "tests/support/window_on_screen.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>

QString KestrelSession::MissingTool(std::initializer_list<const char*> tools)
{
    for (const char* tool : tools)
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QString::fromLatin1(tool);
    return {};
}

KestrelSession::KestrelSession(const KestrelDesktop& desktop)
{
    m_server = std::make_unique<PrivateXvfb>(desktop.screen.width(), desktop.screen.height());
    if (!m_server->running()) {
        m_fault = QStringLiteral("Xvfb did not start");
        return;
    }
    if (!desktop.resources.isEmpty())
        RunTool(Display(), QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("RESOURCE_MANAGER"),
                QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                QString::fromUtf8(desktop.resources)});
    if (desktop.windowManager)
        m_wm = std::make_unique<PrivateOpenbox>(m_server->display());
    if (m_wm && !m_wm->running())
        m_fault = QStringLiteral("openbox did not start");
    else if (!m_dir.isValid())
        m_fault = QStringLiteral("no temporary folder");
    else if ((m_binary = CopyKestrelInto(m_dir.path())).isEmpty())
        m_fault = QStringLiteral("the built kestrel could not be copied");
}

KestrelSession::~KestrelSession()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(30000);
    }
    m_wm.reset();
    m_server.reset();
}

QString KestrelSession::Display() const
{
    return m_server ? m_server->display() : QString();
}

bool KestrelSession::WriteSettings(const QByteArray& text) const
{
    QFile cfg(Cfg());
    return cfg.open(QIODevice::WriteOnly) && cfg.write(text) == text.size() && cfg.flush();
}

bool KestrelSession::Start(const QStringList& args, const QProcessEnvironment& extra)
{
    QProcessEnvironment environment = DisplayEnvironment(Display());
    environment.insert(extra);
    m_process.setProcessEnvironment(environment);
    EndWithThisProcess(m_process);
    m_process.setWorkingDirectory(QDir::tempPath());
    if (m_errorFile.isEmpty())
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        m_process.setStandardErrorFile(m_errorFile);
    m_process.start(m_binary, args);
    return m_process.waitForStarted(30000);
}

QString KestrelSession::WaitForFrame()
{
    const QString framePattern = QStringLiteral("^Kestrel Ver\\.1\\.00$");
    const QString questionPattern = QStringLiteral("^Kestrel$");
    QString frame;
    WaitFor(
        [&] {
            frame = Windows(framePattern).value(0);
            if (frame.isEmpty()) {
                // The first-run question comes before the frame: "No" goes on without the manual.
                const QString question = Windows(questionPattern).value(0);
                if (!question.isEmpty())
                    PressKeysOn(question, QStringLiteral("alt+n"));
            }
            return !frame.isEmpty();
        },
        kWindowDeadlineMs);
    return frame;
}

bool KestrelSession::Stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    if (kill(static_cast<pid_t>(m_process.processId()), SIGTERM) != 0)
        return false;
    return m_process.waitForFinished(kWindowDeadlineMs);
}

QString KestrelSession::Xdotool(const QStringList& args) const
{
    return RunTool(Display(), QStringLiteral("xdotool"), args);
}

QStringList KestrelSession::Windows(const QString& nameRegex) const
{
    return Xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                       QStringLiteral("--pid"), QString::number(m_process.processId()),
                       QStringLiteral("--name"), nameRegex})
        .split(u'\n', Qt::SkipEmptyParts);
}

QString KestrelSession::WaitForWindow(const QString& nameRegex, int timeoutMs) const
{
    QString found;
    WaitFor(
        [&] {
            found = Windows(nameRegex).value(0);
            return !found.isEmpty();
        },
        timeoutMs);
    return found;
}

QString KestrelSession::WaitForWindowLike(const std::function<bool(const QRect&)>& like) const
{
    QString found;
    WaitFor(
        [&] {
            for (const QString& w : Windows()) {
                const QRect r = Geometry(w);
                if (!r.isEmpty() && like(r))
                    found = w;
            }
            return !found.isEmpty();
        },
        kWindowDeadlineMs);
    return found;
}

QRect KestrelSession::Geometry(const QString& window) const
{
    return WindowRectOnScreen(Display(), window);
}

QRect KestrelSession::SettledGeometry(const QString& window) const
{
    QRect last;
    WaitFor(
        [&] {
            const QRect now = Geometry(window);
            const bool still = !now.isEmpty() && now == last;
            last = now;
            return still;
        },
        kWindowDeadlineMs);
    return last;
}

void KestrelSession::MoveTo(QPoint at) const
{
    // Each xdotool run has ended before the next starts: the server has the
    // pointer there before the click comes.
    Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

void KestrelSession::Click(QPoint at) const
{
    MoveTo(at);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

bool KestrelSession::PressKeysOn(const QString& window, const QString& keys) const
{
    return PressKeysOnWindow(Display(), window, keys);
}

QString KestrelSession::OpenWindowWith(
    const QString& window, const QString& keys, const QString& titleRegex) const
{
    QString opened;
    for (int attempt = 0; attempt < 3 && opened.isEmpty(); ++attempt) {
        PressKeysOn(window, keys);
        opened = WaitForWindow(titleRegex, kWindowDeadlineMs / 3);
    }
    return opened;
}

bool KestrelSession::WaitForFocus(const QString& window) const
{
    return WaitFor([&] { return Xdotool({QStringLiteral("getwindowfocus")}) == window; }, kWindowDeadlineMs);
}

void KestrelSession::KeepScreenshot(const QString& name) const
{
    ::KeepScreenshot(Display(), name);
}
