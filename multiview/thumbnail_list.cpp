// The thumbnail list's arrays, the folder listing and the capacity rule.
#include "multiview/thumbnail_list.h"

#include "core/file_types.h"
#include "core/multi_view_messages.h"
#include "core/path_utils.h"
#include "core/settings/app_settings.h"
#include "core/system_figures.h"
#include "imaging/load_bitmap_for_dlg.h"
#include "multiview/thumb_mask.h"
#include "multiview/thumbnail_loader.h"
#include "platform/system/heap_return.h"
#include "platform/system/kernel.h"
#include "platform/window/cursor.h"
#include "platform/window/window.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr int kPathCapacity = 520;

}  // namespace

QString FormatThumbDateText(const SYSTEMTIME& t)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d/%02d/%02d %02d:%02d:%02d", t.wYear, t.wMonth, t.wDay, t.wHour,
        t.wMinute, t.wSecond);
    return QString::fromLatin1(text);
}

CThumbnailList::CThumbnailList() : m_loader(std::make_unique<ThumbnailLoader>(*this))
{
}

CThumbnailList::~CThumbnailList()
{
    FreeThumbnailArrays();
    FreeFileArrays();
    if (m_previewBitmap)
        DeleteObject(m_previewBitmap);
    ReturnReleasedMemory();
}

void CThumbnailList::SetNoticeWindows(HWND panel, HWND stage)
{
    m_panel = panel;
    m_stage = stage;
}

void CThumbnailList::SetNoticeHandler(ThumbnailListNoticeHandler handler)
{
    m_noticeHandler = std::move(handler);
}

void CThumbnailList::Report(ThumbnailListNotice notice, int fileCount) const
{
    if (m_noticeHandler)
        m_noticeHandler(notice, fileCount);
}

void CThumbnailList::SetMasks(CThumbMask* mask, CMaskValueTally* tally)
{
    m_mask = mask;
    m_tally = tally;
}

void CThumbnailList::SetThumbnailDecoder(ThumbnailDecoder decoder)
{
    m_loader->SetThumbnailDecoder(std::move(decoder));
}

void CThumbnailList::SetAvailableMemoryMB(std::function<DWORD()> source)
{
    m_availableMB = std::move(source);
}

DWORD CThumbnailList::AvailableMemoryMB() const
{
    return m_availableMB ? m_availableMB() : GetAvailablePhysicalMB();
}

void CThumbnailList::Post(HWND target, UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (target)
        PostMessage(target, message, wParam, lParam);
}

void CThumbnailList::Send(HWND target, UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (target)
        SendMessage(target, message, wParam, lParam);
}

// ----- listing -----

bool CThumbnailList::IsListedEntry(const FolderEntry& entry)
{
    if (entry.name == QLatin1String(".") || entry.name == QLatin1String(".."))
        return false;
    if (entry.IsFolder() || entry.name == QLatin1String("Thumbs.db"))
        return false;
    if (GetImageTypeOfPath(entry.name) == ImageFileType::None)
        return false;
    return (entry.size >> 32) == 0;
}

int CThumbnailList::CountFolderFiles(const std::vector<FolderEntry>& entries)
{
    int count = 0;
    for (const FolderEntry& e : entries)
        if (count < kMaxCountedFiles && IsListedEntry(e))
            ++count;
    return count;
}

void CThumbnailList::EnumerateFolder(const std::vector<FolderEntry>& entries)
{
    auto lock = Lock();
    ThumbLoadControl& control = m_loader->LoadControl();
    control.megabyteSum = 0;
    int file = 0;
    for (const FolderEntry& e : entries) {
        if (file >= m_fileCount)
            break;
        if (!IsListedEntry(e))
            continue;
        FileEntry& f = m_files[file];
        f.name = e.name;
        SYSTEMTIME time;
        if (!UnixTimeToLocalSystemTime(e.writeSeconds, e.writeNanoseconds, &time))
            time = SYSTEMTIME();
        f.time = time;
        f.dateText = FormatThumbDateText(time);
        f.size = static_cast<DWORD>(e.size);
        control.megabyteSum += static_cast<double>(e.size) / 1000000.0;
        ++file;
    }
}

// ----- capacity -----

int CThumbnailList::CapacityForEdge(DWORD availableMB, int edge)
{
    const double perThumb = (static_cast<double>(edge) * edge * 4 + 50) / 1000000.0;
    const double capacity = static_cast<double>(availableMB / 4) / perThumb;
    return capacity > 65535.0 ? 65535 : static_cast<int>(capacity);
}

