#include "multiview/thumbnail_decode_ahead.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>

ThumbnailDecodeAhead::ThumbnailDecodeAhead(int width)
    : m_width(std::max(1, width)), m_pool(std::make_unique<QThreadPool>())
{
    m_pool->setMaxThreadCount(m_width);
}

ThumbnailDecodeAhead::~ThumbnailDecodeAhead()
{
    DropAll();
}

void ThumbnailDecodeAhead::Start(WORD file, const QString& path, int edge, Work work)
{
    auto promise = std::make_shared<std::promise<DecodedThumbnail>>();
    m_pending[file] = Started{path, edge, promise->get_future()};
    m_pool->start([promise, work = std::move(work)] { promise->set_value(work()); });
}

bool ThumbnailDecodeAhead::Take(WORD file, const QString& path, int edge, DecodedThumbnail* out)
{
    const auto it = m_pending.find(file);
    if (it == m_pending.end())
        return false;
    DecodedThumbnail decoded = it->second.result.get();
    const bool same = it->second.path == path && it->second.edge == edge;
    m_pending.erase(it);
    if (!same) {
        // The entry names another file now: its decode is of no use.
        if (decoded.bitmap)
            DeleteObject(decoded.bitmap);
        return false;
    }
    *out = decoded;
    return true;
}

void ThumbnailDecodeAhead::DropAll()
{
    for (auto& [file, pending] : m_pending) {
        const DecodedThumbnail decoded = pending.result.get();
        if (decoded.bitmap)
            DeleteObject(decoded.bitmap);
    }
    m_pending.clear();
}

int ThumbnailDecodeAhead::MachineWidth()
{
    return std::max(1, QThread::idealThreadCount());
}
