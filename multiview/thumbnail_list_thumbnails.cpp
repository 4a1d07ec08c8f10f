// Thumbnails: the worker runs' tickets, storing a decoded file, and the
// queries the painting uses. The loaders' passes are the loader's
// (thumbnail_loader.h).
#include "core/multi_view_messages.h"
#include "multiview/thumbnail_decode_ahead.h"
#include "multiview/thumbnail_drawing.h"
#include "multiview/thumbnail_list.h"
#include "multiview/thumbnail_loader.h"
#include "platform/gdi/gdi.h"
#include "platform/system/kernel.h"

// ----- runs -----

CThumbnailList::RunTicket CThumbnailList::BeginRun(RunKind kind)
{
    auto lock = Lock();
    const unsigned serial = ++m_runSerial[kind];
    return RunTicket{kind, serial, kind == kRunSort ? m_fileGeneration : m_generation};
}

void CThumbnailList::AbandonLoaderRuns()
{
    auto lock = Lock();
    ++m_runSerial[kRunRange];
    ++m_runSerial[kRunPage];
}

void CThumbnailList::AbandonSortRun()
{
    auto lock = Lock();
    ++m_runSerial[kRunSort];
}

bool CThumbnailList::IsCurrentLocked(const RunTicket& ticket) const
{
    const unsigned generation = ticket.kind == kRunSort ? m_fileGeneration : m_generation;
    return m_runSerial[ticket.kind] == ticket.serial && generation == ticket.generation;
}

bool CThumbnailList::IsCurrent(const RunTicket& ticket) const
{
    auto lock = Lock();
    return IsCurrentLocked(ticket);
}

// ----- making one thumbnail -----

int CThumbnailList::MakeThumbnail(int file)
{
    return m_loader->MakeThumbnail(file);
}

int CThumbnailList::StoreThumbnail(
    int file, const QString& path, const RunTicket* ticket, const DecodedThumbnail& decoded, bool* stored)
{
    const bool made = decoded.result == kThumbMade;
    HBITMAP bitmap = decoded.bitmap;
    auto lock = Lock();
    const bool stale = (ticket && !IsCurrentLocked(*ticket)) || file >= m_fileCount ||
        file >= static_cast<int>(m_thumbs.size()) || GetFilePath(file) != path;
    if (stale) {
        // The arrays changed meanwhile: nothing of this run is kept.
        if (bitmap)
            DeleteObject(bitmap);
        return kThumbDrawFailed;
    }
    ThumbEntry& t = m_thumbs[file];
    FileEntry& f = m_files[file];
    t.state.decode = decoded.decodeState;
    t.state.thumbnail = made ? 1 : 0;
    f.imageWidth = decoded.imageWidth;
    f.imageHeight = decoded.imageHeight;
    if (bitmap) {
        if (t.bitmap && ticket) {
            // Bitmaps the UI thread may be painting are deleted only by it.
            DeleteObject(bitmap);
        } else {
            if (t.bitmap)
                DeleteObject(t.bitmap);
            t.bitmap = bitmap;
            t.width = decoded.width;
            t.height = decoded.height;
            if (stored)
                *stored = true;
        }
    }
    if (!made)
        return decoded.result;
    return bitmap ? kThumbMade : kThumbDrawFailed;
}

void CThumbnailList::ReleaseThumbnail(int file)
{
    auto lock = Lock();
    if (file < 0 || file >= static_cast<int>(m_thumbs.size()))
        return;
    ThumbEntry& t = m_thumbs[file];
    if (t.bitmap)
        DeleteObject(t.bitmap);
    t.bitmap = nullptr;
    t.state.decode = 2;
    t.state.thumbnail = 2;
}

void CThumbnailList::SetUnreadableThumbnail(int file)
{
    ThumbnailSource source;
    source.result = kThumbUnreadable;
    SetPlaceholderThumbnail(&source);
    int width = 0, height = 0;
    HBITMAP bitmap = MakeThumbnailFromImage(
        source.picture, source.imageWidth, source.imageHeight, m_thumbEdge.load(), &width, &height);
    auto lock = Lock();
    if (file < 0 || file >= m_fileCount || file >= static_cast<int>(m_thumbs.size())) {
        if (bitmap)
            DeleteObject(bitmap);
        return;
    }
    ThumbEntry& t = m_thumbs[file];
    if (t.bitmap)
        DeleteObject(t.bitmap);
    t.bitmap = bitmap;
    t.width = width;
    t.height = height;
    t.state.decode = 0;
    t.state.thumbnail = 0;
}

