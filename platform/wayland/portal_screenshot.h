// A picture of the whole screen from the desktop's Screenshot portal
// (org.freedesktop.portal.Screenshot on the session bus), not interactive.
// The request carries a handle token of our own; its Response signal is
// awaited on the same connection until a deadline, pumping everything but
// user input meanwhile. The portal hands the picture over as a file, which is
// read and then removed.
#pragma once

#include <QImage>
#include <QString>

#include <chrono>

enum class PortalOutcome {
    kTaken,
    kNoPortal,   // no session bus, or nobody serves the Screenshot interface
    kCancelled,  // the person (or the desktop on their behalf) said no
    kFailed,     // the portal answered with an error or a picture that cannot be read
    kTimedOut,   // no answer before the deadline
};

// How long a request may take: a desktop may first ask the person whether
// the program may read the screen.
constexpr std::chrono::milliseconds kPortalAnswerDeadline{60000};

// The whole screen, Format_RGB32 with every pixel opaque, into `picture`;
// `picture` is left as it was on every other outcome.
PortalOutcome TakePortalScreenshot(
    QImage& picture, std::chrono::milliseconds deadline = kPortalAnswerDeadline);

// The bus name asked for the screenshot; tests point it at a portal of their own.
QString PortalServiceName();
void SetPortalServiceForTesting(const QString& service);  // empty: the desktop's portal
