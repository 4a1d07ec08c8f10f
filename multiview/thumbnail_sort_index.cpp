// The sort orders: look-ups, the ranking of a snapshot that the sort thread
// runs, and the upkeep after one entry changed.
#include "multiview/thumbnail_sort_index.h"

#include "core/multi_view_messages.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace {

constexpr unsigned kSortKeyBits[3] = {1, 2, 4};

// One collator per thread: collators are not shared between threads.
const QCollator& JapaneseNameCollator()
{
    thread_local const QCollator collator(QLocale(QLocale::Japanese, QLocale::Japan));
    return collator;
}

bool NameSortsBefore(const QString& k, const QString& i)
{
    const int c = JapaneseNameCollator().compare(k, i);
    return c != 0 ? c < 0 : k < i;
}

// The time as one number in the order of its fields (the weekday left out).
std::uint64_t SortTimeKey(const SYSTEMTIME& t)
{
    std::uint64_t key = t.wYear;
    key = key * 13 + t.wMonth;
    key = key * 32 + t.wDay;
    key = key * 24 + t.wHour;
    key = key * 60 + t.wMinute;
    key = key * 60 + t.wSecond;
    return key * 1000 + t.wMilliseconds;
}

bool EntrySortsBefore(int key, const ThumbFileEntry& a, const ThumbFileEntry& b)
{
    switch (key) {
    case 0:
        return NameSortsBefore(a.name, b.name);
    case 1:
        return SortTimeKey(a.time) > SortTimeKey(b.time);
    default:
        return a.size < b.size;
    }
}

// The files in name order, ties in folder order; false when stopped.
bool OrderByName(
    const ThumbRankInput& input, std::vector<int>* order, const std::function<bool(int)>& checkpoint)
{
    // The collation keys are the costly part: made one file at a time.
    const int n = input.count;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(n);
    for (int i = 0; i < n; ++i) {
        if ((i & 63) == 0 && !checkpoint(i))
            return false;
        keys.push_back(JapaneseNameCollator().sortKey(input.names[i]));
    }
    std::stable_sort(order->begin(), order->end(), [&](int a, int b) {
        const int c = keys[a].compare(keys[b]);
        return c != 0 ? c < 0 : input.names[a] < input.names[b];
    });
    return true;
}

void OrderByDate(const ThumbRankInput& input, std::vector<int>* order)
{
    std::stable_sort(
        order->begin(), order->end(), [&](int a, int b) { return input.times[a] > input.times[b]; });
}

void OrderBySize(const ThumbRankInput& input, std::vector<int>* order)
{
    std::stable_sort(
        order->begin(), order->end(), [&](int a, int b) { return input.sizes[a] < input.sizes[b]; });
}

}  // namespace

unsigned ThumbnailSortIndex::KeyBit(int key)
{
    return kSortKeyBits[key];
}

// ----- the arrays -----

void ThumbnailSortIndex::Allocate(std::size_t room)
{
    for (auto& ranks : m_ranks)
        ranks.assign(room, 0);
    for (auto& inverse : m_inverse)
        inverse.assign(room, kNoFileIndex);
}

void ThumbnailSortIndex::Grow(std::size_t room)
{
    for (int key = 0; key < 3; ++key) {
        m_ranks[key].resize(room, 0);
        m_inverse[key].resize(room, kNoFileIndex);
    }
}

void ThumbnailSortIndex::Clear()
{
    for (int key = 0; key < 3; ++key) {
        m_ranks[key].clear();
        m_inverse[key].clear();
        m_rebuild[key] = false;
    }
    // Ranks of arrays that are gone are not valid for the next ones.
    m_validBits = 0;
}

void ThumbnailSortIndex::ClearRanksOf(int file)
{
    m_ranks[0][file] = m_ranks[1][file] = m_ranks[2][file] = 0;
}

// ----- what is shown -----

void ThumbnailSortIndex::SetValidBits(BYTE bits)
{
    m_validBits = bits & kSortBitsAll;
}

void ThumbnailSortIndex::SetSortKey(BYTE key)
{
    m_sortKey = key <= 3 ? key : 0;
}

void ThumbnailSortIndex::SetDescending(BYTE descending)
{
    m_descending = descending ? 1 : 0;
}

bool ThumbnailSortIndex::HasRebuildFlag(unsigned bit) const
{
    for (int key = 0; key < 3; ++key)
        if (kSortKeyBits[key] == bit)
            return m_rebuild[key];
    return false;
}