int CThumbnailList::ChooseThumbnailEdge(int coarseView, DWORD availableMB, int fileCount)
{
    if (coarseView == 2)
        return kThumbEdgeLarge;
    if (CapacityForEdge(availableMB, kThumbEdgeLarge) >= fileCount)
        return kThumbEdgeLarge;
    if (CapacityForEdge(availableMB, kThumbEdgeMedium) >= fileCount)
        return kThumbEdgeMedium;
    return kThumbEdgeSmall;
}

int CThumbnailList::ClampCapacity(int capacity, int fileCount)
{
    return capacity < fileCount ? capacity : fileCount;
}

int CThumbnailList::ComputeCapacity(int pageCells)
{
    const DWORD available = AvailableMemoryMB();
    const int count = GetFileCount();
    const int edge = ChooseThumbnailEdge(AppSettings.ThumCoarseView, available, count);
    m_thumbEdge.store(edge);
    const int capacity = CapacityForEdge(available, edge);
    if (capacity < pageCells && capacity < count && !m_lowMemoryWarned) {
        Report(ThumbnailListNotice::LowMemory);
        m_lowMemoryWarned = true;
    }
    return ClampCapacity(capacity, count);
}

// ----- the folder -----

int CThumbnailList::LoadFolder(const QString& folder, int pageCells, unsigned sortBits)
{
    m_scanning.store(true);
    QString path = folder;
    RemoveTrailingBackslash(path);
    bool otherFolder = false;
    {
        auto lock = Lock();
        otherFolder = path != m_folder;
        m_folder = path;
    }
    FreeThumbnailArrays();
    FreeFileArrays();

    // A folder path longer than the list holds is not cut to another
    // folder's: it lists nothing.
    std::vector<FolderEntry> entries;
    if (path.size() <= kPathCapacity)
        ListFolder(path, &entries);
    int count = CountFolderFiles(entries);
    {
        auto lock = Lock();
        m_fileCount = count;  // the capacity is worked out for every counted file
    }
    int capacity = ComputeCapacity(pageCells);
    if (count > kMaxFolderFiles) {
        Report(ThumbnailListNotice::TooManyFiles, count);
        count = kMaxFolderFiles;
    }
    if (capacity > AppSettings.MaxHBitmapNumber)
        capacity = AppSettings.MaxHBitmapNumber;

    const int files = AllocFileArrays(count);
    const int thumbs = files == 0 ? 0 : AllocThumbnailArrays(capacity);
    if (files == 0 || thumbs == 0) {
        Report(ThumbnailListNotice::FolderNoMemory);
        FreeThumbnailArrays();
        FreeFileArrays();
        ReturnReleasedMemory();
        m_scanning.store(false);
        return 0;
    }
    if (files == 2 || thumbs == 2) {
        ReturnReleasedMemory();  // nothing will be loaded
        Report(ThumbnailListNotice::FolderNoImages);
        m_scanning.store(false);
        return 0;
    }

    {
        CWaitCursor wait;
        EnumerateFolder(entries);
    }
    Post(m_stage, WM_MULTI_BUILD_SORT_INDEX, sortBits, 0);
    if (m_mask)
        m_mask->Reset();
    if (m_tally)
        m_tally->Reset();
    // Another folder starts unmasked, as its days do: a type or a value range
    // chosen for the last folder would hide files here without a sign.
    if (otherFolder) {
        AppSettings.MaskExt = 0;
        if (m_tally)
            m_tally->SetRange(0, 0);
    }
    Send(m_stage, WM_MULTI_COLLECT_MASK_DATES, 0, 0);
    m_scanning.store(false);
    return GetCapacity();
}

int CThumbnailList::ResetThumbnails(int /*pageCells*/)
{
    const int result = AllocThumbnailArrays(GetCapacity());
    if (result == 0) {
        Report(ThumbnailListNotice::NoMemory);
        FreeThumbnailArrays();
        return 0;
    }
    if (result == 2) {
        Report(ThumbnailListNotice::NoImages);
        return 0;
    }
    return GetCapacity();
}

// ----- array sets -----

int CThumbnailList::AllocFileArrays(int count)
{
    auto lock = Lock();
    FreeFileArraysLocked();
    m_fileCount = count;
    if (count == 0)
        return 2;
    try {
        const int room = count + kFileArrayGrowth;
        m_files.assign(room, FileEntry());
        m_sort.Allocate(room);
        auto loader = std::make_unique<CLoadBitmap_for_Dlg>();
        loader->showMessages = 0;
        m_fullImage = std::move(loader);
        m_allocated = room;
    } catch (const std::bad_alloc&) {
        FreeFileArraysLocked();
        m_fileCount = count;
        return 0;
    }
    m_hasFileArrays = true;
    return 1;
}

