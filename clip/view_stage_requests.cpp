// The view stage's image requests: WM_STAGE_OPEN_IMAGE and the ways a path
// reaches it, clearing the stage, and the savers the frame calls.
#include "clip/view_stage.h"

#include "clip/control_panel_messages.h"
#include "clip/screen_capture.h"
#include "clip/stage_image_editor.h"
#include "clip/stage_image_files.h"
#include "clip/stage_messages.h"
#include "clip/stage_open_rules.h"
#include "clip/stage_renderer.h"
#include "core/frame_messages.h"
#include "core/histories.h"
#include "core/settings/app_settings.h"
#include "core/shared_paths.h"
#include "core/stage_state.h"
#include "core/window_list.h"
#include "imaging/image_file_loaders.h"
#include "platform/dialog/msgbox.h"
#include "platform/window/cursor.h"
#include "res/shared_texts.h"

#include <optional>

LRESULT CDlgViewStage::OnRequestOpenImageFile(WPARAM kind, LPARAM target)
{
    std::optional<CWaitCursor> wait;
    if (!m_pFrame || Unpack<StageOpenImage>(kind, target).window != m_pFrame->GetSafeHwnd())
        wait.emplace();
    const QString extension = ExtensionOfName(m_image->path.Name());
    switch (RouteOpenRequest(kind, extension)) {
    case StageOpenRoute::LoadFile:
        if (!LoadRequestedFile(extension) || !FinishLoadedImage(0))
            FailRequest();
        break;
    case StageOpenRoute::Capture: {
        const HWND window = Unpack<StageOpenImage>(kind, target).window;
        const CaptureChoice choice = CaptureChoiceFor(m_capture.AskScrollCapture(window));
        if (choice == CaptureChoice::Nothing)
            return 1;
        if (choice == CaptureChoice::ScrollCapture) {
            // A capture without an image leaves the stage's image as it was.
            if (m_capture.ScrollCaptureImage(static_cast<BYTE>(kind), window) != 1)
                break;
            if (!FinishLoadedImage(1)) {
                FailRequest();
                break;
            }
            EnableOneToOneButton();
            SendToFrame(WM_FRAME_CLOSE_SKY);
            SendToFrame(WM_FRAME_CLOSE_CONTRAST);
            m_capture.AfterScrollCapture();
            return 1;
        }
        if (m_capture.CaptureWindowImage(static_cast<BYTE>(kind), window) != 1) {
            AfxMessageBox(QStringLiteral("画像の取り込みに失敗しました。"));
            KeepImageAfterFailedCapture();
        } else if (!FinishLoadedImage(1)) {
            FailRequest();
        }
        break;
    }
    case StageOpenRoute::Clipboard:
        switch (m_capture.ImportClipboardBitmap(Unpack<StageOpenClipboard>(kind, target).bitmap)) {
        case ClipboardImport::Done:
            if (!FinishLoadedImage(0))
                FailRequest();
            break;
        case ClipboardImport::TooLarge:
            AfxMessageBox(QString::fromUtf16(kTextImageTooLarge));
            FailRequest();
            break;
        case ClipboardImport::Failed:
            AfxMessageBox(QStringLiteral("クリップボードからの取り込みに失敗しました。"));
            FailRequest();
            break;
        }
        break;
    case StageOpenRoute::Unsupported:
        AfxMessageBox(QString::fromUtf16(kTextUnsupportedFileType));
        FailRequest();
        break;
    case StageOpenRoute::Fail:
        FailRequest();
        break;
    }
    EnableOneToOneButton();
    SendToFrame(WM_FRAME_CLOSE_SKY);
    SendToFrame(WM_FRAME_CLOSE_CONTRAST);
    return 1;
}

bool CDlgViewStage::LoadRequestedFile(const QString& extension)
{
    return LoadImageFile(extension, m_image.get(), &m_transparency, [this] { UpdateCaption(); }) == 1;
}

bool CDlgViewStage::FinishLoadedImage(int capture)
{
    m_surfaceWnd.Invalidate(FALSE);
    if (!m_editor->PrepareLoadedImage()) {
        AfxMessageBox(
            QStringLiteral("必要なメモリを確保する事が出来ませんでした。\n\nKestrelを再起動して下さい。"));
        return false;
    }
    ReStructViewStage(capture);
    Render(kRenderAll);
    m_shownImagePath = m_image->path.Path();
    if (AppSettings.FolderHistory == 1)
        AddWorkFolderHistory(AppSettings.LastAccessDir);
    if (g_szCaptureTitle.isEmpty())
        m_image->path.GetBaseName(&g_szCaptureTitle);
    m_measure.NewImage();
    return true;
}

