// The list's sort orders: the look-ups under its lock, the sort builder's
// run with its notices to the panel, and the upkeep after one entry changed.
// The orders themselves are the sort index's (thumbnail_sort_index.h).
#include "core/multi_control_messages.h"
#include "core/multi_view_messages.h"
#include "multiview/thumbnail_list.h"
#include "platform/system/kernel.h"

#include <chrono>

namespace {

constexpr int kProgressNoticeMs = 500;

qint64 SortProgressNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// ----- positions and files -----

WORD CThumbnailList::SortIndexLocked(int position) const
{
    return m_sort.SortIndex(position, m_fileCount);
}

WORD CThumbnailList::GetSortIndex(int position) const
{
    auto lock = Lock();
    return SortIndexLocked(position);
}

int CThumbnailList::GetDisplayIndex(int file) const
{
    auto lock = Lock();
    return m_sort.DisplayIndex(file, m_fileCount);
}

WORD CThumbnailList::FindRank(int key, int rank) const
{
    auto lock = Lock();
    return m_sort.FindRank(key, rank, m_fileCount);
}

int CThumbnailList::GetRank(int key, int file) const
{
    auto lock = Lock();
    return m_sort.GetRank(key, file, m_fileCount);
}

std::vector<WORD> CThumbnailList::GetRanks(int key) const
{
    auto lock = Lock();
    return m_sort.GetRanks(key, m_fileCount);
}

int CThumbnailList::IsSortReady(int position) const
{
    auto lock = Lock();
    return SortIndexLocked(position) != kNoFileIndex && m_sort.ValidBits() == kSortBitsAll ? 1 : 0;
}

// ----- flags -----

BYTE CThumbnailList::GetValidBits() const
{
    return SortLocked([](const ThumbnailSortIndex& sort) { return sort.ValidBits(); });
}

void CThumbnailList::SetValidBits(BYTE bits)
{
    SortLocked([bits](ThumbnailSortIndex& sort) { sort.SetValidBits(bits); });
}

BYTE CThumbnailList::GetSortKey() const
{
    return SortLocked([](const ThumbnailSortIndex& sort) { return sort.SortKey(); });
}

void CThumbnailList::SetSortKey(BYTE key)
{
    SortLocked([key](ThumbnailSortIndex& sort) { sort.SetSortKey(key); });
}

BYTE CThumbnailList::IsDescending() const
{
    return SortLocked([](const ThumbnailSortIndex& sort) { return sort.Descending(); });
}

void CThumbnailList::SetDescending(BYTE descending)
{
    SortLocked([descending](ThumbnailSortIndex& sort) { sort.SetDescending(descending); });
}

bool CThumbnailList::HasRebuildFlag(unsigned bit) const
{
    return SortLocked([bit](const ThumbnailSortIndex& sort) { return sort.HasRebuildFlag(bit); });
}

bool CThumbnailList::TakeRebuildFlag(unsigned bit)
{
    return SortLocked([bit](ThumbnailSortIndex& sort) { return sort.TakeRebuildFlag(bit); });
}

// ----- the sort builder's run -----

int CThumbnailList::BuildSortIndexes(unsigned bits)
{
    const RunTicket ticket = BeginRun(kRunSort);
    ThumbRankInput input;
    BYTE validBefore;
    {
        // A copy, so that the ranking itself runs without the lock.
        auto lock = Lock();
        input = ThumbnailSortIndex::MakeRankInput(m_files, m_fileCount);
        validBefore = m_sort.ValidBits();
    }
    const bool noneValid = validBefore == 0;
    if (noneValid)
        Send(m_panel, WM_MULTICTL_SORT_PROGRESS_SHOW, static_cast<WPARAM>(input.count), 0);

    qint64 lastNotice = SortProgressNowMs();
    const auto checkpoint = [&](int i) {
        if (m_sortCancel.load() != 0 || !IsCurrent(ticket))
            return false;
        if (noneValid && SortProgressNowMs() - lastNotice > kProgressNoticeMs) {
            Post(m_panel, WM_MULTICTL_SORT_PROGRESS_POS, static_cast<WPARAM>(i), 0);
            lastNotice = SortProgressNowMs();
        }
        return true;
    };
    for (int key = 0; key < 3; ++key) {
        const unsigned bit = ThumbnailSortIndex::KeyBit(key);
        if (!(bits & bit))
            continue;
        lastNotice = SortProgressNowMs();
        std::vector<WORD> ranks;
        if (!ThumbnailSortIndex::RankKey(key, input, &ranks, checkpoint)) {
            auto lock = Lock();
            if (IsCurrentLocked(ticket))
                m_sort.SetValidBits(0);
            return 0;
        }
        {
            auto lock = Lock();
            if (!IsCurrentLocked(ticket))
                return 0;
            // Stale ranks leave the key invalid, to be built again.
            if (!m_sort.StoreRanks(key, ranks, input.count, m_fileCount))
                continue;
        }
        if (noneValid)
            Post(m_panel, WM_MULTICTL_SORT_PROGRESS_HIDE, 0, 0);
        Send(m_panel, WM_MULTICTL_ENABLE_SORT, bit, 0);
    }

    // An order whose ranks are not a permutation is not offered.
    std::vector<unsigned> broken;
    {
        auto lock = Lock();
        broken = m_sort.BrokenKeyBits(m_fileCount);
    }
    for (unsigned bit : broken)
        Send(m_panel, WM_MULTICTL_DISABLE_SORT, bit, 0);
    return 1;
}

// ----- upkeep after one change -----

template <typename Change> void CThumbnailList::ChangeSortOrders(Change change)
{
    // The panel offers no order while the ranks change.
    for (int key = 0; key < 3; ++key)
        Send(m_panel, WM_MULTICTL_DISABLE_SORT, ThumbnailSortIndex::KeyBit(key), 0);
    {
        auto lock = Lock();
        change();
    }
    for (int key = 0; key < 3; ++key)
        Send(m_panel, WM_MULTICTL_ENABLE_SORT, ThumbnailSortIndex::KeyBit(key), 0);
}

void CThumbnailList::SortInsertLast()
{
    ChangeSortOrders([&] { m_sort.InsertLast(m_files, m_fileCount); });
}

void CThumbnailList::SortUpdateEntry(int file)
{
    ChangeSortOrders([&] { m_sort.UpdateEntry(m_files, m_fileCount, file); });
}

void CThumbnailList::SortRemoveEntry(int file)
{
    ChangeSortOrders([&] { m_sort.RemoveEntry(m_fileCount, file); });
}
