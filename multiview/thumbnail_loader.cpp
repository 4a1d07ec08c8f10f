// The loaders' passes over the list: making one thumbnail for a run, the
// range loader with its decoding ahead, and the page loader.
#include "multiview/thumbnail_loader.h"

#include "core/multi_view_messages.h"
#include "multiview/thumbnail_decode_ahead.h"
#include "multiview/thumbnail_drawing.h"
#include "multiview/thumbnail_list.h"
#include "platform/system/kernel.h"

#include <algorithm>

ThumbnailLoader::ThumbnailLoader(CThumbnailList& list)
    : m_list(list), m_decodeWidth(ThumbnailDecodeAhead::MachineWidth()), m_control(&GetThumbLoadControl())
{
}

void ThumbnailLoader::SetThumbnailDecoder(ThumbnailDecoder decoder)
{
    auto lock = m_list.Lock();
    m_decoder = std::move(decoder);
}

// ----- runs -----

bool ThumbnailLoader::WaitWhileSuspended(const std::atomic<int>& cancel, const RunTicket& ticket) const
{
    while (m_control->suspended.load()) {
        if (cancel.load() != 0 || !m_list.IsCurrent(ticket))
            return false;
        Sleep(5);
    }
    return true;
}

// ----- making one thumbnail -----

int ThumbnailLoader::MakeThumbnail(int file)
{
    return MakeThumbnailForRun(file, nullptr);
}

int ThumbnailLoader::MakeThumbnailForRun(
    int file, const RunTicket* ticket, bool* stored, ThumbnailDecodeAhead* ahead)
{
    if (stored)
        *stored = false;
    QString path;
    int edge = 0;
    ThumbnailDecoder decoder;
    {
        auto lock = m_list.Lock();
        if (ticket && !m_list.IsCurrentLocked(*ticket))
            return kThumbDrawFailed;
        if (file < 0 || file >= m_list.m_fileCount || file >= static_cast<int>(m_list.m_thumbs.size()))
            return kThumbUnreadable;
        path = m_list.GetFilePath(file);
        edge = m_list.GetThumbEdge();
        decoder = m_decoder;
    }
    DecodedThumbnail decoded;
    if (!ahead || !ahead->Take(static_cast<WORD>(file), path, edge, &decoded))
        decoded = DecodeThumbnail(path, edge, decoder);
    return m_list.StoreThumbnail(file, path, ticket, decoded, stored);
}

void ThumbnailLoader::DecodeAhead(
    int position, int last, const RunTicket& ticket, ThumbnailDecodeAhead* ahead)
{
    struct Next {
        WORD file;
        QString path;
    };
    std::vector<Next> next;
    int edge = 0;
    ThumbnailDecoder decoder;
    {
        auto lock = m_list.Lock();
        if (!m_list.IsCurrentLocked(ticket))
            return;
        edge = m_list.GetThumbEdge();
        decoder = m_decoder;
        // A short look ahead: files that already have their bitmap are passed
        // over. Up to four files a core are started, so that cores go on with
        // the next files while a slow one holds the loader's cursor.
        const int room = 4 * ahead->Width() - ahead->Pending();
        const int end = std::min(last, position + 4 * ahead->Width());
        for (int p = position; p <= end && static_cast<int>(next.size()) < room; ++p) {
            bool missing = false;
            const WORD file = m_list.FileAtPosition(p, &missing);
            if (!missing || ahead->Has(file))
                continue;
            next.push_back(Next{file, m_list.GetFilePath(file)});
        }
    }
    for (Next& n : next) {
        ahead->Start(n.file, n.path, edge,
            [path = n.path, edge, decoder] { return DecodeThumbnail(path, edge, decoder); });
    }
}

// ----- loading passes -----

int ThumbnailLoader::LoadRangePass(int first, int last)
{
    return RangePass(first, last, m_list.BeginRun(CThumbnailList::kRunRange));
}

