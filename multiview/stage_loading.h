// How the multi-view stage orders the loading of a folder: a new folder or
// new thumbnails, sort key and direction changes that keep the focus file,
// the loaded window following the page, the visible page first, the pending
// range afterwards, stops, pauses, the sort builder and the mask workers. All
// of it runs on the UI thread; the workers are in thumbnail_loaders.
#pragma once

#include "platform/types/messages.h"
#include "platform/types/types.h"

class CThumbGridLayout;
class CThumbScrollState;
class CThumbnailList;
class CThumbnailLoaders;
class CWnd;
class StageLoadingHost;

class CStageLoading {
public:
    // window: the stage's, which loads and clears by its own messages.
    CStageLoading(CWnd& window, CThumbnailList& list, CThumbnailLoaders& loaders,
        const CThumbGridLayout& layout, CThumbScrollState& scroll, StageLoadingHost& host);

    // The stage's messages of the loading (WM_MULTI_*).
    LRESULT OnNoticeChangedMultiTargetFolder(WPARAM folder, LPARAM sortBits);
    LRESULT OnSortModeChanged(int key);
    LRESULT OnSortOrderChanged(int descending);
    LRESULT OnBuildSortIndex(unsigned bits, bool wait);
    LRESULT OnClear();
    LRESULT OnStopLoad();
    LRESULT OnPauseLoad(WPARAM mode, LPARAM evenWhenEmpty);
    LRESULT OnWaitSort(bool waitCursor);
    LRESULT OnMaskDates(bool rebuild);
    LRESULT OnPageLoaded();

    // Paging by n positions (positive: forward).
    void OnRequestMultiViewPageChange(int n);
    // The loaded window follows the page; false when the loaders could not
    // be stopped to move it (the window stays where it was).
    bool MoveLoadedWindow();
    // While thumbnails load, the visible page goes first.
    void StartPageLoad();
    // The mouse is ignored while the stage waits for the sort builder.
    bool IsWaitingForSort() const { return m_waitingForSort; }

private:
    void ResumePendingThumbnailLoad();
    void StartRangeLoad(int first, int last);
    LRESULT SendToPanel(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void PostToPanel(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    CWnd& m_window;
    CThumbnailList& m_list;
    CThumbnailLoaders& m_loaders;
    const CThumbGridLayout& m_layout;
    CThumbScrollState& m_scroll;
    StageLoadingHost& m_host;
    bool m_waitingForSort = false;
};
