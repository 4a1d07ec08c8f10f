#include "multiview/stage_drop_copy.h"

#include "core/app_state.h"
#include "core/file_types.h"
#include "core/frame_messages.h"
#include "core/multi_control_messages.h"
#include "core/multi_view_globals.h"
#include "core/multi_view_messages.h"
#include "multiview/drop_copier.h"
#include "multiview/multi_view_panel_state.h"
#include "multiview/overwrite_confirm_dialog.h"
#include "multiview/stage_drop_host.h"
#include "multiview/thumb_mask.h"
#include "multiview/thumbnail_list.h"
#include "platform/dialog/msgbox.h"
#include "platform/thread/worker_thread.h"
#include "platform/window/drop_files.h"
#include "platform/window/ui_thread.h"
#include "platform/window/window.h"
#include "res/dialog_278_multi_view_stage.h"

#include <algorithm>
#include <functional>

namespace {

constexpr COLORREF kProgressColour = RGB(0, 255, 0);

}  // namespace

// One step of the copier, sent to the stage: lParam is a std::function<void()>*.
// As a message of the stage, a close that comes while it runs (the question's
// loop) leaves the stage in place until it has returned.
inline constexpr UINT kDropStepMessage = WM_APP + 106;

namespace {

struct DropCopierStep {
    std::function<void()>* run;
};

}  // namespace

template <>
struct MessageOf<DropCopierStep> : MessageLayout<kDropStepMessage, nullptr, &DropCopierStep::run> {
};

namespace {

// Runs a step as the stage's message on the UI thread; false when it did not
// run (the stage or the UI loop is gone).
bool SendStep(HWND stage, std::function<void()>* step)
{
    LRESULT ran = 0;
    const bool called = CallOnUiThread([&] { ran = SendTyped(stage, DropCopierStep{step}); });
    return called && ran != 0;
}

}  // namespace

// The copier's UI steps, each carried out on the UI thread while the copier
// waits. When the stage is gone or the UI thread's loop has ended the copier
// is stopped.
class CStageDropCopyUi : public DropCopyUi {
public:
    CStageDropCopyUi(CStageDropCopy& copy, HWND window) : m_copy(copy), m_window(window) { }

    void ShowMessage(const QString& text) override
    {
        Run([&] {
            if (!m_copy.m_closing)
                AfxMessageBox(text);
        });
    }
    bool BeginCopy() override
    {
        bool stopped = false;
        Run([&] { stopped = m_copy.BeginCopy(); });
        return stopped;
    }
    int ConfirmOverwrite() override
    {
        int answer = kOverwriteStop;
        Run([&] { answer = m_copy.ConfirmOverwrite(); });
        return answer;
    }
    void ShowProgress(int done, int total) override
    {
        Run([&] { m_copy.ShowCopyProgress(done, total); });
    }
    void FileCopied(const QString& path, bool loadStopped) override
    {
        Run([&] { m_copy.AddCopiedFile(path, loadStopped); });
    }
    void EndCopy(bool loadStopped, bool errors) override
    {
        Run([&] { m_copy.EndCopy(loadStopped, errors); });
    }

private:
    template <typename Step> void Run(Step step)
    {
        std::function<void()> call = step;
        if (!SendStep(m_window, &call))
            m_copy.m_copier->RequestAbort();
    }

    CStageDropCopy& m_copy;
    const HWND m_window;
};

CStageDropCopy::CStageDropCopy(CWnd& window, CThumbnailList& list, CThumbMask& mask, StageDropHost& host)
    : m_window(window), m_list(list), m_mask(mask), m_host(host)
{
}

CStageDropCopy::~CStageDropCopy() = default;

bool CStageDropCopy::RunStep(UINT message, LPARAM step, LRESULT* result)
{
    if (message != kDropStepMessage)
        return false;
    ++m_inStep;
    (*Unpack<DropCopierStep>(0, step).run)();
    --m_inStep;
    *result = 1;
    return true;
}

