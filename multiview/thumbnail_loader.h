// The passes the loader threads run over a thumbnail list (thumbnail_loaders.h
// starts and stops the threads): the range loader walks the order shown from
// the shared cursor and decodes the files ahead of it on the other cores; the
// page loader fills the page in view; MakeThumbnail makes one on the UI
// thread. The loader owns what a pass needs beside the list's arrays: the
// cancel flags, the load state, the decoder, the decode width and the shared
// load record. It reads and stores into the list's arrays under the list's
// lock, and checks its runs with the list's run tickets, as the list's own
// comment on threads describes.
#pragma once

#include "multiview/thumb_load_control.h"
#include "multiview/thumbnail_list.h"
#include "platform/types/types.h"

#include <atomic>

class ThumbnailDecodeAhead;

class ThumbnailLoader {
public:
    explicit ThumbnailLoader(CThumbnailList& list);
    ThumbnailLoader(const ThumbnailLoader&) = delete;
    ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

    // ----- wiring (UI thread, before workers run) -----
    // An empty decoder restores the program's own.
    void SetThumbnailDecoder(ThumbnailDecoder decoder);
    void SetDecodeWidth(int width) { m_decodeWidth.store(width); }
    void SetLoadControl(ThumbLoadControl* control) { m_control = control; }
    ThumbLoadControl& LoadControl() const { return *m_control; }

    BYTE GetLoadState() const { return m_loadState.load(); }
    void SetLoadState(BYTE state) { m_loadState.store(state); }

    // ----- cancel flags: set by the UI thread -----
    void RequestRangeCancel() { m_rangeCancel.store(1); }
    void RequestPageCancel() { m_pageCancel.store(1); }
    void ClearRangeCancel() { m_rangeCancel.store(0); }
    void ClearPageCancel() { m_pageCancel.store(0); }
    bool IsRangeCancelRequested() const { return m_rangeCancel.load() != 0; }
    bool IsPageCancelRequested() const { return m_pageCancel.load() != 0; }

    // ----- passes -----
    // By file index, on the UI thread: 1 made, 2 unsupported, 0 unreadable, 3 failed.
    int MakeThumbnail(int file);
    // Loading passes of the range loader: 1 done, 0 cancelled (load state 3).
    int LoadRange(int first, int last);
    int LoadRangePass(int first, int last);
    // The page loader: 1 done, 0 cancelled.
    int LoadPage(int first, int last);

private:
    // Makes the file's thumbnail for a worker run (or the UI thread with no
    // run): decodes without the lock, stores under it. *stored tells whether
    // this call's bitmap went into the list.
    using RunTicket = CThumbnailList::RunTicket;
    int MakeThumbnailForRun(
        int file, const RunTicket* ticket, bool* stored = nullptr, ThumbnailDecodeAhead* ahead = nullptr);
    bool WaitWhileSuspended(const std::atomic<int>& cancel, const RunTicket& ticket) const;
    // Starts decoding the files from position on that have no bitmap yet, as
    // far as the decoder's width allows.
    void DecodeAhead(int position, int last, const RunTicket& ticket, ThumbnailDecodeAhead* ahead);
    // One pass of the range loader: 1 done, 3 cancelled or abandoned.
    int RangePass(int first, int last, const RunTicket& ticket);

    CThumbnailList& m_list;
    std::atomic<int> m_rangeCancel{0};
    std::atomic<int> m_pageCancel{0};
    std::atomic<BYTE> m_loadState{kThumbLoadNone};
    ThumbnailDecoder m_decoder;  // under the list's lock
    std::atomic<int> m_decodeWidth;
    ThumbLoadControl* m_control;
};
