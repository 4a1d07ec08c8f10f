// The folder-tree window (template 303, "フォルダの選択"): a tool window of
// the multi view with which the user picks the folder the multi view shows.
// Every folder the user opens in its tree goes to the multi-view panel
// (WM_MULTICTL_SET_FOLDER). Above the tree, five shortcut folders: each
// label jumps to its folder, each "登録" button registers the current folder.
// Closing it asks the frame to let it go (WM_FRAME_CLOSE_TREEFOLDER).
#pragma once

#include "multiview/folder_tree_window_rules.h"
#include "multiview/tree_window.h"
#include "platform/controls/controls.h"
#include "res/dialog_303_tree_folder.h"

#include <QString>
#include <array>

class CDlgTreeFolderWindow : public CDlgTreeWindow {
public:
    enum { IDD = IDD_TREE_FOLDER };

    explicit CDlgTreeFolderWindow(CWnd* parent = nullptr);

    // The folder the user opened last; the tree's size and top offset now.
    const QString& CurrentFolder() const { return m_currentFolder; }
    SIZE TreeSize() const { return m_treeSize; }
    int TreeTop() const;
    // The tree's rectangle on the screen (the application's wheel rule leaves it alone).
    RECT TreeRectOnScreen() const;
    CMyTreeCtrl& Tree() { return FolderTree(); }

protected:
    // What the window reads from the multi view and the system; tests stand in.
    virtual HWND MultiPanel() const;
    virtual RECT MultiPanelRect() const;
    virtual QString MultiPanelFolderText() const;
    virtual QString MultiViewFolder() const;
    virtual int MultiViewFileCount() const;

    void SetUp() override;
    void BuildTrees() override;
    void FolderOpened(const QString& folder) override;
    void Resized(SIZE given) override;
    void OnFolderTreeKey(WORD key) override;

    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void ShowShortcutLabels();
    void ApplyShortcutArea();
    void ApplyLabelAlignment();
    void LayOut();
    void LayOutControls();
    void LayOutTree(int top);
    void LayOutShortcutRows(int clientWidth);
    void ReportCurrentFolder();

    void ToggleShortcutArea();
    void ToggleLabelAlignment();
    void RegisterShortcut(int index);
    void JumpToShortcut(int index);
    void Explore();

    std::array<CStatic, kShortcutCount> m_labels;
    QString m_currentFolder;
    SIZE m_treeSize{};
    // The rows of the shortcut area as the template places them.
    std::array<RECT, kShortcutCount> m_labelRects{};
    std::array<RECT, kShortcutCount> m_registerRects{};
};
