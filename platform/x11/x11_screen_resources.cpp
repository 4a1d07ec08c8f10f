#include "platform/x11/x11_screen_resources.h"

#include "platform/x11/x11_connection.h"

#include <X11/Xatom.h>

namespace {

// Far more than any desktop's database, in 32-bit units.
constexpr long kLargestDatabase = 1 << 18;

}  // namespace

QByteArray X11ScreenResources::ResourceDatabase()
{
    std::lock_guard lock(m_x.mutex());
    X11ErrorTrap trap(m_x.display(), X11ErrorTrap::kRepliesOnly);
    X11Property p;
    // Read from the server, not Xlib's copy of the connection's start: a
    // desktop may set it after the program opened its connection.
    if (!ReadX11Property(m_x.display(), m_x.root(), XA_RESOURCE_MANAGER, XA_STRING, kLargestDatabase, p) ||
        p.format != 8 || trap.Failed())
        return {};
    return QByteArray(reinterpret_cast<const char*>(p.bytes.data()), static_cast<qsizetype>(p.bytes.size()));
}
