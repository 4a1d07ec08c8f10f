// The view stage (template 130): the clip mode's surface. A modeless tool
// window right of the control panel that shows one image, zoomed and panned,
// in its drawing surface (control 1000) below a title band with the image's
// name and three status fields. It owns the image and every object clip mode
// works with, and answers the frame and the panels through its messages
// (clip/stage_messages.h).
#pragma once

#include "clip/color_adjust.h"
#include "clip/image_transforms.h"
#include "clip/stage_capture.h"
#include "clip/stage_edit_host.h"
#include "clip/stage_layout.h"
#include "clip/stage_measure_tool.h"
#include "clip/stage_range_selection.h"
#include "clip/stage_status_fields.h"
#include "clip/stage_surface.h"
#include "clip/stage_view_host.h"
#include "clip/stage_zoom.h"
#include "clip/stage_zoom_pan.h"
#include "core/typed_message.h"
#include "core/view_stage_services.h"
#include "imaging/clip_image_store.h"
#include "imaging/dib_accessor.h"
#include "imaging/load_bitmap_dup_mem.h"
#include "imaging/png_transparency.h"
#include "imaging/preset_font.h"
#include "platform/app/menu.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "res/dialog_130_view_stage.h"
#include "windows/draw_pens.h"

#include <QString>
#include <memory>

class CStageImageEditor;
class CStageRenderer;
struct StagePopupState;
struct StagePopupMenuItems;
class ClipPopupMenuPictures;

class CDlgViewStage : public CDialog, public ViewStageServices, private StageEditHost, private StageViewHost {
public:
    enum { IDD = IDD_VIEW_STAGE };
    // NotifyPanel's window numbers: their templates.
    static constexpr int kNotifyControlPanel = 134;
    static constexpr int kNotifyOverview = 132;

    CDlgViewStage();
    ~CDlgViewStage() override;

    // Modeless, owned by the frame, placed by the layout rules.
    BOOL Create(CWnd* frame);
    // The stage holds an image.
    bool HasImage() const override;
    SIZE ImageSize() const override;
    SIZE LaidOutImageSize() const override;
    std::array<int, 3> ColorOffsets() const override;
    // The started two-click band's image rectangle (start pixel, end pixel, as
    // set); false while no band is started.
    bool BandImageRect(RECT* r) const override;
    // The two-click band has its first point (false until range selection lands).
    bool ZoomRubberBandStarted() const;

    // Opens an image file into the stage: ends a running selection, puts the
    // path into the holder, its folder into LastAccessDir, and runs
    // WM_STAGE_OPEN_IMAGE (0, 0). The request's result.
    int RequestOpenImageFile(const QString& path) override;
    // The frame's save command: asks for the file name (0 cancelled, 1..5 the type, 10 refused).
    int GetSaveImageFileName(QString* path) override;
    // The savers write the image as shown (1 written, 0 failed).
    int SaveBmpFile(const QString& path);
    int SaveJpegFile(const QString& path);
    int SaveImageByGdiplus(const QString& path);
    int SaveTiffFile(const QString& path);
    // The edits' transform; the frame frees its result copy.
    CImageTransform* Transform();
    // The pixel accessor takes undo copy 1 again and the transform is re-attached.
    void SyncEditSource();

    // The largest view from the frame's stage area and the panel's position.
    void CalcViewAreaLimits();
    // Lays the stage out for a view room of w x h (0, 0: the present size).
    void ResizeViewStage(int w, int h, int fit);
    // The drawing surface (control 1000).
    HWND SurfaceWindow() const override;

    // The name a capture or clipboard request gives the image before it is
    // sent ("full_screen.bmp", "clipboard.bmp", ...).
    void NameRequestedImage(const QString& name) override;