void CDlgViewStage::FailRequest()
{
    SendMessage(WM_STAGE_NEW_VIEW, 0, 1);
}

void CDlgViewStage::KeepImageAfterFailedCapture()
{
    // A capture writes the holder only once it has the whole picture, so a
    // failed one left the pixels as they were; the name it was given goes.
    if (!HasImage()) {
        FailRequest();
        return;
    }
    m_image->path.SetPath(m_shownImagePath);
    UpdateCaption();
    Render(kRenderAll);
}

int CDlgViewStage::RequestOpenImageFile(const QString& path)
{
    // The holder keeps at most 520 characters: a longer path would name another file.
    if (path.size() >= CFilePathInfo::kCapacity)
        return 0;
    EndPanelSelection();
    m_image->path.SetPath(path);
    AppSettings.LastAccessDir = m_image->path.Folder();
    return static_cast<int>(SendMessage(WM_STAGE_OPEN_IMAGE, kStageOpenFile, 0));
}

int CDlgViewStage::OpenSharedPath(const QString& path)
{
    return path.isEmpty() ? 0 : RequestOpenImageFile(path);
}

LRESULT CDlgViewStage::OnOpenDialog()
{
    return ::OpenImageDialog(m_image.get(), GetSafeHwnd());
}

void CDlgViewStage::NewViewWindow_Make(int ask, int resetLayout)
{
    if (ask == 1 &&
        AfxMessageBox(QStringLiteral("イメージをクリアします。よろしいですか？"), MB_YESNO) != IDYES)
        return;
    if (resetLayout == 1) {
        PlaceWithoutImage(StageMinimumSize(Metrics()));
        MoveStageWindow();
        MoveSurface();
        m_zoom.SetOrigin(m_rcSurface.left, m_rcSurface.top);
        OnRequestClearBmpField();
        ClearFields();
        NotifyPanel(kNotifyControlPanel, WM_CLIPCTL_SHOW_COLOR, static_cast<WPARAM>(-1));
        NotifyPanel(kNotifyControlPanel, WM_CLIPCTL_NO_IMAGE);
    }
    SendToFrame(WM_FRAME_CLOSE_SKY);
    m_zoom.Reset();
    m_measure.ClearLines();
    Render(0);
    SetStageMode(StageState::Normal);
    EnableOneToOneButton();
}

void CDlgViewStage::OnRequestClearBmpField()
{
    // The views of the pixels go first, then the pixels.
    m_editor->Clear();
    m_image->Free();
    m_image->FreeDuplicates();
    RebuildBackBuffer();
    m_rcView = RECT{};
    Render(0);
}

void CDlgViewStage::OnRequestEntireViewScreen()
{
    m_zoom.Reset();
    Render(kRenderAll);
    UpdateStatusFields();
    SendToFrame(WM_FRAME_CLOSE_SKY);
}

int CDlgViewStage::GetSaveImageFileName(QString* path)
{
    return ::GetSaveImageFileName(*m_image, GetSafeHwnd(), path);
}

int CDlgViewStage::SaveBmpFile(const QString& path)
{
    const int saved = ::SaveBmpFile(m_image.get(), path);
    if (saved)
        UpdateCaption();
    return saved;
}

int CDlgViewStage::SaveJpegFile(const QString& path)
{
    bool converted = false;
    const int saved = ::SaveJpegFile(m_image.get(), path, &converted);
    // A 32-bit picture became 24 bits where it lies: every view of it follows.
    if (converted)
        m_editor->AfterDepthChange();
    if (saved)
        UpdateCaption();
    return saved;
}

int CDlgViewStage::SaveImageByGdiplus(const QString& path)
{
    const int saved = ::SaveImageByGdiplus(m_image.get(), path);
    if (saved)
        UpdateCaption();
    return saved;
}

int CDlgViewStage::SaveTiffFile(const QString& path)
{
    const int saved = ::SaveTiffFile(m_image.get(), path);
    if (saved)
        UpdateCaption();
    return saved;
}
