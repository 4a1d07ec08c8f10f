// Saving a clip: at its own size, at the size shown, or at a size the user
// gives, in the format of the name chosen in the stage's save dialog.
#include "clip/clip_window.h"

#include "clip/clip_window_rules.h"
#include "clip/save_size_dialog.h"
#include "clip/stage_image_files.h"
#include "core/app_state.h"
#include "core/frame_messages.h"
#include "core/histories.h"
#include "core/multi_view_messages.h"
#include "core/save_size_globals.h"
#include "core/settings/app_settings.h"
#include "core/view_stage_services.h"
#include "imaging/bmp_file.h"
#include "imaging/jpeg_file.h"
#include "imaging/png_codec.h"
#include "imaging/resampler.h"
#include "platform/dialog/msgbox.h"
#include "platform/window/cursor.h"

#include <memory>
#include <optional>

namespace {

// Writes source as the file type asks. The PNG writer gets its own copy of
// the transparency record, so the window keeps the colour as it was picked.
void WriteAs(const QString& path, ImageFileType type, const DibSaveSource& source, int pngSourceKind,
    bool bmpFromDib, const CPngTransparency& transparency, BYTE* code)
{
    if (type == ImageFileType::Bmp && bmpFromDib) {
        SaveBmpFile(path, source, code);
    } else if (type == ImageFileType::Png) {
        CPngTransparency record = transparency;
        SavePngFile(path, source, pngSourceKind, &record, code);
    } else if (type != ImageFileType::None) {
        SaveJpegOrOtherFile(path, source, code);
    }
}

}  // namespace

HBITMAP ResizeClipSmoothly(const CClipImageSlot& slot, SIZE size)
{
    if (!slot.dib || slot.dib->image.isNull() || size.cx <= 0 || size.cy <= 0)
        return nullptr;
    QImage scaled = slot.dib->image.scaled(static_cast<int>(size.cx), static_cast<int>(size.cy),
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return nullptr;
    auto* bitmap = new GdiBitmap;
    bitmap->image = scaled.convertToFormat(QImage::Format_RGB32);
    if (bitmap->image.isNull()) {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

void CDlgClipWindow::OnSave()
{
    EndPickMode();
    if (m_saveSizeChoice == ClipSaveSize::Given && RunSaveSizeStep() != 1)
        return;
    BYTE code = 1;
    const bool confirmed = RunSaveWorker(&code);
    m_saveResult = code;
    if (code != 1)
        AfxMessageBox(ClipSaveResultMessage(code));
    if (confirmed)
        AddSaveHistories();
    // Only a file that was written lets the window go.
    if (confirmed && code == 1 && AppSettings.ClipCloseOnSave == 1)
        CloseAsButton();
}

int CDlgClipWindow::RunSaveSizeStep()
{
    g_nSaveSizeWidth = m_image.cx;
    g_nSaveSizeHeight = m_image.cy;
    CDlgSaveImageSize dialog(this);
    const INT_PTR result = dialog.DoModal();
    if (result == -1)
        return 2;  // no dialog, nothing asked
    // Cancelled, the size stays the clip's own, which the limits judge too.
    if (!ClipSaveSizeAllowed(SIZE{g_nSaveSizeWidth, g_nSaveSizeHeight}, AppSettings.MinSaveSize,
            AppSettings.MaxSaveSizeWidth, AppSettings.MaxSaveSizeHeight)) {
        AfxMessageBox(QStringLiteral("有効な保存サイズが指定されませんでした。"));
        g_nSaveSizeWidth = m_image.cx;
        g_nSaveSizeHeight = m_image.cy;
        return 2;
    }
    return result == IDOK ? 1 : 2;
}

bool CDlgClipWindow::RunSaveWorker(BYTE* code)
{
    *code = 1;
    ViewStageServices* stage = FindViewStage();
    if (!stage || !m_slot)
        return false;
    // The multi view's loaders pause while the file is written, and the
    // multi view learns of the new file.
    const HWND multiView = GetAppState().Window(AppWindow::MultiViewStage);
    ::SendMessage(multiView, WM_MULTI_PAUSE_LOAD, kMultiLoadStop);
    QString path;
    const bool confirmed = WriteChosenFile(stage, &path, code);
    if (confirmed && *code == 1) {
        SendToFrame(WM_FRAME_SYNC_TREE);
        SendTyped(multiView, MultiAddFile{&path});
    }
    ::SendMessage(multiView, WM_MULTI_PAUSE_LOAD, kMultiLoadResume);
    return confirmed;
}

bool CDlgClipWindow::WriteChosenFile(ViewStageServices* stage, QString* path, BYTE* code)
{
    const std::optional<ImageFileType> chosen = ChosenSaveType(stage->GetSaveImageFileName(path));
    if (!chosen)
        return false;
    const ImageFileType type = *chosen;
    CWaitCursor wait;
    switch (m_saveSizeChoice) {
    case ClipSaveSize::Clip:
        WriteAs(*path, type, m_slot->GetSaveSource(), 0, true, m_transparency, code);
        return true;
    case ClipSaveSize::Shown:
        return SaveShownSize(*path, type, code);
    default:
        return SaveGivenSize(*path, type, code);
    }
}

bool CDlgClipWindow::SaveShownSize(const QString& path, ImageFileType type, BYTE* code)
{
    CBitmap* shown = m_buffer.GetMemDC()->GetCurrentBitmap();
    if (!m_buffer.IsCreated() || !shown) {
        *code = 3;
        return false;
    }
    DibSaveSource source = m_slot->GetSaveSource();
    source.memDC = m_buffer.GetMemDC()->GetSafeHdc();
    source.ddb = static_cast<HBITMAP>(*shown);
    WriteAs(path, type, source, 1, false, m_transparency, code);
    return true;
}

bool CDlgClipWindow::SaveGivenSize(const QString& path, ImageFileType type, BYTE* code)
{
    const SIZE requested{g_nSaveSizeWidth, g_nSaveSizeHeight};
    if (AppSettings.ImageComplement == 1) {
        // A failed set-up is a failed save, reported as one: nothing was written.
        std::unique_ptr<GdiBitmap> resized(ResizeClipSmoothly(*m_slot, requested));
        if (!resized) {
            *code = 3;
            return false;
        }
        DibSaveSource source = m_slot->GetSaveSource();
        source.memDC = nullptr;
        source.ddb = resized.get();
        WriteAs(path, type, source, 2, false, m_transparency, code);
        return true;
    }
    CClipImageSlot resized;
    int resizeCode = 1;
    if (!CreateResizedImage(&resized, m_slot->GetSaveSource(), m_image, requested, &resizeCode)) {
        *code = static_cast<BYTE>(resizeCode);
        return false;
    }
    WriteAs(path, type, resized.GetSaveSource(), 2, true, m_transparency, code);
    return true;
}

void CDlgClipWindow::AddSaveHistories() const
{
    if (AppSettings.FolderHistory == 1)
        AddWorkFolderHistory(AppSettings.LastAccessDir);
    if (AppSettings.ClipHistory == 2)
        AddClipHistoryRect(m_clipRect);
}
