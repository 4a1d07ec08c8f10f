#include "platform/wayland/portal_call.h"

#include "platform/wayland/portal_request.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

#include <algorithm>

namespace {

const char kPortalPath[] = "/org/freedesktop/portal/desktop";
const char kRequestInterface[] = "org.freedesktop.portal.Request";
// The id of the program's desktop entry (kestrel.desktop).
const char kDesktopEntryId[] = "kestrel";

// Where the portal puts the request object of a token (it may say otherwise in its reply).
QString RequestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService();
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

bool ListenForResponse(
    QDBusConnection& bus, const QString& service, const QString& path, PortalResponse* response)
{
    return bus.connect(service, path, kRequestInterface, QStringLiteral("Response"), response,
        SLOT(OnResponse(uint, QVariantMap)));
}

void StopListening(
    QDBusConnection& bus, const QString& service, const QString& path, PortalResponse* response)
{
    bus.disconnect(service, path, kRequestInterface, QStringLiteral("Response"), response,
        SLOT(OnResponse(uint, QVariantMap)));
}

// Newer portals refuse host programs they cannot tie to a desktop entry:
// the entry's id is registered once, before the first request. Portals
// without the registry need nothing.
void RegisterWithHostRegistry(QDBusConnection& bus, const QString& service)
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QDBusMessage call = QDBusMessage::createMethodCall(service, kPortalPath,
        QStringLiteral("org.freedesktop.host.portal.Registry"), QStringLiteral("Register"));
    call << QString::fromLatin1(kDesktopEntryId) << QVariantMap();
    bus.call(call, QDBus::Block, 5000);
}

bool IsAbsenceError(QDBusError::ErrorType type)
{
    return type == QDBusError::ServiceUnknown || type == QDBusError::UnknownObject ||
        type == QDBusError::UnknownInterface || type == QDBusError::UnknownMethod;
}

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Remaining(Clock::time_point deadline)
{
    return std::max(std::chrono::milliseconds(0),
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
}

// Runs the program's loop until `arrived` is emitted or the deadline passes.
// The screen is being read: input waits until the picture is there, while
// everything else (painting, the window manager's pings) goes on, so that
// the program stays responsive however long the desktop takes to ask the
// person whether it may read the screen.
template <typename Sender, typename Signal>
void AwaitSignal(const Sender* sender, Signal arrived, Clock::time_point deadline)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(sender, arrived, &loop, &QEventLoop::quit);
    timer.start(Remaining(deadline));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The reply to a method call, waited for as above; an error reply when the deadline passed.
QDBusMessage CallAndAwait(QDBusConnection& bus, const QDBusMessage& call, Clock::time_point deadline)
{
    QDBusPendingCall pending = bus.asyncCall(call, static_cast<int>(Remaining(deadline).count()));
    if (!pending.isFinished()) {
        QDBusPendingCallWatcher watcher(pending);
        AwaitSignal(&watcher, &QDBusPendingCallWatcher::finished, deadline);
    }
    return pending.isFinished() ? pending.reply() : QDBusMessage::createError(QDBusError::Timeout, QString());
}

// Waits for the answer; false when the deadline came first.
bool AwaitResponse(PortalResponse& response, Clock::time_point deadline)
{
    if (!response.answered)
        AwaitSignal(&response, &PortalResponse::Arrived, deadline);
    return response.answered;
}

}  // namespace

QString NewPortalHandleToken()
{
    static QAtomicInt counter;
    return QStringLiteral("kestrel%1_%2").arg(::getpid()).arg(counter.fetchAndAddRelaxed(1) + 1);
}

QDBusConnection PortalBus()
{
    return QDBusConnection::sessionBus();
}

PortalOutcome CallPortalRequest(
    const PortalCall& call, std::chrono::milliseconds deadline, QVariantMap& results)
{
    // The answer arrives through the event loop of an application object.
    if (QCoreApplication::instance() == nullptr)
        return PortalOutcome::kFailed;
    const Clock::time_point until = Clock::now() + deadline;
    QDBusConnection bus = PortalBus();
    if (!bus.isConnected())
        return PortalOutcome::kNoPortal;
    const QString service = PortalServiceName();
    RegisterWithHostRegistry(bus, service);

    const QString token = NewPortalHandleToken();
    QString path = RequestPath(bus, token);
    PortalResponse response;
    // Listening starts before the request, so that no answer is missed.
    if (!ListenForResponse(bus, service, path, &response))
        return PortalOutcome::kFailed;

    QDBusMessage message = QDBusMessage::createMethodCall(service, kPortalPath, call.interface, call.method);
    QVariantMap options = call.options;
    options.insert(QStringLiteral("handle_token"), token);
    message.setArguments(call.leading);
    message << options;
    const QDBusMessage reply = CallAndAwait(bus, message, until);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        StopListening(bus, service, path, &response);
        return IsAbsenceError(QDBusError(reply).type()) ? PortalOutcome::kNoPortal : PortalOutcome::kFailed;
    }
    const QString handle = qvariant_cast<QDBusObjectPath>(reply.arguments().first()).path();
    if (!handle.isEmpty() && handle != path) {
        // An older portal chose the request's path itself.
        StopListening(bus, service, path, &response);
        path = handle;
        if (!ListenForResponse(bus, service, path, &response))
            return PortalOutcome::kFailed;
    }
    const bool answered = AwaitResponse(response, until);
    StopListening(bus, service, path, &response);
    if (!answered) {
        bus.call(QDBusMessage::createMethodCall(service, path, kRequestInterface, QStringLiteral("Close")),
            QDBus::NoBlock);
        return PortalOutcome::kTimedOut;
    }
    if (response.code == 1)
        return PortalOutcome::kCancelled;
    if (response.code != 0)
        return PortalOutcome::kFailed;
    results = response.results;
    return PortalOutcome::kTaken;
}
