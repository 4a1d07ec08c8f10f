#include "platform/wayland/session_kind.h"

#include <QtGlobal>

SessionKind SessionKindOf(const QByteArray& sessionType, const QByteArray& waylandDisplay)
{
    const QByteArray type = sessionType.trimmed().toLower();
    if (type == "wayland")
        return SessionKind::kWayland;
    if (type == "x11")
        return SessionKind::kX11;
    // A compositor started from a text console leaves the type "tty".
    return waylandDisplay.trimmed().isEmpty() ? SessionKind::kX11 : SessionKind::kWayland;
}

SessionKind CurrentSessionKind()
{
    static const SessionKind kind = SessionKindOf(qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"));
    return kind;
}

void ChooseXcbPlatformOnWayland()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (SessionKindOf(qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY")) == SessionKind::kWayland)
        qputenv("QT_QPA_PLATFORM", "xcb");
}