int CThumbnailList::AllocThumbnailArrays(int capacity)
{
    auto lock = Lock();
    FreeThumbnailArraysLocked();
    m_capacity = capacity;
    if (capacity == 0) {
        ReturnReleasedMemory();  // no thumbnails to come
        return 2;
    }
    try {
        m_thumbs.assign(
            std::max(static_cast<std::size_t>(m_fileCount) + kFileArrayGrowth, m_files.size()), ThumbEntry());
    } catch (const std::bad_alloc&) {
        FreeThumbnailArraysLocked();
        m_capacity = capacity;
        return 0;
    }
    m_hasThumbArrays = true;
    return 1;
}

void CThumbnailList::FreeFileArrays()
{
    auto lock = Lock();
    FreeFileArraysLocked();
}

void CThumbnailList::FreeThumbnailArrays()
{
    auto lock = Lock();
    FreeThumbnailArraysLocked();
}

void CThumbnailList::FreeFileArraysLocked()
{
    m_files.clear();
    m_files.shrink_to_fit();
    m_sort.Clear();
    m_fullImage.reset();
    m_allocated = 0;
    m_growthCounter = 0;
    m_hasFileArrays = false;
    ++m_generation;
    ++m_fileGeneration;
}

void CThumbnailList::FreeThumbnailArraysLocked()
{
    m_loader->SetLoadState(kThumbLoadNone);
    int released = 0;
    for (ThumbEntry& t : m_thumbs) {
        if (t.bitmap) {
            DeleteObject(t.bitmap);
            ++released;
        }
    }
    m_thumbs.clear();
    m_thumbs.shrink_to_fit();
    if (released != 0)
        m_bitmapsReleased.store(true);
    m_hasThumbArrays = false;
    ++m_generation;
}

void CThumbnailList::ReturnReleasedMemory()
{
    // A folder's thumbnails are many small blocks freed at once: without a
    // trim their pages stay with the process after the folder has gone.
    if (m_bitmapsReleased.exchange(false))
        ReturnFreedHeapMemory();
}

// ----- small getters -----

QString CThumbnailList::GetFolder() const
{
    auto lock = Lock();
    return m_folder;
}

int CThumbnailList::GetFileCount() const
{
    auto lock = Lock();
    return m_fileCount;
}

int CThumbnailList::GetCapacity() const
{
    auto lock = Lock();
    return m_capacity;
}

int CThumbnailList::HasFileName(int file) const
{
    auto lock = Lock();
    return file >= 0 && file < m_fileCount && file < static_cast<int>(m_files.size()) &&
            !m_files[file].name.isEmpty()
        ? 1
        : 0;
}

QString CThumbnailList::GetFileName(int file) const
{
    auto lock = Lock();
    return file >= 0 && file < static_cast<int>(m_files.size()) ? m_files[file].name : QString();
}

void CThumbnailList::SetFileName(int file, const QString& name)
{
    auto lock = Lock();
    if (file >= 0 && file < static_cast<int>(m_files.size()))
        m_files[file].name = name.left(kPathCapacity);
}

QString CThumbnailList::GetFilePath(int file) const
{
    auto lock = Lock();
    if (file < 0 || file >= static_cast<int>(m_files.size()))
        return QString();
    return m_folder + (m_folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
        m_files[file].name;
}

bool CThumbnailList::GetFileTime(int file, SYSTEMTIME* time) const
{
    auto lock = Lock();
    if (file < 0 || file >= m_fileCount || file >= static_cast<int>(m_files.size()))
        return false;
    *time = m_files[file].time;
    return true;
}

QString CThumbnailList::GetDateText(int file) const
{
    auto lock = Lock();
    return file >= 0 && file < static_cast<int>(m_files.size()) ? m_files[file].dateText : QString();
}

DWORD CThumbnailList::GetFileSize(int file) const
{
    auto lock = Lock();
    return file >= 0 && file < static_cast<int>(m_files.size()) ? m_files[file].size : 0;
}

CSize CThumbnailList::GetImageSize(int file) const
{
    auto lock = Lock();
    if (file < 0 || file >= static_cast<int>(m_files.size()))
        return CSize(0, 0);
    return CSize(static_cast<int>(m_files[file].imageWidth), static_cast<int>(m_files[file].imageHeight));
}

ThumbnailState CThumbnailList::GetThumbnailState(int file) const
{
    auto lock = Lock();
    return file >= 0 && file < static_cast<int>(m_thumbs.size()) ? m_thumbs[file].state : ThumbnailState();
}

void CThumbnailList::SetPreviewBitmap(HBITMAP bitmap)
{
    if (m_previewBitmap && m_previewBitmap != bitmap)
        DeleteObject(m_previewBitmap);
    m_previewBitmap = bitmap;
}
