// A session of the desktop's ScreenCast portal (org.freedesktop.portal.ScreenCast)
// that casts one monitor as a PipeWire stream. The desktop asks the person
// which monitor, once: a session started with the restore token of an
// earlier one asks nothing, and each start hands out the token for the next.
#pragma once

#include "platform/wayland/portal_screenshot.h"

#include <QRect>
#include <QString>

#include <chrono>
#include <cstdint>

struct ScreenCastStart {
    PortalOutcome outcome = PortalOutcome::kFailed;
    int pipeWireFd = -1;  // the caller's to close; -1 unless kTaken
    std::uint32_t node = 0;
    QRect area;                // the monitor's place on the desktop; empty when the desktop does not say
    QString nextRestoreToken;  // empty when the desktop gives none
};

class PortalScreenCast {
public:
    PortalScreenCast() = default;
    // Closes the session: the desktop stops the stream.
    ~PortalScreenCast();
    PortalScreenCast(const PortalScreenCast&) = delete;
    PortalScreenCast& operator=(const PortalScreenCast&) = delete;

    // Creates the session, selects one monitor and starts it; an empty
    // token asks the person.
    ScreenCastStart Start(
        const QString& restoreToken, std::chrono::milliseconds deadline = kPortalAnswerDeadline);

private:
    ScreenCastStart Fail(PortalOutcome outcome);
    QString m_session;  // the session's object path; empty before a session exists
};
