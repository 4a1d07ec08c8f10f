// Continuous capture as the real frame runs it: the panel's button is
// enabled, the request runs the dialog modally while the frame keeps its
// pointer and raises it when the program becomes active; the window list
// leaves the dialog out by its title while it stands; a second request
// meanwhile is refused. The stage keeps its picture when the dialog is left.
#include "clip/continuous_capture_dialog.h"
#include "clip/control_panel.h"
#include "clip/control_panel_messages.h"
#include "clip/stage_messages.h"
#include "clip/view_stage.h"
#include "core/app_state.h"
#include "core/frame_messages.h"
#include "core/settings/app_settings.h"
#include "core/shared_paths.h"
#include "core/window_list.h"
#include "res/dialog_134_control_panel.h"
#include "tests/support/frame_app_fixture.h"
#include "tests/support/pump_until.h"

#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace {

class MainFrameContinuousCapture : public FrameAppTest { };

TEST_F(MainFrameContinuousCapture, ThePanelsRequestRunsTheDialogWhileTheFrameKeepsIt)
{
    CDlgControlWindow* panel = m_frame->Find<CDlgControlWindow>();
    ASSERT_NE(panel, nullptr);
    panel->SendMessage(WM_CLIPCTL_UPDATE_CONTCAP_BUTTON, 1);
    EXPECT_TRUE(panel->GetDlgItem(IDC_PANEL_CONTINUE_CAPTURE)->IsWindowEnabled());

    CDlgContinueCapture* seen = nullptr;
    bool visible = false;
    std::optional<QString> listedTitle;
    HWND kept = nullptr;
    HWND topAfterActivation = nullptr;
    LRESULT again = -1;
    // Ends with the test, so it cannot fire on a dialog that is gone.
    QTimer probe;
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        PumpUntil([&] {
            return m_frame->Find<CDlgContinueCapture>() &&
                m_frame->Find<CDlgContinueCapture>()->IsWindowVisible();
        });
        seen = m_frame->Find<CDlgContinueCapture>();
        if (!seen)
            return;
        visible = seen->IsWindowVisible();
        if (GetWindowListHost().continuousDialogTitle)
            listedTitle = GetWindowListHost().continuousDialogTitle();
        kept = m_frame->Window(AppWindow::ContinuousCaptureDialog);
        again = m_frame->SendMessage(WM_FRAME_CONTINUE_CAPTURE);
        m_frame->BringWindowToTop();
        m_frame->OnActivateApp(TRUE);
        topAfterActivation = ::GetWindow(m_frame->GetSafeHwnd(), GW_HWNDFIRST);
        seen->SendMessage(WM_COMMAND, IDCANCEL);
    });
    probe.start(0);
    EXPECT_EQ(m_frame->SendMessage(WM_FRAME_CONTINUE_CAPTURE), 1);

    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(visible);
    EXPECT_EQ(listedTitle, std::optional<QString>(QStringLiteral("KestrelPro 連続キャプチャ")));
    EXPECT_NE(kept, nullptr);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(topAfterActivation, kept);
    EXPECT_EQ(m_frame->Find<CDlgContinueCapture>(), nullptr);
    EXPECT_FALSE(GetWindowListHost().continuousDialogTitle);
}

TEST_F(MainFrameContinuousCapture, TheStageKeepsItsPictureWhenTheDialogIsLeft)
{
    auto* stage = dynamic_cast<CDlgViewStage*>(CWnd::FromHandle(m_frame->Window(AppWindow::ViewStage)));
    ASSERT_NE(stage, nullptr);
    const QString path = m_dir.filePath(QStringLiteral("kept.png"));
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(qRgb(20, 160, 90));
    ASSERT_TRUE(picture.save(path));
    g_szOpenFilePath = path;
    stage->PostMessage(WM_STAGE_OPEN_SHARED_PATH);
    ASSERT_TRUE(PumpUntil([&] { return stage->HasImage(); }));

    bool heldWhileOpen = false;
    QTimer probe;
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        PumpUntil([&] { return m_frame->Find<CDlgContinueCapture>() != nullptr; });
        heldWhileOpen = stage->HasImage();
        if (m_frame->Find<CDlgContinueCapture>())
            m_frame->Find<CDlgContinueCapture>()->SendMessage(WM_COMMAND, IDCANCEL);
    });
    probe.start(0);
    EXPECT_EQ(m_frame->SendMessage(WM_FRAME_CONTINUE_CAPTURE), 1);
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_TRUE(stage->HasImage());
}

}  // namespace
