#include "windows/panel_dialog.h"

#include "core/app_state.h"

#include <QString>

namespace {

constexpr int kToolTipAutoPopMs = 5000;
constexpr int kToolTipInitialMs = 500;

}  // namespace

LRESULT CPanelDialog::SendToFrame(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToAppWindow(AppWindow::MainFrame, message, wParam, lParam);
}

void CPanelDialog::PostToFrame(UINT message, WPARAM wParam, LPARAM lParam)
{
    PostToAppWindow(AppWindow::MainFrame, message, wParam, lParam);
}

LRESULT CPanelDialog::SendToStage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND stage = StageWindow();
    return stage ? ::SendMessageW(stage, message, wParam, lParam) : 0;
}

void CPanelDialog::PostToStage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const HWND stage = StageWindow())
        ::PostMessageW(stage, message, wParam, lParam);
}

void CPanelDialog::CreateToolTips(std::span<const PanelToolTip> texts)
{
    m_toolTip.Create(this, TTS_ALWAYSTIP);
    m_toolTip.Activate(TRUE);
    m_toolTip.SetDelayTime(TTDT_AUTOPOP, kToolTipAutoPopMs);
    m_toolTip.SetDelayTime(TTDT_INITIAL, kToolTipInitialMs);
    for (const PanelToolTip& tip : texts)
        if (CWnd* control = GetDlgItem(tip.controlId))
            m_toolTip.AddTool(control, QString::fromUtf16(tip.text));
}
