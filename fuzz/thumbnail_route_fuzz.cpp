// Fuzz target: a file of a folder through the multi view's thumbnail route
// (the EXIF thumbnail of a JPEG, the reduced-scale JPEG decode, and the image
// class within the thumbnail budget). Input byte 0 chooses the file's
// extension (bits 0-2) and the thumbnail edge (bits 3-4); the rest is the
// file. A picture made must fit the budget.
#include "multiview/thumbnail_budget.h"
#include "multiview/thumbnail_list.h"

#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kExtensions[] = {"jpg", "png", "tif", "gif", "bmp", "jpeg", "tiff", "JPG"};
constexpr int kEdges[] = {48, 96, 144, 144};

// This process's scratch folder, removed at exit.
const QString& ScratchFolder()
{
    static const QString folder = [] {
        char name[] = "/tmp/kestrel-thumb-fuzz-XXXXXX";
        static const std::string keep = ::mkdtemp(name) ? name : "/tmp";
        std::atexit([] {
            for (const char* ext : kExtensions)
                ::unlink((keep + "/f." + ext).c_str());
            ::rmdir(keep.c_str());
        });
        return QString::fromLocal8Bit(keep.c_str());
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString path = ScratchFolder() + "/f." + kExtensions[data[0] & 7];
    const int edge = kEdges[(data[0] >> 3) & 3];
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }
    const ThumbnailSource source = DecodeThumbnailSource(path, edge);
    if (source.result == kThumbMade &&
        (source.picture.isNull() ||
            static_cast<long long>(source.picture.width()) * source.picture.height() > kThumbnailPixelBudget))
        __builtin_trap();
    return 0;
}
