// One request to the desktop's portal (org.freedesktop.portal.*): the method
// is called with a handle token of our own in its options, and the request's
// Response signal is awaited on the same connection until a deadline,
// pumping everything but user input meanwhile. An unanswered request is
// withdrawn, so that no dialog of the desktop stays behind.
#pragma once

#include "platform/wayland/portal_screenshot.h"

#include <QDBusConnection>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>

struct PortalCall {
    QString interface;     // "org.freedesktop.portal.Screenshot", ...
    QString method;        // "Screenshot", ...
    QVariantList leading;  // the arguments before the options
    QVariantMap options;   // the handle token is added
};

// kTaken with the response's results; kNoPortal when nobody serves the
// method, kCancelled when the person said no, kFailed, kTimedOut.
PortalOutcome CallPortalRequest(
    const PortalCall& call, std::chrono::milliseconds deadline, QVariantMap& results);

// A token for a handle (a request's or a session's): unique within the
// process, made of the characters the portal allows.
QString NewPortalHandleToken();

// The session bus the requests go through; not connected where there is none.
QDBusConnection PortalBus();
