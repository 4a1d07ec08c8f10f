// The pictures of the screen that a run of captures (continuous capture)
// reads on a Wayland session, where X11 cannot read the screen. Where the
// desktop casts the screen (the ScreenCast portal), one session serves the
// whole run: the person is asked once, at its start (and not at all when an
// earlier run's choice can be restored), and each read takes the newest
// picture the desktop sent. Where it does not (sway cannot cast without a
// GPU), each read is one request to the Screenshot portal. Opened and read
// from any thread; the portal's questions are asked on the UI thread.
#pragma once

#include "platform/types/types.h"

#include <QImage>
#include <QPoint>

#include <functional>
#include <memory>

class ScreenFrameSource {
public:
    virtual ~ScreenFrameSource() = default;
    // `rect` (screen pixels) of the screen as it stands, Format_RGB32 and
    // opaque; what no monitor shows is black. False when the screen could
    // not be read, or when `rect` lies wholly off what the source shows.
    virtual bool Read(const RECT& rect, QImage& image) = 0;
};

// Whether captures read the screen through the desktop (a Wayland session).
bool ScreenReadThroughDesktop();

// The source of one run; null when no source can serve it: the person
// refused, the desktop did not answer, or the session is not Wayland.
std::unique_ptr<ScreenFrameSource> OpenScreenFrameSource();

// The newest picture of a screen cast and where it lies on the desktop; false
// when there is none.
using NewestCastPicture = std::function<bool(QImage& picture, QPoint& topLeft)>;
// A screen cast's source over `newest`, without a portal session or stream.
// A rectangle that lies partly on the shared monitor is cut from its
// picture, the rest black; one that lies wholly off it is no picture, and
// the restore token is forgotten, so that the next run asks which monitor
// to share.
std::unique_ptr<ScreenFrameSource> ScreenCastSourceForTesting(NewestCastPicture newest);

// Forgets the person's choice of a monitor: the next cast asks again.
void ForgetScreenCastToken();

// Where the desktop's restore token of the screen cast is kept (the user's
// state folder, not the program's settings, which hold no such key).
QString ScreenCastTokenPath();
