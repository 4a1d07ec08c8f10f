// A frame's command states: items and buttons follow QueryCommandState, and
// a disabled command arriving without a control window is dropped. A toolbar
// built anew leaves nothing of the old one behind.
#include "platform/window/frame_window.h"
#include "tests/support/pump_until.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr UINT kOpen = 40001;
constexpr UINT kSave = 40002;
constexpr UINT kTree = 40003;

class RuledFrame : public CFrameWnd {
public:
    std::set<UINT> enabled{kOpen, kTree};
    std::set<UINT> checked;
    std::vector<std::pair<UINT, LPARAM>> handled;

    CommandUiState QueryCommandState(UINT id) const override
    {
        return {enabled.count(id) != 0, checked.count(id) != 0};
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        handled.emplace_back(LOWORD(wParam), lParam);
        return TRUE;
    }

    int OnCreate() override
    {
        const int file = AddMenuPopup(QStringLiteral("File"));
        AddMenuItem(file, kOpen, QStringLiteral("Open"), QString());
        AddMenuItem(file, kSave, QStringLiteral("Save"), QString());
        AddToolbarButton(kSave, QImage(), QStringLiteral("Save"), QString(), false);
        AddToolbarButton(kTree, QImage(), QStringLiteral("Tree"), QString(), true);
        return 0;
    }
};

void RunLoopFor(int ms)
{
    // A loop that blocks, so that it falls idle as the program's does.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

TEST(FrameWindowGui, ItemsAndButtonsFollowTheirRules)
{
    RuledFrame frame;
    ASSERT_TRUE(frame.CreateFrame(QStringLiteral("frame"), RECT{0, 0, 400, 300}));
    frame.UpdateCommandStates();
    EXPECT_TRUE(frame.IsMenuItemEnabled(kOpen));
    EXPECT_FALSE(frame.IsMenuItemEnabled(kSave));
    EXPECT_FALSE(frame.IsToolbarButtonEnabled(kSave));
    EXPECT_TRUE(frame.IsToolbarButtonEnabled(kTree));
    EXPECT_FALSE(frame.IsToolbarButtonChecked(kTree));

    // The toolbar follows when the loop falls idle, without being asked.
    frame.enabled = {kSave};
    frame.checked = {kTree};
    RunLoopFor(30);
    EXPECT_TRUE(frame.IsToolbarButtonEnabled(kSave));
    EXPECT_FALSE(frame.IsToolbarButtonEnabled(kTree));
    EXPECT_TRUE(frame.IsToolbarButtonChecked(kTree));
}

TEST(FrameWindowGui, DisabledCommandsFromMenusAndKeysAreDropped)
{
    RuledFrame frame;
    ASSERT_TRUE(frame.CreateFrame(QStringLiteral("frame"), RECT{0, 0, 400, 300}));
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(kOpen, 0), 0);  // menu
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(kSave, 1), 0);  // accelerator: disabled
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(kSave, 0), 0);  // key filter: disabled
    // A control's notification is not a command of the menus.
    const LPARAM control = reinterpret_cast<LPARAM>(frame.GetSafeHwnd());
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(kSave, BN_CLICKED), control);
    const std::vector<std::pair<UINT, LPARAM>> expected{{kOpen, 0}, {kSave, control}};
    EXPECT_EQ(frame.handled, expected);
}

// A mode change clears the toolbar and builds it again: the old buttons go
// with their pictures, however often it happens, and the new buttons show
// their pictures by the icons of the first build, which the toolkit has
// already drawn and cached.
TEST(FrameWindowGui, ToolbarBuiltAgainKeepsNoOldButtons)
{
    RuledFrame frame;
    ASSERT_TRUE(frame.CreateFrame(QStringLiteral("frame"), RECT{0, 0, 400, 300}));
    const auto liveActions = [&frame] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frame.GetWidget()->findChildren<QAction*>().size();
    };
    // Each build cuts its pictures anew, as the program's toolbar does.
    const auto picture = [](QRgb colour) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    const auto buildAgain = [&frame, &picture] {
        frame.ClearToolbar();
        frame.AddToolbarButton(kSave, picture(qRgb(200, 0, 0)), QStringLiteral("Save"), QString(), false);
        frame.AddToolbarSeparator();
        frame.AddToolbarButton(kTree, picture(qRgb(0, 0, 200)), QStringLiteral("Tree"), QString(), true);
    };
    const auto iconKeys = [&frame] {
        std::vector<qint64> keys;
        for (const QAction* action : frame.GetWidget()->findChildren<QAction*>())
            if (!action->icon().isNull())
                keys.push_back(action->icon().cacheKey());
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    buildAgain();
    const qsizetype once = liveActions();
    const std::vector<qint64> firstIcons = iconKeys();
    for (int i = 0; i < 20; ++i)
        buildAgain();
    EXPECT_EQ(frame.ToolbarCommands(), (std::vector<UINT>{kSave, 0, kTree}));
    EXPECT_EQ(liveActions(), once);
    EXPECT_EQ(iconKeys(), firstIcons);
}
