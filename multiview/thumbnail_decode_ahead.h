// Decoding ahead of the range loader: while the loader stores the thumbnail
// at its cursor, the files it will reach next are decoded on other cores.
// The loader still takes every result itself, at its own position, so what
// it stores, in which order, and when it stops stay as they were; only the
// decoding under it runs side by side. No window, no list: each piece of
// work is a function that decodes one file and gives its bitmap.
#pragma once

#include "platform/gdi/gdi_objects.h"
#include "platform/types/types.h"

#include <QString>
#include <functional>
#include <future>
#include <map>
#include <memory>

class QThreadPool;

// One decoded file: what the decoder said and the bitmap drawn from it.
struct DecodedThumbnail {
    int result = 0;        // a kThumb* result of the decoder
    BYTE decodeState = 0;  // the file's decode state afterwards
    DWORD imageWidth = 0;
    DWORD imageHeight = 0;
    HBITMAP bitmap = nullptr;  // owned by whoever holds this
    int width = 0;
    int height = 0;
};

class ThumbnailDecodeAhead {
public:
    using Work = std::function<DecodedThumbnail()>;

    // width: decodes in flight at once (at least 1).
    explicit ThumbnailDecodeAhead(int width);
    // Waits for every decode in flight and drops what no one took.
    ~ThumbnailDecodeAhead();
    ThumbnailDecodeAhead(const ThumbnailDecodeAhead&) = delete;
    ThumbnailDecodeAhead& operator=(const ThumbnailDecodeAhead&) = delete;

    int Width() const { return m_width; }
    // Results started and not taken yet.
    int Pending() const { return static_cast<int>(m_pending.size()); }
    bool Has(WORD file) const { return m_pending.count(file) != 0; }
    // Starts decoding a file for thumbnails of the given edge (its path
    // names the file as it was when asked).
    void Start(WORD file, const QString& path, int edge, Work work);
    // The result for the file when it was started for this path and edge,
    // waiting for it; false (nothing taken) otherwise.
    bool Take(WORD file, const QString& path, int edge, DecodedThumbnail* out);
    // Waits for every decode in flight and drops every result.
    void DropAll();

    // The number of decodes a loader runs at once on this machine: one per core.
    static int MachineWidth();

private:
    struct Started {
        QString path;
        int edge;
        std::future<DecodedThumbnail> result;
    };
    int m_width;
    std::unique_ptr<QThreadPool> m_pool;
    std::map<WORD, Started> m_pending;
};
