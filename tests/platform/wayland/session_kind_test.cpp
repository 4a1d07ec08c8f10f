// The session kind from XDG_SESSION_TYPE and WAYLAND_DISPLAY, and the Qt
// platform chosen from it.
#include "platform/wayland/session_kind.h"

#include <gtest/gtest.h>

namespace {

TEST(SessionKind, TypeFirstThenWaylandDisplay)
{
    struct Case {
        const char* type;
        const char* waylandDisplay;
        SessionKind kind;
    };
    const Case cases[] = {
        {"wayland", "", SessionKind::kWayland},
        {"Wayland ", "wayland-0", SessionKind::kWayland},
        {"x11", "wayland-0", SessionKind::kX11},      // an X11 session with a nested compositor
        {"tty", "wayland-1", SessionKind::kWayland},  // a compositor started from a console
        {"tty", "", SessionKind::kX11},
        {"", "wayland-0", SessionKind::kWayland},
        {"", "", SessionKind::kX11},
        {"", "  ", SessionKind::kX11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SessionKindOf(c.type, c.waylandDisplay), c.kind) << c.type << "/" << c.waylandDisplay;
}

// Restores the variables a case changes.
class SavedEnvironment {
public:
    SavedEnvironment()
    {
        for (const char* name : kNames)
            m_saved.push_back({qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~SavedEnvironment()
    {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (m_saved[i].first)
                qputenv(kNames[i], m_saved[i].second);
            else
                qunsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[] = {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY"};
    std::vector<std::pair<bool, QByteArray>> m_saved;
};

TEST(SessionKind, XcbIsChosenOnWaylandUnlessTheUserChoseAPlatform)
{
    SavedEnvironment saved;
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("XDG_SESSION_TYPE", "wayland");
    ChooseXcbPlatformOnWayland();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb");

    qputenv("QT_QPA_PLATFORM", "wayland");
    ChooseXcbPlatformOnWayland();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");

    qunsetenv("QT_QPA_PLATFORM");
    qputenv("XDG_SESSION_TYPE", "x11");
    ChooseXcbPlatformOnWayland();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}

}  // namespace
