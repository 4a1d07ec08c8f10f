#include "core/file_types.h"

namespace {

struct ExtensionRow {
    const char16_t* extension;
    ImageFileType type;
    ImageFileKind kind;
    ImageTypeFlag flag;
};

constexpr ExtensionRow kExtensions[] = {
    {u"bmp", ImageFileType::Bmp, kImageKindBmp, kImageFlagBmp},
    {u"jpg", ImageFileType::Jpeg, kImageKindJpeg, kImageFlagJpeg},
    {u"jpeg", ImageFileType::Jpeg, kImageKindJpeg, kImageFlagJpeg},
    {u"tif", ImageFileType::Tiff, kImageKindTiff, kImageFlagTiff},
    {u"tiff", ImageFileType::Tiff, kImageKindTiff, kImageFlagTiff},
    {u"gif", ImageFileType::Gif, kImageKindGif, kImageFlagGif},
    {u"png", ImageFileType::Png, kImageKindPng, kImageFlagPng},
};

// Case-insensitive for the ASCII letters only.
bool SameExtension(const QString& a, const char16_t* b)
{
    const QString other = QString::fromUtf16(b);
    if (a.size() != other.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t c = a[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != other[i].unicode())
            return false;
    }
    return true;
}

const ExtensionRow* FindRow(const QString& extension)
{
    for (const ExtensionRow& row : kExtensions)
        if (SameExtension(extension, row.extension))
            return &row;
    return nullptr;
}

}  // namespace

ImageFileType GetImageTypeFromExtension(const QString& extension)
{
    const ExtensionRow* row = FindRow(extension);
    return row ? row->type : ImageFileType::None;
}

ImageFileType GetImageTypeOfPath(const QString& path)
{
    return GetImageTypeFromExtension(GetFileExtension(path));
}

ImageFileKind GetImageTypeFromPath(const QString& path)
{
    const ExtensionRow* row = FindRow(GetFileExtension(path));
    return row ? row->kind : kImageKindNone;
}

ImageTypeFlag GetImageTypeFlagFromPath(const QString& path)
{
    const ExtensionRow* row = FindRow(GetFileExtension(path));
    return row ? row->flag : kImageFlagNone;
}

QString GetFileExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < 0 ? QString() : path.mid(dot + 1);
}
