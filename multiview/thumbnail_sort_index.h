// The multi view's three sort orders (name, date, size) held as rank arrays
// (file index -> position under the key, ascending) with their inverse for
// the position look-up, which key and direction are shown, and which ranks
// are valid or must be built again.
//
// "k comes before i": name, the Japanese collation of the names (ordinal
// order between names that collate equal); date, k's time is strictly later
// (the newest file first); size, k is smaller. Files with equal keys keep
// folder order in a build; an entry added or changed goes before the files
// whose key equals its own.
//
// No lock of its own: the thumbnail list's lock guards it, and every call
// but the ranking of a snapshot expects that lock held. count is always the
// list's file count.
#pragma once

#include "multiview/thumb_file_entry.h"
#include "platform/types/types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

inline constexpr WORD kNoFileIndex = 0xFFFF;

// The files' keys copied out of the list, so that ranking runs without its lock.
struct ThumbRankInput {
    int count = 0;
    std::vector<QString> names;
    std::vector<std::uint64_t> times;
    std::vector<DWORD> sizes;
};

class ThumbnailSortIndex {
public:
    // The key bit of a key (0 name, 1 date, 2 size).
    static unsigned KeyBit(int key);

    // ----- the arrays (room entries each; may throw std::bad_alloc) -----
    void Allocate(std::size_t room);
    void Grow(std::size_t room);
    // No arrays: every key invalid and no rebuild pending.
    void Clear();
    void ClearRanksOf(int file);

    // ----- what is shown -----
    BYTE ValidBits() const { return m_validBits; }
    void SetValidBits(BYTE bits);
    void AddValidBit(int key) { m_validBits |= KeyBit(key); }
    BYTE SortKey() const { return m_sortKey; }
    void SetSortKey(BYTE key);
    BYTE Descending() const { return m_descending; }
    void SetDescending(BYTE descending);
    bool HasRebuildFlag(unsigned bit) const;
    bool TakeRebuildFlag(unsigned bit);

    // ----- look-ups -----
    // Display position -> file index; kNoFileIndex when none.
    WORD SortIndex(int position, int count) const;
    // File index -> display position.
    int DisplayIndex(int file, int count) const;
    // The file whose rank under the key (1..3) is rank; kNoFileIndex when none.
    WORD FindRank(int key, int rank, int count) const;
    // A file's rank under a key (1..3); -1 for no such file or key.
    int GetRank(int key, int file, int count) const;
    std::vector<WORD> GetRanks(int key, int count) const;

    // ----- building -----
    static ThumbRankInput MakeRankInput(const std::vector<ThumbFileEntry>& files, int count);
    // The ranks of one key (0..2) of a snapshot; false when checkpoint(i),
    // asked now and then with the files done so far, says to stop.
    static bool RankKey(int key, const ThumbRankInput& input, std::vector<WORD>* ranks,
        const std::function<bool(int)>& checkpoint);
    // Stores built ranks unless an entry was added, changed or removed since
    // the snapshot of inputCount files: then the key stays invalid and is
    // marked for rebuilding. True when stored.
    bool StoreRanks(int key, const std::vector<WORD>& ranks, int inputCount, int count);
    // The key bits whose ranks are not a permutation, once all are valid.
    std::vector<unsigned> BrokenKeyBits(int count) const;

    // ----- upkeep after one entry changed (invalid keys are marked for rebuilding) -----
    void InsertLast(const std::vector<ThumbFileEntry>& files, int count);
    void UpdateEntry(const std::vector<ThumbFileEntry>& files, int count, int file);
    void RemoveEntry(int count, int file);
    void RebuildInverses(int count);

private:
    void RebuildInverse(int key, int count);
    template <typename Adjust> void AdjustValidKeys(Adjust adjust);
    void AdjustInsert(const std::vector<ThumbFileEntry>& files, int count, int key);
    void AdjustUpdate(const std::vector<ThumbFileEntry>& files, int count, int key, int file);
    void AdjustRemove(int count, int key, int file);

    BYTE m_validBits = 0;
    BYTE m_sortKey = 0;
    BYTE m_descending = 0;
    std::array<std::vector<WORD>, 3> m_ranks;    // name, date, size
    std::array<std::vector<WORD>, 3> m_inverse;  // rank -> file, kNoFileIndex for none
    std::array<bool, 3> m_rebuild{};
};