int ThumbnailLoader::RangePass(int first, int last, const RunTicket& ticket)
{
    if (m_list.GetFileCount() == 0)
        return 1;
    ThumbLoadControl& control = *m_control;
    if (!m_list.IsCurrent(ticket))
        return 3;
    int position = first;
    if (control.resume.exchange(false))
        position = control.cursor.load();
    // The files ahead of the cursor are decoded on the other cores; a result
    // is stored only when the loader reaches its file, as before.
    std::unique_ptr<ThumbnailDecodeAhead> ahead;
    if (const int width = m_decodeWidth.load(); width > 1)
        ahead = std::make_unique<ThumbnailDecodeAhead>(width);
    int expected = position;
    for (;;) {
        // An abandoned run leaves the shared cursor to the run that replaced it.
        if (!m_list.IsCurrent(ticket))
            return 3;
        control.cursor.store(static_cast<WORD>(position));
        if (position > last)
            return 1;
        if (m_rangeCancel.load() != 0)
            return 3;
        if (!WaitWhileSuspended(m_rangeCancel, ticket))
            return 3;
        bool missing = false;
        const WORD file = m_list.FileAtPosition(position, &missing);
        if (!missing) {
            ++position;
            continue;
        }
        if (ahead) {
            // The cursor was moved elsewhere: what was decoded for the old
            // place is dropped.
            if (position != expected)
                ahead->DropAll();
            DecodeAhead(position, last, ticket, ahead.get());
        }
        // Counted when this run's bitmap went in (the page loader may have
        // made the same file meanwhile).
        bool stored = false;
        MakeThumbnailForRun(file, &ticket, &stored, ahead.get());
        if (stored)
            control.loadedCount.fetch_add(1);
        // The UI thread may have moved the cursor to bring the page forward.
        expected = position + 1;
        position = control.cursor.load() + 1;
    }
}

int ThumbnailLoader::LoadRange(int first, int last)
{
    const RunTicket ticket = m_list.BeginRun(CThumbnailList::kRunRange);
    ThumbLoadControl& control = *m_control;
    control.passCount.store(0);
    // Whatever way the load ends, the pages of earlier bitmaps it did not
    // reuse go back.
    struct ReturnMemoryAtEnd {
        CThumbnailList* list;
        ~ReturnMemoryAtEnd() { list->ReturnReleasedMemory(); }
    } returnMemory{&m_list};
    for (;;) {
        if (RangePass(first, last, ticket) == 3) {
            auto lock = m_list.Lock();
            if (m_list.IsCurrentLocked(ticket)) {
                m_rangeCancel.store(0);
                m_loadState.store(kThumbLoadStopped);
            }
            return 0;
        }
        if (m_list.IsRangeLoaded(first, last))
            break;
        if (control.passCount.fetch_add(1) + 1 >= kLoadPassLimit)
            break;
    }
    if (!m_list.IsCurrent(ticket))
        return 0;
    if (control.passCount.load() >= kLoadPassLimit)
        m_list.Report(ThumbnailListNotice::SomeFilesFailed);
    else
        m_list.Post(m_list.m_stage, WM_MULTI_RENDER, 0, 0);
    m_loadState.store(kThumbLoadFinished);
    return 1;
}

int ThumbnailLoader::LoadPage(int first, int last)
{
    const RunTicket ticket = m_list.BeginRun(CThumbnailList::kRunPage);
    if (m_list.GetFileCount() == 0)
        return 1;
    ThumbLoadControl& control = *m_control;
    for (int pass = 0; pass < kLoadPassLimit; ++pass) {
        int loaded = 0;
        for (int position = first; position <= last; ++position) {
            if (m_pageCancel.load() != 0 || !m_list.IsCurrent(ticket))
                return 0;
            if (!WaitWhileSuspended(m_pageCancel, ticket))
                return 0;
            bool missing = false;
            const WORD file = m_list.FileAtPosition(position, &missing);
            if (file == kNoFileIndex)
                continue;
            bool stored = false;
            if (missing)
                MakeThumbnailForRun(file, &ticket, &stored);
            if (stored)
                control.loadedCount.fetch_add(1);
            auto lock = m_list.Lock();
            if (m_list.IsCurrentLocked(ticket) && m_list.HasFileBitmap(file))
                ++loaded;
        }
        if (loaded == last - first + 1)
            break;
    }
    return 1;
}