void CStageDropCopy::OnDropFiles(HDROP__* drop)
{
    // One copy at a time; the stage takes no drops while one runs.
    if (m_copying || m_closing || (m_worker && m_worker->IsRunning())) {
        DragFinish(drop);
        return;
    }
    StartCopy(drop);
}

void CStageDropCopy::StartCopy(HDROP__* drop)
{
    if (!m_ui) {
        m_ui = std::make_unique<CStageDropCopyUi>(*this, m_window.GetSafeHwnd());
        m_copier = std::make_unique<CDropCopier>(*m_ui);
        m_worker = std::make_unique<CWorkerThread>();
    }
    m_copier->ClearAbort();
    m_drop = drop;
    // The target is the folder the list shows.
    const QString folder = m_list.GetFolder();
    const HWND window = m_window.GetSafeHwnd();
    const bool started = m_worker->Start([this, drop, folder, window] {
        QStringList paths;
        const UINT count = DragQueryFileW(drop, 0xFFFFFFFFu, nullptr);
        for (UINT i = 0; i < count; ++i) {
            QString path;
            DragQueryFileW(drop, i, &path);
            paths.append(path);
        }
        m_copier->CopyDroppedFiles(paths, folder);
        std::function<void()> finish = [this] { FinishDrop(); };
        if (!SendStep(window, &finish))
            DragFinish(drop);
    });
    if (!started)
        FinishDrop();
}

void CStageDropCopy::FinishDrop()
{
    if (m_drop)
        DragFinish(m_drop);
    m_drop = nullptr;
}

void CStageDropCopy::RequestAbort()
{
    if (m_copier)
        m_copier->RequestAbort();
}

void CStageDropCopy::Stop()
{
    m_closing = true;
    if (m_copier)
        m_copier->RequestAbort();
    if (m_overwriteDialog && m_overwriteDialog->GetSafeHwnd())
        m_overwriteDialog->EndDialog(kOverwriteStop);
    // From inside a step (the question's loop) the copier cannot end before
    // the step returns: the wait comes when the stage is deleted, which waits
    // for the step too.
    if (m_worker && m_inStep == 0)
        m_worker->WaitForEnd(kWaitForever);
}

void CStageDropCopy::EndWorker()
{
    m_worker.reset();
}

HWND CStageDropCopy::PanelWindow() const
{
    const MultiViewPanelState* panel = m_host.Panel();
    return panel ? panel->PanelWindow() : nullptr;
}

void CStageDropCopy::EnableOtherWindows(bool enable)
{
    if (const HWND frame = GetAppState().Window(AppWindow::MainFrame))
        ::SendMessage(frame, WM_FRAME_ENABLE, enable ? 1 : 0);
    for (HWND window : {PanelWindow(), GetAppState().Window(AppWindow::ModeBar)})
        if (window)
            ::EnableWindow(window, enable ? TRUE : FALSE);
}

bool CStageDropCopy::BeginCopy()
{
    m_copying = true;
    m_host.ShowAbortButton(true);
    m_window.DragAcceptFiles(FALSE);
    if (const HWND panel = PanelWindow())
        ::SendMessage(panel, WM_MULTICTL_STOP_WATCH);
    g_bFileOperationBusy.store(1);
    EnableOtherWindows(false);
    const HWND frame = GetAppState().Window(AppWindow::MainFrame);
    for (HWND window :
        {GetAppState().Window(AppWindow::ModeBar), PanelWindow(), m_window.GetSafeHwnd(), frame})
        if (window)
            GetAppState().BringToTop(window);
    if (frame)
        ::SetFocus(frame);
    m_window.SetTimer(IDT_MULTI_AFTER_DROP, 1000);
    const bool stopped = m_window.SendMessage(WM_MULTI_STOP_LOAD) != 0;
    m_host.DrawScrollRow();  // empty while it shows the progress
    return stopped;
}

