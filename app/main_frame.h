// The main frame: the program's one top-level window with its caption,
// menu, toolbar and status bar, and the owner of every other window. Its
// windows are described in one table (app/frame_window_table.h); it places
// the panels below its title band, enables its commands by their rules
// (app/frame_commands.h), and loads the settings at its first show and
// saves them when it closes.
#pragma once

#include "app/frame_chooser.h"
#include "app/frame_clip_windows.h"
#include "app/frame_geometry.h"
#include "app/frame_layout.h"
#include "app/frame_message_table.h"
#include "app/frame_rename.h"
#include "app/frame_window_host.h"
#include "app/frame_window_table.h"
#include "app/frame_windows.h"
#include "core/app_state.h"
#include "core/frame_services.h"
#include "core/settings/settings_store.h"
#include "platform/app/display_loss_watch.h"
#include "platform/app/session_end.h"
#include "platform/window/frame_window.h"
#include "platform/window/frame_work_area.h"

#include <memory>
#include <span>

class IconMenuItemSet;

class CMainFrame : public CFrameWnd, public AppStateSource, public FrameServices, public FrameWindowHost {
public:
    // The frame keeps the windows the table describes (tests pass their own).
    explicit CMainFrame(std::span<const FrameWindowRow> windows = FrameWindowTable());
    ~CMainFrame() override;

    // Creation at the screen's size; FALSE when the frame could not be made.
    BOOL CreateMainFrame();

    // Frame state.
    BOOL m_bOsSupported = 0;
    BOOL m_bClosing = 0;
    BOOL m_bRestoring = 0;
    HWND m_hWndNextViewer = nullptr;
    // The rename dialog (app/frame_rename.h).
    const CFrameRename& Rename() const { return m_rename; }
    // The batch shrink dialog, run modally (app/main_frame_stretch.cpp).
    LRESULT RunStretchImage();
    const struct FrameMenu* m_pMenu = nullptr;  // the menu shown now (128 or 134)

    // The frame's windows as its table makes and holds them: the one of the
    // class with that index (a clip window's 0..11), null while closed.
    using FrameWindowHost::Find;
    CWnd* Held(AppWindow kind, int index = 0) const override { return m_held.At(kind, index); }
    // Holds a window that the frame did not make (a test's stand-in); null lets go of it.
    void Hold(AppWindow kind, int index, CWnd* window) override { m_held.Hold(kind, index, window); }
    // The held window of the kind, else the one its row makes; null when the
    // window could not be made or the frame has no maker for it.
    CWnd* MakeWindow(AppWindow kind) override;
    // Destroys and deletes a held window: at once, or once its handler has
    // returned when the window asked for this from inside one.
    void CloseHeldWindow(AppWindow kind, int index = 0) override;
    HWND FrameWindow() const override { return GetSafeHwnd(); }
    SIZE FrameClientSizeAsked() const override { return RequestedClientSize(); }

    // The control panel: made once (template 134) before the stage, shown and
    // brought to the top (app/main_frame_panel.cpp).
    void OpenControlWindow();
    // Range selection is on in the control panel.
    BOOL IsSelectionOn() const;

    // The view stage: made once (template 130), shown and brought to the top.
    void OpenViewStage();

    // The wait box: opened with its caption and the bar's maximum (an open
    // box is replaced); the box's handle, null when it could not be made.
    HWND OpenWaitBox(const QString& title, int maximum);
    void CloseWaitBox();

    // The capture-window chooser (app/frame_chooser.h).
    CFrameChooser& Chooser() { return m_chooser; }

    // The clip windows (app/frame_clip_windows.h).
    const CFrameClipWindows& ClipWindows() const { return m_clipWindows; }
    // FrameServices: opens clip window `slot` on the stage's filled slot, or
    // brings an open one to the top; 0 when it could not be made.
    int OpenClipWindow(
        BYTE slot, CClipImageSlot* image, CPngTransparency* transparency, const RECT& r) override;
    // The clip-range history dialog, modal, unless it runs already
    // (app/main_frame_clip_windows.cpp).
    void RunClipHistory();
    // The clipboard's bitmap as the stage's new image (WM_FRAME_PASTE_BITMAP).
    void PasteClipboardBitmap();
    // The program became active again (WM_ACTIVATEAPP).
    void OnActivateApp(BOOL active);

    // The colour-adjustment dialog (app/main_frame_contrast.cpp): opened shown
    // and on top, closed and deleted.
    void OpenContrast();

