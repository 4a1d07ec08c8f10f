// What the file-tree and folder-tree windows do alike. Each holds a folder
// tree that its browser fills; a click opens the folder under the pointer,
// a selection change by the keys or by a walk lists it, space lists it again,
// and the repeats of a held arrow key wait for the folder listed last. The
// caret stays drop-highlighted while the tree lacks focus. Volumes that come
// or go build the trees again. The window's place, once the set-up is done,
// is kept in the settings the window names.
#pragma once

#include "core/my_tree_ctrl.h"
#include "core/settings/app_settings.h"
#include "multiview/tree_browser.h"
#include "multiview/tree_window_rules.h"
#include "platform/dialog/dialog.h"

#include <QString>
#include <memory>
#include <vector>

// The settings that keep a tree window's top-left corner (-1: not yet placed).
struct TreeWindowPlaceSettings {
    int AppSettingsRecord::*x;
    int AppSettingsRecord::*y;
};

class CDlgTreeWindow : public CDialog {
public:
    CMyTreeCtrl& FolderTree() { return m_folderTree; }
    const CMyTreeCtrl& FolderTree() const { return m_folderTree; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    CDlgTreeWindow(const DialogTemplate* dialog, CWnd* parent, TreeWindowPlaceSettings place);
    ~CDlgTreeWindow() override;

    // What the window reads from the system; tests stand in.
    virtual std::unique_ptr<TreeBrowser> MakeBrowser();
    virtual DWORD Now() const;
    virtual bool IsArrowHeld() const;
    virtual TreeWindowFigures Figures() const;

    // The window's own set-up, run between clearing and setting the flags
    // that make moves, sizes and selections the user's.
    virtual void SetUp() = 0;
    // Builds the trees and shows the window's start folder (at set-up and
    // again when volumes come or go).
    virtual void BuildTrees() = 0;
    // The user (or a walk) opened this folder in the folder tree.
    virtual void FolderOpened(const QString& folder) = 0;
    // The user sized the window to this size, after the set-up.
    virtual void Resized(SIZE window) = 0;
    // A key the folder tree received; space lists the caret folder again.
    virtual void OnFolderTreeKey(WORD key);

    BOOL OnInitDialog() final;
    void OnOK() override;
    void OnMove(int x, int y) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

    // The engine's browser of this window's folder tree and, for a window
    // that lists files, its file tree.
    std::unique_ptr<TreeBrowser> MakeEngineBrowser(CMyTreeCtrl* files);
    // Makes the browser, has it report volume changes and builds the trees.
    void StartBrowser();
    TreeBrowser* Browser() const { return m_browser.get(); }
    // Builds the trees and walks to the folder wanted, or to the pictures
    // folder when none is; returns the folder shown. Needs the browser.
    QString BuildAndShow(const QString& wanted);
    // Lists the caret folder again; a folder it opened is the window's now.
    void RefreshFolder(TreeRefreshKind kind);
    // The folder tree's notifications that both windows handle alike; FALSE
    // for the others.
    BOOL OnFolderTreeNotify(const NMHDR& header, LPARAM lParam, LRESULT* result);
    void HighlightCaretWhileUnfocused(bool unfocused);
    // The time a held arrow's repeats wait from.
    void RememberChange() { m_lastChangeTick = Now(); }

    // The first place: beside the panel the window belongs to.
    void PlaceBeside(const RECT& panel);
    // Sizes the window, at its stored place once it has one.
    void PlaceWindow(SIZE window);
    // The frame destroys the window on this message.
    void AskFrameToClose(UINT message);
    // Shows the picture on the button; the window deletes it as it closes.
    void SetButtonBitmap(int buttonId, int bitmap, int largeBitmap);

private:
    void OnFolderTreeClick();
    void OnVolumesChanged();

    CMyTreeCtrl m_folderTree;
    std::unique_ptr<TreeBrowser> m_browser;
    TreeWindowPlaceSettings m_place;
    std::vector<HBITMAP> m_bitmaps;
    HTREEITEM m_dropHighlighted = nullptr;
    DWORD m_lastChangeTick = 0;
    bool m_initialised = false;
    bool m_selectionHandling = false;
};