    // Read by tests and by the frame.
    const CLoadBitmapDlg_DupMem& Image() const { return *m_image; }
    const CStageZoom& Zoom() const { return m_zoom; }
    const CColorAdjust& ColorAdjust() const { return m_adjust; }
    RECT ViewRectangle() const override { return m_rcView; }
    RECT VisibleImageRect() const override;
    RECT ImageRectOnScreen(const RECT& imageRect) const override;
    POINT ImageRectCentreOnScreen(const RECT& imageRect) const override;
    RECT SurfaceRectangle() const override { return m_rcSurface; }
    QString ColorTextOfLastClick() const { return m_colorText; }
    const CClipImageStore& ClipStore() const { return m_clipStore; }
    // The state the pop-up menu is built from at this moment.
    StagePopupState PopupState() const;
    // Ends the one-shot hit zoom: always with force 1, else only while it is on.
    void ResetHitZoom(int force);
    bool HitZoomOn() const { return m_zoomPan.HitZoomOn(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnMove(int x, int y) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) override;
    void OnDropFiles(HDROP__* drop) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnTimer(UINT_PTR id) override;
    void OnMButtonDown(UINT flags, CPoint point) override;
    void OnMButtonUp(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnPaint() override;

private:
    // StageEditHost
    HDC DisplayDc() override;
    RECT ViewRect() const override { return m_rcView; }
    void Render() override;
    void Relayout() override;
    bool ShowsPart() const override;
    bool OverviewOpen() const override;
    void RefreshOverview() override;
    void CloseOverview() override;
    bool PanelReportsTransformed() const override;

    // StageViewHost (view_stage_view_host.cpp)
    CWnd* Surface() override;
    SIZE ZoomRoom() const override;
    void Render(int flags) override;
    bool IsShown() const override;
    bool IsActive() const override;
    void Activate() override;
    void BringToTop() override;
    void FocusSurface() override;
    POINT ScreenToClientPoint(POINT screen) const override;
    POINT PointerClientPoint() override;
    void PutPointerAt(POINT client) override;
    void StartTimer(UINT_PTR id, UINT period) override;
    LRESULT SendToStage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostToStage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT NotifyControlPanel(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ResizeRangeByWheel(short delta) override;
    bool RedrawTwoClickAfterZoom() override;
    void RestartBandAfterZoom() override;
    void FinishClipRange(const RECT& range) override;
    CWnd* Frame() override;
    CWnd* DialogParent() override;
    void CancelDrag() override;
    // Lays the view out for a new size inside the stage window as it stands.
    void LayOutViewInStage(SIZE view) override;

    // Layout (view_stage_layout.cpp).
    StageMetrics Metrics() const;
    POINT StageOriginNow() const;
    void PlaceWithoutImage(SIZE stage);
    void PlaceView(SIZE stage, SIZE view);
    void MoveStageWindow();
    void MoveSurface();
    void RebuildBackBuffer();
    void ReStructViewStage(int capture);
    void OnResizeStage(const RECT* sizing);
    void OnRepositionPanel();
    SIZE ViewSizeForRoom(SIZE room, int fit) const;
    void UpdateCaption() override;
    void UpdateStatusFields() override;
    void ClearFields();

    // Messages to other windows (view_stage_messages.cpp).
    LRESULT NotifyPanel(int which, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendToFrame(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
    void PostToFrame(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    template <TypedPayload Payload> LRESULT NotifyPanel(int which, const Payload& payload)
    {
        const MessageWords words = PackMessage(payload);
        return NotifyPanel(which, MessageOf<Payload>::kId, words.wParam, words.lParam);
    }
    template <TypedPayload Payload> LRESULT SendToFrame(const Payload& payload)
    {
        const MessageWords words = PackMessage(payload);
        return SendToFrame(MessageOf<Payload>::kId, words.wParam, words.lParam);
    }
    void PressPanelButton(int id, bool post = false) override;
    void EndPanelSelection();
    void OnTakeFocus();
    void DropFiles(HDROP__* drop);
    void EnableOneToOneButton();

    // The pop-up and its commands (view_stage_popup.cpp).
    void ShowPopupMenu(CPoint point);
    bool RunFunctionId(UINT id);
    bool RunStageCommand(UINT id);
    void ResetLabelArea() override;
    void OnRbShowRangeCorr();
    void OnRbShowHighlight();
    void OnRbShowGrid();
    void OnCenterMarker();
    void CursorBack();
    void SetHighlightStyle(int style);
    COLORREF ColorAt(CPoint point);
    bool InView(CPoint point) const override;
    int DisplayScale() const;

    // The zoom lens's source square around the pointer (view_stage_clip.cpp).
    LRESULT OnLensSource(CClipImageSlot** buffer, RECT* rect);

    // Range selection: what the stage keeps of it (view_stage_clip.cpp).
    void ReleasePointer();
    // Copies the inclusive image rectangle r into slot; 1, or 0 when it cannot.
    int CropToClipImage(CClipImageSlot* slot, const RECT& r);
    int OpenClipWindow(const RECT& range) override;
    LRESULT OnCrop(CClipImageSlot** out, const RECT* r);

    // Image requests (view_stage_requests.cpp).
    LRESULT OnRequestOpenImageFile(WPARAM kind, LPARAM target);
    bool LoadRequestedFile(const QString& extension);
    bool FinishLoadedImage(int capture);
    void FailRequest();
    // A capture that failed keeps the image the stage shows (its name too);
    // without one the stage is cleared as for any failed request.
    void KeepImageAfterFailedCapture();
    void NewViewWindow_Make(int ask, int resetLayout);

    void OnRequestClearBmpField();
    int OpenSharedPath(const QString& path);
    LRESULT OnOpenDialog();
    void OnRequestEntireViewScreen();
    void OnNoticeOffViewRangeCorr();

    CWnd* m_pFrame = nullptr;
    CStageSurface m_surfaceWnd;
    CToolTipCtrl m_toolTip;
    HBITMAP m_oneToOneBitmap = nullptr;
    CMenu m_popup;
    // The shown pop-up's items, which its owner-drawn entries point into, and
    // their pictures (loaded at the first right click).
    std::unique_ptr<StagePopupMenuItems> m_popupItems;
    std::unique_ptr<ClipPopupMenuPictures> m_popupPictures;

    // Owned objects.
    std::unique_ptr<CLoadBitmapDlg_DupMem> m_image;
    CDibAccessor m_accessor;
    CPngTransparency m_transparency;
    QString m_shownImagePath;  // the name of the image shown, as it was opened
    CImageTransform m_transform;
    CColorAdjust m_adjust;
    CPresetFont m_font{28};
    CClipImageStore m_clipStore;
    CStageZoom m_zoom;
    std::unique_ptr<CStageRenderer> m_renderer;
    CStageStatusFields m_statusFields;
    std::unique_ptr<CStageImageEditor> m_editor;
    // The controllers of the mouse over the view and of the captures, which
    // reach the stage as their host.
    CStageMeasureTool m_measure{this, &m_zoom};
    CStageRangeSelection m_selection{this, &m_zoom, m_renderer.get()};
    CStageZoomPan m_zoomPan{this, &m_zoom, m_renderer.get()};
    CStageCapture m_capture{this, m_image.get(), &m_zoom};

    // Stage state.
    RECT m_rcStage{};         // the stage window, screen
    RECT m_rcSurface{};       // the surface (the view), stage client
    RECT m_rcSurfaceFrame{};  // where control 1000 goes: the surface grown by 1
    RECT m_rcView{};          // the surface once an image is shown; empty without one
    SIZE m_largestView{};
    RECT m_rcPanel{};  // the control panel's window, read at initialisation
    POINT m_lastRightClick{-1, -1};
    int m_pointerInView = 0;
    // The zoom lens's source square.
    CClipImageSlot m_lensBuffer;
    QString m_colorText;
    bool m_inLayout = false;
    SIZE m_lastSizedClient{-1, -1};  // the client size of the last size event
    bool m_moving = false;
    bool m_notifyFrameAfterSize = true;
};
