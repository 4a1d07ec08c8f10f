#include "platform/gdi/picture_icons.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmap>
#include <vector>

namespace {

// The program's button and row pictures number a few hundred at most; past
// this many the table starts again rather than grow with pictures that are
// drawn once (a colour swatch per colour).
constexpr int kMostKeptIcons = 512;

struct KeptIcon {
    QImage picture;
    QIcon icon;
};

struct IconTable {
    QHash<size_t, std::vector<KeptIcon>> byPixels;
    int count = 0;
};

IconTable* table = nullptr;

void DropTable()
{
    delete table;
    table = nullptr;
}

// The icons go with the application object, before the toolkit they belong to.
IconTable& Table()
{
    if (!table) {
        table = new IconTable;
        qAddPostRoutine(DropTable);
    }
    return *table;
}

size_t PixelsKey(const QImage& picture)
{
    const size_t bits = qHashBits(picture.constBits(), static_cast<size_t>(picture.sizeInBytes()));
    return qHashMulti(bits, picture.width(), picture.height(), static_cast<int>(picture.format()));
}

}  // namespace

QIcon PictureIcon(const QImage& picture)
{
    if (picture.isNull())
        return QIcon();
    IconTable& kept = Table();
    const size_t key = PixelsKey(picture);
    const auto sameKey = kept.byPixels.constFind(key);
    if (sameKey != kept.byPixels.cend())
        for (const KeptIcon& same : *sameKey)
            if (same.picture.format() == picture.format() && same.picture == picture)
                return same.icon;
    if (kept.count >= kMostKeptIcons) {
        kept.byPixels.clear();
        kept.count = 0;
    }
    QIcon icon(QPixmap::fromImage(picture));
    kept.byPixels[key].push_back({picture, icon});
    ++kept.count;
    return icon;
}

int KeptPictureIconCount()
{
    return table ? table->count : 0;
}
