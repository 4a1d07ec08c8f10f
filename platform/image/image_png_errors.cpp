#include "platform/image/image_png_errors.h"

#include "platform/system/logging.h"

namespace {

[[noreturn]] void ErrorFn(png_structp png, png_const_charp message)
{
    qCDebug(lcPlatform) << "libpng:" << message;
    png_longjmp(png, 1);
}

void WarningFn(png_structp, png_const_charp)
{
}

void ReadFromStream(png_structp png, png_bytep data, png_size_t length)
{
    if (std::fread(data, 1, length, static_cast<std::FILE*>(png_get_io_ptr(png))) != length)
        png_error(png, "short read");
}

void WriteToStream(png_structp png, png_bytep data, png_size_t length)
{
    if (std::fwrite(data, 1, length, static_cast<std::FILE*>(png_get_io_ptr(png))) != length)
        png_error(png, "short write");
}

void FlushStream(png_structp png)
{
    if (std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png))) != 0)
        png_error(png, "flush failed");
}

}  // namespace

png_structp CreatePngReadStruct()
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ErrorFn, WarningFn);
    if (png == nullptr)
        return nullptr;
    // A chunk may claim nearly 2 GB in a few bytes of file: no chunk (text,
    // colour profile, unknown) is held beyond what a picture of ours needs,
    // and no picture beyond the sides the program can show.
    png_set_user_limits(png, kPngMaxSide, kPngMaxSide);
    png_set_chunk_cache_max(png, kPngMaxAncillaryChunks);
    png_set_chunk_malloc_max(png, kPngMaxChunkBytes);
    // The library only warns about an oversized text chunk and still
    // allocates what it claims: the texts, which the program never reads,
    // are skipped unread instead.
    static const png_byte kSkipped[] = "tEXt\0zTXt\0iTXt\0sPLT";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped, 4);
    return png;
}

png_structp CreatePngWriteStruct()
{
    return png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ErrorFn, WarningFn);
}

void SetPngStdioRead(png_structp png, std::FILE* file)
{
    png_set_read_fn(png, file, ReadFromStream);
}

void SetPngStdioWrite(png_structp png, std::FILE* file)
{
    png_set_write_fn(png, file, WriteToStream, FlushStream);
}