    // The overview window (app/main_frame_sky.cpp): made if absent, shown and
    // brought to the top; closed through its WM_CLOSE and deleted.
    void OpenSkyWindow();
    void CloseSkyWindow();
    BOOL IsSkyWindowOpen() const;
    // The measure panel (app/main_frame_measure.cpp): stands in the control
    // panel's place while it is open.
    void OpenMeasureWindow();
    void CloseMeasureWindow();
    void RepositionSkyWindow();
    // The zoom lens (app/main_frame_zoom_lens.cpp): opened over the stage on
    // its source square when the image is at least 30 x 30, closed and deleted.
    void OpenZoomLens();
    BOOL IsZoomLensOpen() const;

    // The multi view's panel (template 279) and stage (278), made on the
    // first switch to the multi view, panel first, then only shown; closed
    // as the frame ends, after their workers stopped (app/main_frame_multi_view.cpp).
    void OpenMultiControlWindow();
    void CloseMultiControlWindow();
    void OpenMultiViewStage();
    void StopMultiViewWorkers();
    // The EXIF information window (app/main_frame_exif.cpp): made on the
    // first request and shown; closed and deleted.
    void OpenExifView();

    // The file tree of clip mode and the folder tree of the multi view
    // (app/main_frame_trees.cpp): made on their commands, shown and brought to
    // the top; closed and deleted.
    void OpenTreeFileWindow();
    void OpenTreeFolderWindow();
    // The point lies on the folder tree's tree while that window is the frame's enabled pop-up.
    bool IsOverFolderTree(POINT screen) const;
    // The open file tree follows TreeLastDir (WM_TREEFILE_SYNC_FOLDER).
    void SyncFileTree();

    // Continuous capture (WM_FRAME_CONTINUE_CAPTURE, app/main_frame_continuous_capture.cpp):
    // the other windows made ready, then the dialog run modally; 1, or 0 when
    // it runs already.
    LRESULT RunContinueCapture();

    // The work-folder dialog, modal, unless it runs already (app/main_frame_work_folder.cpp).
    void RunWorkFolder();
    // The mask settings over the multi view, modal.
    void RunMaskSettings();

    // The mode bar (app/main_frame_mode_bar.cpp): made at the first show
    // before the panels, closed as the frame ends.
    void OpenModeChoice();

    // The image commands of the frame (app/main_frame_image_commands.cpp).
    void OpenStageImage();                   // ID_FILE_OPEN_IMAGE
    void SaveStageImage();                   // ID_FILE_SAVE_IMAGE
    void NewStageImage();                    // ID_FILE_NEW_IMAGE
    void TransformStageImage(UINT command);  // ID_EDIT_FLIP_LR, ID_EDIT_FLIP_TB, ID_EDIT_ROTATE_90
    void ResetStageImage();                  // ID_EDIT_RESET_IMAGE
    void ZoomStage(int direction);           // ID_VIEW_ZOOM_IN (+1), ID_VIEW_ZOOM_OUT (-1)
    // The panel's wheel range is wider or higher than half the visible image.
    bool WheelRangeTooLargeToZoom() const;

    // The rule predicates of the frame's commands and the message filter.
    BOOL IsControlIdle() const;
    BOOL HasStageImage() const;
    BOOL CanUseImageCommands() const;
    // The print command: the multi view's current item, else the image commands' rule.
    bool CanPrint() const;
    BOOL CanUseMaskSettings() const;
    BOOL CanUseExifSettings() const;

    // FrameServices: window control.
    int ForceForegroundWindow(HWND target) override;
    void MinimizeFrame() override;
    void RestoreFrame() override;
    bool IsClipWindowOverStage() const override;
    bool IsMultiViewInProgram() const override;

    // The frame's place on the screen (app/frame_layout.h).
    CFrameLayout& Layout() { return m_layout; }

    // Settings in the program folder, through the settings store.
    void LoadSettings();
    void ReadSettingsFile(const QString& folder);
    void ReadLegacyIni(const QString& folder);
    void CheckSettings();
    int WriteSettingsFile();
    int WriteSettingsFile(const QString& folder);
    int IsFirstRun() const;
    // The save as the frame closes, once; a failure is told in a message box
    // with the reason, unless the session is ending (main_frame_settings.cpp).
    void SaveSettingsAtClose();

    // Closes every window of the table in its order, then saves the settings.
    void DestroyAllWindows();
    void CloseAllWindows();
    // The manual "Kestrel.pdf" in the program folder, opened by the desktop.
    void OpenManual();

