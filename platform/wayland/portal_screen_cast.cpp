#include "platform/wayland/portal_screen_cast.h"

#include "platform/wayland/portal_call.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>

#include <fcntl.h>

namespace {

const char kPortalPath[] = "/org/freedesktop/portal/desktop";
const char kScreenCast[] = "org.freedesktop.portal.ScreenCast";
// SelectSources: monitors only; the cursor left out of the picture, as a
// screenshot leaves it (the capture draws it itself where asked); the
// person's choice kept until they withdraw it.
constexpr uint kSourceMonitor = 1;
constexpr uint kCursorHidden = 1;
constexpr uint kPersistUntilRevoked = 2;

// The cursor modes the desktop offers (a bit each); 0 when it does not say.
uint AvailableCursorModes()
{
    QDBusMessage get = QDBusMessage::createMethodCall(PortalServiceName(), kPortalPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QString::fromLatin1(kScreenCast) << QStringLiteral("AvailableCursorModes");
    const QDBusMessage reply = PortalBus().call(get, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    return qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toUInt();
}

QPoint PairOf(const QVariant& value)
{
    int a = 0, b = 0;
    const QDBusArgument argument = qvariant_cast<QDBusArgument>(value);
    argument.beginStructure();
    argument >> a >> b;
    argument.endStructure();
    return QPoint(a, b);
}

// The first stream of Start's results (a(ua{sv})): its node and the
// monitor's place.
bool FirstStream(const QVariant& streams, std::uint32_t& node, QRect& area)
{
    const QDBusArgument argument = qvariant_cast<QDBusArgument>(streams);
    bool found = false;
    argument.beginArray();
    while (!argument.atEnd()) {
        uint id = 0;
        QVariantMap properties;
        argument.beginStructure();
        argument >> id >> properties;
        argument.endStructure();
        if (found)
            continue;
        found = true;
        node = id;
        if (properties.contains(QStringLiteral("position")) && properties.contains(QStringLiteral("size"))) {
            const QPoint size = PairOf(properties.value(QStringLiteral("size")));
            area = QRect(PairOf(properties.value(QStringLiteral("position"))), QSize(size.x(), size.y()));
        }
    }
    argument.endArray();
    return found;
}

}  // namespace

PortalScreenCast::~PortalScreenCast()
{
    if (m_session.isEmpty())
        return;
    PortalBus().call(QDBusMessage::createMethodCall(PortalServiceName(), m_session,
                         QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")),
        QDBus::NoBlock);
}

ScreenCastStart PortalScreenCast::Fail(PortalOutcome outcome)
{
    ScreenCastStart start;
    start.outcome = outcome;
    return start;
}

ScreenCastStart PortalScreenCast::Start(const QString& restoreToken, std::chrono::milliseconds deadline)
{
    QVariantMap results;
    PortalOutcome outcome =
        CallPortalRequest({QString::fromLatin1(kScreenCast), QStringLiteral("CreateSession"), {},
                              {{QStringLiteral("session_handle_token"), NewPortalHandleToken()}}},
            deadline, results);
    if (outcome != PortalOutcome::kTaken)
        return Fail(outcome);
    m_session = results.value(QStringLiteral("session_handle")).toString();
    if (m_session.isEmpty())
        return Fail(PortalOutcome::kFailed);
    const QVariant session = QVariant::fromValue(QDBusObjectPath(m_session));

    QVariantMap select{{QStringLiteral("types"), kSourceMonitor}, {QStringLiteral("multiple"), false},
        {QStringLiteral("persist_mode"), kPersistUntilRevoked}};
    if (AvailableCursorModes() & kCursorHidden)
        select.insert(QStringLiteral("cursor_mode"), kCursorHidden);
    if (!restoreToken.isEmpty())
        select.insert(QStringLiteral("restore_token"), restoreToken);
    outcome = CallPortalRequest(
        {QString::fromLatin1(kScreenCast), QStringLiteral("SelectSources"), {session}, select}, deadline,
        results);
    if (outcome != PortalOutcome::kTaken)
        return Fail(outcome);

    results.clear();
    outcome = CallPortalRequest(
        {QString::fromLatin1(kScreenCast), QStringLiteral("Start"), {session, QString()}, {}}, deadline,
        results);
    if (outcome != PortalOutcome::kTaken)
        return Fail(outcome);
    ScreenCastStart start;
    if (!FirstStream(results.value(QStringLiteral("streams")), start.node, start.area))
        return Fail(PortalOutcome::kFailed);
    start.nextRestoreToken = results.value(QStringLiteral("restore_token")).toString();

    QDBusMessage open = QDBusMessage::createMethodCall(PortalServiceName(), kPortalPath,
        QString::fromLatin1(kScreenCast), QStringLiteral("OpenPipeWireRemote"));
    open << session << QVariantMap();
    const QDBusMessage reply = PortalBus().call(open, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return Fail(PortalOutcome::kFailed);
    const QDBusUnixFileDescriptor fd = qvariant_cast<QDBusUnixFileDescriptor>(reply.arguments().first());
    // The message's descriptor goes with the message: the stream keeps a copy.
    start.pipeWireFd = fd.isValid() ? ::fcntl(fd.fileDescriptor(), F_DUPFD_CLOEXEC, 0) : -1;
    if (start.pipeWireFd < 0)
        return Fail(PortalOutcome::kFailed);
    start.outcome = PortalOutcome::kTaken;
    return start;
}
