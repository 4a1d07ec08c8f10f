#include "app/frame_chooser.h"

#include "clip/capture_chooser.h"
#include "core/chooser_button.h"
#include "core/frame_messages.h"
#include "core/settings/app_settings.h"
#include "platform/window/pointer_position.h"

namespace {

constexpr UINT_PTR kChooserReopenTimer = 9;
constexpr UINT kChooserReopenMs = 750;
constexpr UINT_PTR kChooserHoverTimer = 28;
constexpr UINT kChooserHoverMs = 100;
constexpr WPARAM kStatusTopicChooser = 1;

bool InsideButtonWithEdges(const RECT& r, POINT p)
{
    return r.left != r.right && p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

}  // namespace

void CFrameChooser::Open()
{
    if (m_frame.Held(AppWindow::CaptureChooser))
        return;
    auto* chooser = static_cast<CDlgChoicedCaptureWindow*>(m_frame.MakeWindow(AppWindow::CaptureChooser));
    if (!chooser)
        return;
    // An empty list has already asked the chooser to close: it is not shown.
    if (chooser->List().GetItemCount() > 0)
        chooser->ShowWindow(SW_SHOW);
    chooser->GetWindowRect(&m_rcChooser);
}

RECT CFrameChooser::Place() const
{
    RECT place = m_rcChooser;
    if (CWnd* chooser = m_frame.Held(AppWindow::CaptureChooser); chooser && chooser->GetSafeHwnd())
        chooser->GetWindowRect(&place);
    return place;
}

void CFrameChooser::Close()
{
    // At once unless it asked for this from its own handler: the frame may be
    // closing, and then no event loop is left to delete it later.
    m_frame.CloseHeldWindow(AppWindow::CaptureChooser);
    m_rcChooser = RECT{};
}

void CFrameChooser::OnClosed()
{
    Close();
    ShowGuide();
    m_bReopenAllowed = 0;
    SetTimer(m_frame.FrameWindow(), kChooserReopenTimer, kChooserReopenMs, nullptr);
}

void CFrameChooser::OnButtonHover()
{
    SetTimer(m_frame.FrameWindow(), kChooserHoverTimer, kChooserHoverMs, nullptr);
}

bool CFrameChooser::HandleTimer(UINT_PTR id)
{
    if (id == kChooserReopenTimer) {
        KillTimer(m_frame.FrameWindow(), kChooserReopenTimer);
        m_bReopenAllowed = 1;
        return true;
    }
    if (id == kChooserHoverTimer) {
        OnHoverTimer();
        return true;
    }
    return false;
}

void CFrameChooser::OnHoverTimer()
{
    KillTimer(m_frame.FrameWindow(), kChooserHoverTimer);
    POINT cursor{};
    GetCursorPos(&cursor);
    if (!m_bReopenAllowed || !InsideButtonWithEdges(ChooserButtonScreenRect(), cursor))
        return;
    Open();
    ShowGuide();
}

// Status pane 0 tells the list's limit while the chooser is open.
void CFrameChooser::ShowGuide()
{
    SendMessageW(m_frame.FrameWindow(), WM_FRAME_STATUS_GUIDE, kStatusTopicChooser,
        static_cast<LPARAM>(g_nRangeSelectMethod));
}