    // AppStateSource; the window's own forms stay in reach.
    using CFrameWnd::ClientToScreen;
    using CFrameWnd::IsWindowVisible;
    int AppMode() const override;
    BYTE StageMode() const override;
    bool ZoomRubberBandStarted() const override;
    HWND Window(AppWindow which) const override;
    HWND ClipWindow(int index) const override;
    HWND ActiveWindow() const override;
    HWND ForegroundWindow() const override;
    bool IsWindowVisible(HWND window) const override;
    RECT WindowRect(HWND window) const override;
    POINT ClientToScreen(HWND window, POINT p) const override;
    void BringToTop(HWND window) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    CommandUiState QueryCommandState(UINT id) const override;

protected:
    int OnCreate() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnMove(int x, int y) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR id) override;

private:
    std::span<const FrameWindowRow> m_windows;
    FrameWindows m_held;
    bool m_bFirstShowDone = false;
    std::unique_ptr<SettingsStore> m_settings;
    // The owner-drawn records of the two menus, made once at creation.
    std::unique_ptr<IconMenuItemSet> m_mainMenuItems;
    std::unique_ptr<IconMenuItemSet> m_multiViewMenuItems;
    CFrameChooser m_chooser{*this};
    CFrameClipWindows m_clipWindows{*this, *this};
    CFrameLayout m_layout{*this, *this, *this};
    CFrameRename m_rename{*this};

    void RunFirstShow();
    void SwitchFrameBars(BYTE mode);
    // The handlers of the frame's message table (app/frame_message_table.cpp),
    // one per message, each answering its result.
    static std::span<const FrameMessageRow> MessageTable();
    LRESULT HandleDroppedFiles(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCopyText(WPARAM wParam, LPARAM lParam);
    LRESULT HandleSyncTree(WPARAM wParam, LPARAM lParam);
    LRESULT HandleStatusGuide(WPARAM wParam, LPARAM lParam);
    LRESULT HandleStatusMulti(WPARAM wParam, LPARAM lParam);
    LRESULT HandleContinueCapture(WPARAM wParam, LPARAM lParam);
    LRESULT HandleChooserClosed(WPARAM wParam, LPARAM lParam);
    LRESULT HandleChooserButtonHover(WPARAM wParam, LPARAM lParam);
    LRESULT HandleOpenClipHistory(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCloseClipWindow(WPARAM wParam, LPARAM lParam);
    LRESULT HandlePasteBitmap(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCopyBitmap(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCloseContrast(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCancelContrast(WPARAM wParam, LPARAM lParam);
    LRESULT HandleOpenSky(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCloseSky(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCloseMeasure(WPARAM wParam, LPARAM lParam);
    LRESULT HandleZoomLensClick(WPARAM wParam, LPARAM lParam);
    LRESULT HandleRename(WPARAM wParam, LPARAM lParam);
    LRESULT HandleStretch(WPARAM wParam, LPARAM lParam);
    LRESULT HandleShowExif(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCloseExifView(WPARAM wParam, LPARAM lParam);
    LRESULT HandleExifViewDestroyed(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCloseTreeFile(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCloseTreeFolder(WPARAM wParam, LPARAM lParam);

    bool HandleImageCommand(UINT id);
    // The colour-adjustment dialog's command; false for any other.
    bool HandleContrastCommand(UINT id);
    bool HandleMeasureCommand(UINT id);
    // The tree windows' commands; false for any other.
    bool HandleTreeCommand(UINT id);
    bool IsEnabledPopup(const CWnd* window) const;
    // The work-folder command; false for any other.
    bool HandleWorkFolderCommand(UINT id);
    bool HandleMaskCommand(UINT id);
    // The EXIF display and clear settings commands (app/main_frame_exif_settings.cpp); false for any other.
    bool HandleExifSettingsCommand(UINT id);
    // The print command (main_frame_print.cpp).
    bool HandlePrintCommand(UINT id);
    void PrintStageImage();
    // The print dialog became active: the windows of the mode come up under it.
    void RaiseStageUnderPrintDialog();
    void RunExifDisplaySettings();
    void RunExifClearSettings();
    // The option command (app/main_frame_options.cpp): the sheet of the mode shown.
    bool HandleOptionCommand(UINT id);
    void RunClipModeOptions();
    void RunMultiViewOptions();
    void SendToViewStage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    SettingsStore& Store();

    // The settings are saved once as the program ends: at the close, or when
    // the display is lost, which ends the program without a close.
    bool m_bSettingsSaved = false;
    void SaveSettingsAtDisplayLoss();
    // Last, so that it goes first: the callback needs the frame whole.
    DisplayLossWatch m_displayLossWatch{[this] { SaveSettingsAtDisplayLoss(); }};
};