bool ThumbnailSortIndex::TakeRebuildFlag(unsigned bit)
{
    for (int key = 0; key < 3; ++key) {
        if (kSortKeyBits[key] == bit) {
            const bool was = m_rebuild[key];
            m_rebuild[key] = false;
            return was;
        }
    }
    return false;
}

// ----- look-ups -----

WORD ThumbnailSortIndex::SortIndex(int position, int count) const
{
    if (position < 0 || position >= count)
        return kNoFileIndex;
    const int p = m_descending ? count - 1 - position : position;
    const int key = m_sortKey;
    // A key whose ranks are not valid (yet) shows folder order.
    if (key < 1 || key > 3 || !(m_validBits & kSortKeyBits[key - 1]))
        return static_cast<WORD>(p);
    const std::vector<WORD>& inverse = m_inverse[key - 1];
    return p < static_cast<int>(inverse.size()) ? inverse[p] : kNoFileIndex;
}

int ThumbnailSortIndex::DisplayIndex(int file, int count) const
{
    const int key = m_sortKey;
    int p = file;
    if (key >= 1 && key <= 3 && (m_validBits & kSortKeyBits[key - 1]) && file >= 0 &&
        file < static_cast<int>(m_ranks[key - 1].size()))
        p = m_ranks[key - 1][file];
    return m_descending ? count - 1 - p : p;
}

WORD ThumbnailSortIndex::FindRank(int key, int rank, int count) const
{
    if (key < 1 || key > 3 || rank < 0 || rank >= count)
        return kNoFileIndex;
    const std::vector<WORD>& inverse = m_inverse[key - 1];
    return rank < static_cast<int>(inverse.size()) ? inverse[rank] : kNoFileIndex;
}

int ThumbnailSortIndex::GetRank(int key, int file, int count) const
{
    if (key < 1 || key > 3 || file < 0 || file >= count || file >= static_cast<int>(m_ranks[key - 1].size()))
        return -1;
    return m_ranks[key - 1][file];
}

std::vector<WORD> ThumbnailSortIndex::GetRanks(int key, int count) const
{
    if (key < 1 || key > 3)
        return {};
    const std::vector<WORD>& ranks = m_ranks[key - 1];
    return std::vector<WORD>(ranks.begin(), ranks.begin() + std::min<std::size_t>(count, ranks.size()));
}

void ThumbnailSortIndex::RebuildInverse(int key, int count)
{
    const std::vector<WORD>& ranks = m_ranks[key];
    std::vector<WORD>& inverse = m_inverse[key];
    inverse.assign(ranks.size(), kNoFileIndex);
    // The lowest file index of a rank wins, as a search from the start finds it.
    for (int f = std::min<int>(count, static_cast<int>(ranks.size())) - 1; f >= 0; --f)
        if (ranks[f] < inverse.size())
            inverse[ranks[f]] = static_cast<WORD>(f);
}

void ThumbnailSortIndex::RebuildInverses(int count)
{
    for (int key = 0; key < 3; ++key)
        RebuildInverse(key, count);
}

// ----- building -----

ThumbRankInput ThumbnailSortIndex::MakeRankInput(const std::vector<ThumbFileEntry>& files, int count)
{
    ThumbRankInput input;
    input.count = std::min<int>(count, static_cast<int>(files.size()));
    input.names.reserve(input.count);
    input.times.reserve(input.count);
    input.sizes.reserve(input.count);
    for (int i = 0; i < input.count; ++i) {
        input.names.push_back(files[i].name);
        input.times.push_back(SortTimeKey(files[i].time));
        input.sizes.push_back(files[i].size);
    }
    return input;
}

bool ThumbnailSortIndex::RankKey(int key, const ThumbRankInput& input, std::vector<WORD>* ranks,
    const std::function<bool(int)>& checkpoint)
{
    // A stable sort keeps files of equal keys in folder order: the rank of
    // each file is its place in the sorted order, as counting the files that
    // come before it and placing ties after earlier files gives.
    const int n = input.count;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (key == 0) {
        if (!OrderByName(input, &order, checkpoint))
            return false;
    } else if (key == 1) {
        OrderByDate(input, &order);
    } else {
        OrderBySize(input, &order);
    }
    if (!checkpoint(n))
        return false;
    ranks->assign(n, 0);
    for (int r = 0; r < n; ++r)
        (*ranks)[order[r]] = static_cast<WORD>(r);
    return true;
}

