// Encoding one frame as a BMP, JPEG or PNG file in memory, and writing it.
// Every file goes through the safe writer: it appears whole or not at all,
// and a failure keeps the system's reason, so that a full file system can be
// told from other faults.
#include "clip/continuous_capture_frame_encoder.h"

#include "clip/continuous_capture_session.h"
#include "imaging/dib_helpers.h"
#include "platform/image/image_codecs.h"
#include "platform/system/safe_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void CaptureFrameEncoder::FreeBlock::operator()(BYTE* p) const
{
    std::free(p);
}

CaptureFrameEncoder::CaptureFrameEncoder(ImageFileType format, int quality)
    : m_format(format), m_quality(quality)
{
}

bool CaptureFrameEncoder::AllocFileImage(
    const CCaptureFrame& frameTemplate, const CaptureBlockAllocator& allocate)
{
    m_fileImage.reset();
    m_fileImageSize = 0;
    // The PNG encoder's memory is made and brought in before the run too:
    // nothing is allocated while frames come, and the first encodes, which
    // start together, meet no fresh page.
    if (m_format == ImageFileType::Png)
        return m_png.Prepare(frameTemplate.infoHeader);
    if (m_format != ImageFileType::Bmp)
        return true;
    if (!allocate)
        return false;
    const std::size_t size = static_cast<std::size_t>(frameTemplate.fileHeader.bfSize) + 1;
    m_fileImage.reset(static_cast<BYTE*>(allocate(size)));
    if (!m_fileImage)
        return false;
    m_fileImageSize = size;
    return true;
}

bool CaptureFrameEncoder::Encode(const CCaptureFrame& frame, int* error)
{
    *error = 0;
    if (frame.bits == nullptr)
        return false;
    if (m_format == ImageFileType::Bmp)
        return EncodeBmp(frame);
    if (m_format == ImageFileType::Png)
        return EncodePng(frame, error);
    return EncodeJpeg(frame, error);
}

bool CaptureFrameEncoder::EncodeBmp(const CCaptureFrame& frame)
{
    m_fileSize = 0;
    const DWORD fileSize = frame.fileHeader.bfSize;
    const DWORD offset = frame.fileHeader.bfOffBits;
    if (!m_fileImage || fileSize > m_fileImageSize || offset > fileSize)
        return false;
    // The whole file in one block: headers, then the rows at bfOffBits.
    BYTE* file = m_fileImage.get();
    frame.CopyHeadersTo(file);
    std::memcpy(file + offset, frame.bits, std::min<std::size_t>(fileSize - offset, frame.PixelBytes()));
    m_fileSize = fileSize;
    return true;
}

bool CaptureFrameEncoder::EncodePng(const CCaptureFrame& frame, int* error)
{
    // Written as RGB: the fourth byte of a screen's pixel is no alpha. The
    // quick encoder: the encoders must keep up with the interval on the
    // processors a busy machine leaves them.
    if (m_png.Encode(frame.bits, frame.infoHeader))
        return true;
    if (m_png.RanOutOfMemory())
        *error = ENOMEM;
    return false;
}

bool CaptureFrameEncoder::EncodeJpeg(const CCaptureFrame& frame, int* error)
{
    const BITMAPINFOHEADER& header = frame.infoHeader;
    if (header.biBitCount != 24 && header.biBitCount != 32)
        return false;
    // Encoded into memory first: a write failure inside a codec would lose
    // the system's reason.
    std::FILE* memory = m_encoded.OpenStream();
    if (memory == nullptr) {
        *error = ENOMEM;
        return false;
    }
    const int width = header.biWidth;
    const int height = std::abs(header.biHeight);
    const std::ptrdiff_t stride = GetDibStride(header.biBitCount, width);
    // Frames are bottom-up: the top row is the last in memory. The encoder
    // reads a 32-bit pixel's blue, green and red and skips its fourth byte.
    const BYTE* topRow = frame.bits + (height - 1) * stride;
    const bool encoded =
        EncodeJpegRows(memory, topRow, -stride, width, height, header.biBitCount == 32, m_quality);
    const bool closed = std::fclose(memory) == 0;
    if (encoded && !closed)
        *error = ENOMEM;  // the stream kept no room for the last bytes
    return encoded && closed;
}

bool CaptureFrameEncoder::WriteFile(const QString& path, int* error) const
{
    const BYTE* data = m_encoded.Data();
    std::size_t size = m_encoded.Size();
    if (m_format == ImageFileType::Bmp) {
        data = m_fileImage.get();
        size = m_fileSize;
    } else if (m_format == ImageFileType::Png) {
        data = m_png.Data();
        size = m_png.Size();
    }
    CSafeFileWriter writer;
    if (writer.Open(path) && writer.Write(data, size) && writer.Commit()) {
        *error = 0;
        return true;
    }
    *error = writer.Error();
    return false;
}