// ----- queries -----

bool CThumbnailList::HasBitmapAtLocked(int position) const
{
    const WORD file = SortIndexLocked(position);
    return file != kNoFileIndex && file < m_thumbs.size() && m_thumbs[file].bitmap != nullptr;
}

WORD CThumbnailList::FileAtPosition(int position, bool* missingBitmap) const
{
    auto lock = Lock();
    const WORD file = SortIndexLocked(position);
    const bool hasEntry = file != kNoFileIndex && file < m_thumbs.size();
    *missingBitmap = hasEntry && !m_thumbs[file].bitmap;
    return hasEntry ? file : kNoFileIndex;
}

bool CThumbnailList::HasFileBitmap(WORD file) const
{
    auto lock = Lock();
    return file < m_thumbs.size() && m_thumbs[file].bitmap;
}

int CThumbnailList::IsThumbnailLoaded(int position) const
{
    auto lock = Lock();
    return HasBitmapAtLocked(position) ? 1 : 0;
}

int CThumbnailList::GetThumbnail(int position, HBITMAP* bitmap, CSize* thumbSize, CSize* imageSize) const
{
    auto lock = Lock();
    const WORD file = SortIndexLocked(position);
    if (file == kNoFileIndex || file >= m_thumbs.size() || !m_thumbs[file].bitmap)
        return 0;
    const ThumbEntry& t = m_thumbs[file];
    if (bitmap)
        *bitmap = t.bitmap;
    if (thumbSize)
        *thumbSize = CSize(t.width, t.height);
    if (imageSize)
        *imageSize =
            CSize(static_cast<int>(m_files[file].imageWidth), static_cast<int>(m_files[file].imageHeight));
    return 1;
}

int CThumbnailList::FindFirstLoaded(int from, int to) const
{
    auto lock = Lock();
    for (int p = from; p <= to; ++p)
        if (HasBitmapAtLocked(p))
            return p;
    return 0;
}

int CThumbnailList::GetLoadedPercent(int first, int last) const
{
    auto lock = Lock();
    if (first >= last)
        return 0;
    int loaded = 0;
    for (int p = first; p <= last; ++p) {
        const WORD file = SortIndexLocked(p);
        if (file == kNoFileIndex)
            return 0;
        if (file < m_thumbs.size() && m_thumbs[file].bitmap)
            ++loaded;
    }
    return loaded * 100 / (last - first + 1);
}

bool CThumbnailList::IsRangeLoaded(int first, int last) const
{
    auto lock = Lock();
    for (int p = first; p <= last; ++p) {
        const WORD file = SortIndexLocked(p);
        if (file == kNoFileIndex)
            return m_fileCount == 0;
        if (file >= m_thumbs.size() || !m_thumbs[file].bitmap)
            return false;
    }
    return true;
}

// ----- the loader's passes and flags -----

void CThumbnailList::SetDecodeWidth(int width)
{
    m_loader->SetDecodeWidth(width);
}

void CThumbnailList::SetLoadControl(ThumbLoadControl* control)
{
    m_loader->SetLoadControl(control);
}

ThumbLoadControl& CThumbnailList::LoadControl() const
{
    return m_loader->LoadControl();
}

BYTE CThumbnailList::GetLoadState() const
{
    return m_loader->GetLoadState();
}

void CThumbnailList::SetLoadState(BYTE state)
{
    m_loader->SetLoadState(state);
}

void CThumbnailList::RequestRangeCancel()
{
    m_loader->RequestRangeCancel();
}

void CThumbnailList::RequestPageCancel()
{
    m_loader->RequestPageCancel();
}

void CThumbnailList::ClearRangeCancel()
{
    m_loader->ClearRangeCancel();
}

void CThumbnailList::ClearPageCancel()
{
    m_loader->ClearPageCancel();
}

bool CThumbnailList::IsRangeCancelRequested() const
{
    return m_loader->IsRangeCancelRequested();
}

bool CThumbnailList::IsPageCancelRequested() const
{
    return m_loader->IsPageCancelRequested();
}

int CThumbnailList::LoadRange(int first, int last)
{
    return m_loader->LoadRange(first, last);
}

int CThumbnailList::LoadRangePass(int first, int last)
{
    return m_loader->LoadRangePass(first, last);
}

int CThumbnailList::LoadPage(int first, int last)
{
    return m_loader->LoadPage(first, last);
}
