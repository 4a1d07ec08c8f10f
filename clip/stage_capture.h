// The view stage's captures into its image holder: a window or the whole
// screen, a scrolled page (after the scroll-capture question) and a bitmap
// from the clipboard; and what AfterScrollBehave does with a scrolled page.
// The engines are screen_capture.* and scroll_capture*; the frame's part
// (minimise, restore, title) goes through the frame services and the frame
// window.
#pragma once

#include "platform/gdi/gdi_objects.h"
#include "platform/types/hwnd.h"
#include "platform/types/messages.h"
#include "platform/types/types.h"

enum class ClipboardImport;

class CLoadBitmapDlg_DupMem;
class CStageZoom;
class StageViewHost;

class CStageCapture {
public:
    CStageCapture(StageViewHost* host, CLoadBitmapDlg_DupMem* image, CStageZoom* zoom);

    // 1 captured into the holder, 0 failed (the user has been told).
    int CaptureWindowImage(BYTE kind, HWND target);
    // The scroll-capture question (asked in the question dialog when the
    // setting says so): 6 scroll capture, 7 normal capture, 2 nothing.
    int AskScrollCapture(HWND window);
    // 1 when a scroll capture put an image into the holder, 0 when not (the holder is untouched).
    int ScrollCaptureImage(BYTE kind, HWND target);
    // What AfterScrollBehave 3, 4 and 5 do with a scroll-captured image.
    void AfterScrollCapture();
    // Copies the clipboard's bitmap (which stays its owner's) into the holder.
    ClipboardImport ImportClipboardBitmap(HBITMAP bitmap);

private:
    StageViewHost* m_host;
    CLoadBitmapDlg_DupMem* m_image;
    CStageZoom* m_zoom;
};
