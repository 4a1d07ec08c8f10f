// One frame of a continuous capture as the bytes of its file (BMP, JPEG or
// PNG), made in memory and then written whole. The saver keeps several
// encoders so that frames are encoded side by side on threads of their own
// while their files are still written one after another, in their order.
// An encoder is used by one thread at a time.
#pragma once

#include "clip/continuous_capture_encode_buffer.h"
#include "clip/continuous_capture_frame_ring.h"
#include "core/file_types.h"
#include "imaging/png_quick_encoder.h"

#include <QString>

#include <cstddef>
#include <memory>

class CaptureFrameEncoder {
public:
    // format: BMP, JPEG or PNG; quality for JPEG.
    CaptureFrameEncoder(ImageFileType format, int quality);
    CaptureFrameEncoder(const CaptureFrameEncoder&) = delete;
    CaptureFrameEncoder& operator=(const CaptureFrameEncoder&) = delete;

    // A BMP file is composed in a block made before the run, as large as
    // the file of a frame like the template, and the PNG encoder makes its
    // blocks for such frames and brings them into memory; false when memory
    // runs out. JPEG needs nothing beforehand.
    bool AllocFileImage(const CCaptureFrame& frameTemplate, const CaptureBlockAllocator& allocate);
    // The frame's file bytes; false on a failure, with the system's reason
    // (ENOMEM) in error where there is one, else 0.
    bool Encode(const CCaptureFrame& frame, int* error);
    // Writes the bytes of the last Encode as the file at path: it appears
    // whole or not at all. error receives the system's reason (ENOSPC for a
    // full file system).
    bool WriteFile(const QString& path, int* error) const;

private:
    struct FreeBlock {
        void operator()(BYTE* p) const;
    };
    bool EncodeBmp(const CCaptureFrame& frame);
    bool EncodePng(const CCaptureFrame& frame, int* error);
    bool EncodeJpeg(const CCaptureFrame& frame, int* error);

    const ImageFileType m_format;
    const int m_quality;
    std::unique_ptr<BYTE, FreeBlock> m_fileImage;  // BMP
    std::size_t m_fileImageSize = 0;
    std::size_t m_fileSize = 0;     // of the BMP last composed
    CaptureEncodeBuffer m_encoded;  // JPEG
    CPngQuickEncoder m_png;
};
