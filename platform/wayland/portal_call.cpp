#include "platform/wayland/portal_call.h"

#include "platform/wayland/portal_request.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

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

// Waits for the answer; false when the deadline came first.
bool AwaitResponse(PortalResponse& response, std::chrono::milliseconds deadline)
{
    if (response.answered)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&response, &PortalResponse::Arrived, &loop, &QEventLoop::quit);
    timer.start(deadline);
    // The screen is being read: input waits until the answer is there.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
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
    const QDBusMessage reply = bus.call(message, QDBus::Block, static_cast<int>(deadline.count()));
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
    const bool answered = AwaitResponse(response, deadline);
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
