// Image formats named by file extension: the type that also numbers the save
// formats (the settings and the dialogs keep its numbers: DefSaveFormat, the
// continuous capture's and the batch shrink's format), the kind that chooses
// the decoder and the flag bits of extension masks. The extension is the text after the last '.' of the whole
// path, compared without regard to ASCII case.
#pragma once

#include <QString>

enum class ImageFileType : int {
    Bmp = 1,
    Jpeg = 2,
    Tiff = 3,
    Gif = 4,
    Png = 5,
    None = 10,  // not an image
};

enum ImageFileKind : int {
    kImageKindNone = 0,
    kImageKindBmp = 1,
    kImageKindJpeg = 2,
    kImageKindPng = 3,
    kImageKindTiff = 4,
    kImageKindGif = 5,
};

enum ImageTypeFlag : int {
    kImageFlagNone = 0,
    kImageFlagBmp = 1,
    kImageFlagJpeg = 2,
    kImageFlagTiff = 4,
    kImageFlagGif = 8,
    kImageFlagPng = 16,
};

ImageFileType GetImageTypeFromExtension(const QString& extension);
ImageFileType GetImageTypeOfPath(const QString& path);
ImageFileKind GetImageTypeFromPath(const QString& path);
ImageTypeFlag GetImageTypeFlagFromPath(const QString& path);

// The text after the last '.' of the path; empty when it has none.
QString GetFileExtension(const QString& path);