void CStageDropCopy::OnAfterDropTimer()
{
    m_window.KillTimer(IDT_MULTI_AFTER_DROP);
    const HWND frame = GetAppState().Window(AppWindow::MainFrame);
    const HWND dialog = m_overwriteDialog ? m_overwriteDialog->GetSafeHwnd() : nullptr;
    for (HWND window :
        {GetAppState().Window(AppWindow::ModeBar), PanelWindow(), m_window.GetSafeHwnd(), dialog, frame})
        if (window)
            GetAppState().BringToTop(window);
    // An open overwrite question keeps the focus: its keys are its answer.
    if (dialog)
        ::SetFocus(dialog);
    else if (frame)
        ::SetFocus(frame);
}

int CStageDropCopy::ConfirmOverwrite()
{
    // One question at a time; a second one, and any once the program closes, is answered at once.
    if (m_closing)
        return kOverwriteStop;
    if (m_overwriteDialog)
        return kOverwriteSkip;
    CDlgConfirmOverwriteFile dialog(&m_window);
    m_overwriteDialog = &dialog;
    const int answer = static_cast<int>(dialog.DoModal());
    m_overwriteDialog = nullptr;
    for (HWND window : {GetAppState().Window(AppWindow::ModeBar), PanelWindow(), m_window.GetSafeHwnd()})
        if (window)
            GetAppState().BringToTop(window);
    if (m_closing)
        return kOverwriteStop;
    // Any other answer (a dialog that could not open) lets the copy go on: it
    // does not overwrite, so the existing file stays and the copy counts as failed.
    return answer;
}

void CStageDropCopy::ShowCopyProgress(int done, int total)
{
    CWnd* row = m_window.GetDlgItem(IDC_MULTI_SCROLL_ROW);
    if (!row || total <= 0)
        return;
    RECT inner{};
    row->GetClientRect(&inner);
    inner.left += 1;
    inner.top += 1;
    inner.right -= 1;
    inner.bottom -= 1;
    const int width = inner.right - inner.left;
    RECT filled = inner;
    filled.right =
        inner.left + static_cast<int>(static_cast<long long>(width) * std::min(done, total) / total);
    CDC* dc = row->GetDC();
    dc->FillSolidRect(&filled, kProgressColour);
    row->ReleaseDC(dc);
}

void CStageDropCopy::AddCopiedFile(const QString& path, bool loadStopped)
{
    if (GetImageTypeOfPath(path) != ImageFileType::None)
        m_mask.AddFileDate(path);
    if (m_list.GetFileCount() > 0 && !loadStopped)
        SendTyped(m_window.GetSafeHwnd(), MultiAddFile{&path});
}

void CStageDropCopy::EndCopy(bool loadStopped, bool errors)
{
    m_host.ShowAbortButton(false);
    m_copying = false;
    if (errors && !m_closing)
        AfxMessageBox(QStringLiteral("エラーにより、いくつかのファイルがコピーされませんでした。"));
    m_host.ClearSelection();
    if (loadStopped) {
        // The folder is loaded again.
        m_window.PostMessage(WM_MULTI_CLEAR);
        m_window.PostMessage(WM_MULTI_PAUSE_LOAD, kMultiLoadResume);
    } else if (m_list.GetFileCount() > 0) {
        m_host.DrawScrollRow();
        m_host.RenderPage();
    } else if (MultiViewPanelState* panel = m_host.Panel()) {
        // The panel loads the folder.
        panel->SetDisplayState(kMultiDisplayLoading);
        m_window.SendMessage(WM_MULTI_PAUSE_LOAD, kMultiLoadResume);
    }
    EnableOtherWindows(true);
    m_window.DragAcceptFiles(TRUE);
    if (const HWND panel = PanelWindow())
        ::PostMessage(panel, WM_MULTICTL_REARM_WATCH);
    g_bFileOperationBusy.store(0);
}