bool ThumbnailSortIndex::StoreRanks(int key, const std::vector<WORD>& ranks, int inputCount, int count)
{
    // An entry added, changed or removed meanwhile makes these ranks stale.
    if (m_rebuild[key] || inputCount != count) {
        m_rebuild[key] = true;
        return false;
    }
    std::vector<WORD>& stored = m_ranks[key];
    const std::size_t n = std::min(ranks.size(), stored.size());
    std::copy(ranks.begin(), ranks.begin() + n, stored.begin());
    RebuildInverse(key, count);
    m_validBits |= kSortKeyBits[key];
    return true;
}

std::vector<unsigned> ThumbnailSortIndex::BrokenKeyBits(int count) const
{
    std::vector<unsigned> broken;
    if (m_validBits != kSortBitsAll)
        return broken;
    for (int key = 0; key < 3; ++key) {
        std::vector<char> seen(count, 0);
        for (int f = 0; f < count && f < static_cast<int>(m_ranks[key].size()); ++f)
            if (m_ranks[key][f] < seen.size())
                seen[m_ranks[key][f]] = 1;
        if (std::find(seen.begin(), seen.end(), 0) != seen.end())
            broken.push_back(kSortKeyBits[key]);
    }
    return broken;
}

// ----- upkeep after one change -----

template <typename Adjust> void ThumbnailSortIndex::AdjustValidKeys(Adjust adjust)
{
    for (int key = 0; key < 3; ++key) {
        if (m_validBits & kSortKeyBits[key])
            adjust(key);
        else
            m_rebuild[key] = true;
    }
}

void ThumbnailSortIndex::AdjustInsert(const std::vector<ThumbFileEntry>& files, int count, int key)
{
    std::vector<WORD>& ranks = m_ranks[key];
    const int last = count - 1;
    int rank = 0;
    for (int k = 0; k < last; ++k)
        if (EntrySortsBefore(key, files[k], files[last]))
            ++rank;
    for (int k = 0; k < last; ++k)
        if (ranks[k] >= rank)
            ++ranks[k];
    ranks[last] = static_cast<WORD>(rank);
}

void ThumbnailSortIndex::AdjustUpdate(const std::vector<ThumbFileEntry>& files, int count, int key, int file)
{
    std::vector<WORD>& ranks = m_ranks[key];
    int rank = 0;
    for (int k = 0; k < count; ++k)
        if (k != file && EntrySortsBefore(key, files[k], files[file]))
            ++rank;
    const int old = ranks[file];
    if (rank == old)
        return;
    const int low = std::min(old, rank);
    const int high = std::max(old, rank);
    // The files between the two places move one step towards the old place.
    const int step = rank < old ? 1 : -1;
    for (int k = 0; k < count; ++k)
        if (k != file && ranks[k] >= low && ranks[k] <= high)
            ranks[k] = static_cast<WORD>(ranks[k] + step);
    ranks[file] = static_cast<WORD>(rank);
}

void ThumbnailSortIndex::AdjustRemove(int count, int key, int file)
{
    std::vector<WORD>& ranks = m_ranks[key];
    const int removed = ranks[file];
    const int n = std::min<int>(count, static_cast<int>(ranks.size()));
    for (int k = file; k + 1 < n; ++k)
        ranks[k] = ranks[k + 1];
    if (n > 0)
        ranks[n - 1] = 0;
    for (int k = 0; k + 1 < n; ++k)
        if (ranks[k] > removed)
            --ranks[k];
}

void ThumbnailSortIndex::InsertLast(const std::vector<ThumbFileEntry>& files, int count)
{
    if (count <= 0 || count > static_cast<int>(m_ranks[0].size()))
        return;
    AdjustValidKeys([&](int key) { AdjustInsert(files, count, key); });
    RebuildInverses(count);
}

void ThumbnailSortIndex::UpdateEntry(const std::vector<ThumbFileEntry>& files, int count, int file)
{
    if (file < 0 || file >= count || count > static_cast<int>(m_ranks[0].size()))
        return;
    AdjustValidKeys([&](int key) { AdjustUpdate(files, count, key, file); });
    RebuildInverses(count);
}

void ThumbnailSortIndex::RemoveEntry(int count, int file)
{
    if (file < 0 || file >= count || count > static_cast<int>(m_ranks[0].size()))
        return;
    AdjustValidKeys([&](int key) { AdjustRemove(count, key, file); });
    RebuildInverses(count);
}
