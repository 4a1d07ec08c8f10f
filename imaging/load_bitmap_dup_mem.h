// The view stage's holder: the image plus two undo copies. Copy 2 keeps the
// picture as it was loaded (the reset source); copy 1 is the base from which
// edits are computed, the picture on screen. Both have the image's bit count
// and colour-table size. After a load copy 1 holds the loaded pixels in the
// block the image had them in, and the image's own block is the one copy 1
// had (the next picture is loaded into it): everything that shows, cuts,
// saves or edits the picture reads copy 1. Copy 2's pixels are the same as
// copy 1's: they are written only before copy 1 first changes (KeepDup2), so
// that a capture that is never edited costs no copy of the screen at all.
#pragma once

#include "imaging/load_bitmap_for_dlg.h"

#include <cstdint>

class CLoadBitmapDlg_DupMem : public CLoadBitmap_for_Dlg {
public:
    // Keeps a loader's picture for the display bitmap (see shownPicture).
    CLoadBitmapDlg_DupMem() { keepsShownPicture = true; }
    ~CLoadBitmapDlg_DupMem() override;

    // Makes both copies hold bytes of pixels (of undefined content) and a
    // colour table when the depth has one; pixel blocks of a fitting size are
    // kept, others released first. 1, or 0 with both released.
    int AllocDuplicates(std::uint32_t bytes, int bpp);
    void FreeDuplicates();
    void SaveToDup1();
    void CopyDup1ToDup2();
    // CreateBitmap, then copy 1 takes the image's block where AllocDuplicates
    // made the copies ready (the image takes copy 1's; else SaveToDup1 and
    // CopyDup1ToDup2); copy 2 then holds the same picture (its pixels written
    // by KeepDup2). 1, or 0 when the bitmap could not be made (the copies
    // and the image are then unchanged).
    int CreateBitmapWithDuplicates(HDC hdc);
    // Writes copy 2's pixels where they are still copy 1's: called before
    // anything changes copy 1's pixels.
    void KeepDup2();
    // Copy 2's pixels as they stand (copy 1's while KeepDup2 has not written them).
    const BYTE* Dup2Pixels() const;
    // 1, or 0 when memory runs out (copy 1 then unchanged).
    int CopyDup2ToDup1();
    // Puts copy 1 back into the image; headers (and bfSize) follow its size.
    // 1, or 0 when memory runs out (the image is then unchanged).
    int RestoreFromDup1();
    // Copy 1 becomes a w x h block of bytes; 1, or 0 (block null) when memory
    // runs out.
    int AllocEditBuffer(int w, int h, std::uint32_t bytes);
    // The display bitmap (CreateBitmap) made from copy 1, the picture on
    // screen, with its colour table; 1, or 0 (surfaces unchanged).
    int CreateBitmapFromDup1(HDC hdc);

    BYTE* dup1Palette = nullptr;
    BYTE* dup2Palette = nullptr;
    BYTE* dup1Bits = nullptr;
    BYTE* dup2Bits = nullptr;
    std::uint32_t currentBytes = 0;
    WORD dupBitCount = 0;
    WORD dupPaletteBytes = 0;
    LONG dup1Width = 0;
    LONG dup1Height = 0;
    LONG dup2Width = 0;
    LONG dup2Height = 0;
    std::uint32_t dup1Bytes = 0;
    std::uint32_t dup2Bytes = 0;

    // Turns 32-bit undo copies into 24 bits where they lie.
    void ConvertDuplicatesTo24();

private:
    void CopyPalette(BYTE* dst, const BYTE* src) const;
    // The colour tables and sizes of both copies once copy 1's bytes hold
    // the image's; copy 2's pixels follow at KeepDup2.
    void NoteDup1SavedForBoth(std::uint32_t bytes);

    // Allocated sizes of the two pixel blocks (the byte counts may be smaller).
    std::uint32_t dup1Capacity = 0;
    std::uint32_t dup2Capacity = 0;
    // Copy 2's block is made, but its pixels are still copy 1's.
    bool dup2Deferred = false;
};

// Turns a 32-bit image and its undo copies into 24 bits where they lie
// (used before a JPEG save): no block is moved or released, so every view of
// the pixels stays valid whatever the save gives. 1, or 0 when the image is
// not a 32-bit one (then nothing changes).
int ConvertDib32To24(CLoadBitmapDlg_DupMem* holder);
