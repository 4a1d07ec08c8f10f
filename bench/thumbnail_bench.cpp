// Thumbnails of a folder of 2,000 JPEG files of 4000 x 3000 (half of them
// with an EXIF thumbnail in a segment after the JFIF one), made by the
// thumbnail list's range loader as opening a folder makes them, against a
// bare loop doing the same work on as many threads as the loader decodes on.
// Both read a file's first 16 KB and walk its segments; an EXIF thumbnail
// there is decoded, otherwise the whole file is read and the picture decoded
// with libjpeg-turbo at the smallest DCT scale that covers the thumbnail
// (1/8 here); the result is smoothly scaled to the 144-pixel thumbnail. The
// bare loop reuses its read and decode buffers. Then the same for the files
// without an EXIF thumbnail alone, and for those with one alone. Then both
// against vipsthumbnail run in as many processes as there are cores. The
// folder is made once and kept under /tmp. "ratio" is project files per
// second / the other side's.
#include "core/settings/app_settings.h"
#include "imaging/dib_helpers.h"
#include "imaging/jpeg_file.h"
#include "imaging/load_bitmap.h"
#include "multiview/thumbnail_decode_ahead.h"
#include "multiview/thumbnail_list.h"
#include "platform/app/app.h"
#include "platform/dialog/msgbox.h"
#include "tests/support/exif_builder.cpp"  // the tests' EXIF file writer, built into this program

#include "bench/in_turn.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <jpeglib.h>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The heap as the program sets it up at start.
[[maybe_unused]] const bool kProgramHeap = (KeepImageMemoryInProcess(), true);

constexpr int kFiles = 2000;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kPictures = 4;  // distinct pictures the files repeat
const char* const kFolder = "/tmp/kestrel_thumbnail_bench";
const char* const kDoneMarker = "/tmp/kestrel_thumbnail_bench/complete-3";
// The files without an EXIF thumbnail again (hard links), for the
// like-for-like figure: every file decoded from its own data.
const char* const kPlainFolder = "/tmp/kestrel_thumbnail_bench/plain";
// The files with one (hard links): the per-file costs around a cheap decode.
const char* const kExifFolder = "/tmp/kestrel_thumbnail_bench/exif";

bool HasExifThumbnail(int file)
{
    return (file / kPictures) % 2 != 0;
}

// Hard links to the files of `paths` that `wanted` picks, made once.
bool LinkFolder(const QStringList& paths, const char* folder, bool (*wanted)(int))
{
    const QString marker = QString("%1/%2-complete").arg(kFolder, QFileInfo(folder).fileName());
    if (QFile::exists(marker))
        return true;
    QDir().mkpath(folder);
    for (int i = 0; i < paths.size(); ++i) {
        if (!wanted(i))
            continue;
        const QString link = QString("%1/%2").arg(folder, QFileInfo(paths[i]).fileName());
        QFile::remove(link);
        if (::link(QFile::encodeName(paths[i]).constData(), QFile::encodeName(link).constData()) != 0)
            return false;
    }
    QFile done(marker);
    return done.open(QIODevice::WriteOnly);
}

// A photograph-like picture: gradients that differ per picture, with a little noise.
QByteArray EncodePicture(int picture, int width, int height, int quality)
{
    CLoadBitmap holder;
    InitDibHeaders(&holder.fileHeader, &holder.infoHeader, width, height, 24, 0, 0, 0);
    holder.AllocInfo();
    holder.AllocBits();
    const std::uint32_t stride = GetDibStride(24, width);
    std::uint32_t seed = 977u * (picture + 1);
    for (int y = 0; y < height; ++y) {
        BYTE* row = holder.bits + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245 + 12345;
            const int noise = static_cast<int>((seed >> 16) & 7) - 4;
            row[x * 3] =
                static_cast<BYTE>(std::clamp((x * 255 / width + picture * 60) % 256 + noise, 0, 255));
            row[x * 3 + 1] = static_cast<BYTE>(std::clamp(y * 255 / height + noise, 0, 255));
            row[x * 3 + 2] =
                static_cast<BYTE>(std::clamp(((x + y) * 127 / (width + height)) + 64 + noise, 0, 255));
        }
    }
    const QString path = QString(kFolder) + "/encode.tmp";
    if (WriteJpegFile(path, &holder.infoHeader, holder.bits, quality) != kJpegWritten)
        return QByteArray();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(path);
    return bytes;
}

// The pictures of the folder, written once.
bool MakeFiles(const QStringList& paths)
{
    for (int p = 0; p < kPictures; ++p) {
        const QByteArray main = EncodePicture(p, kWidth, kHeight, 90);
        const QByteArray thumb = EncodePicture(p, 160, 120, 80);
        if (main.isEmpty() || thumb.isEmpty())
            return false;
        ExifBuilder exif;
        exif.Ascii(ExifBuilder::Ifd0, 271, "Bench Camera").Thumbnail(thumb);
        QByteArray exifSegment = exif.Jpeg();
        exifSegment.chop(8);       // the builder's stand-in for the picture data
        exifSegment.remove(0, 2);  // its start marker
        // After the encoder's JFIF segment, as many cameras write it.
        const int jfifEnd =
            4 + (static_cast<unsigned char>(main[4]) << 8 | static_cast<unsigned char>(main[5]));
        if (static_cast<unsigned char>(main[3]) != 0xE0)
            return false;
        const QByteArray withExif = main.left(jfifEnd) + exifSegment + main.mid(jfifEnd);
        for (int i = p; i < kFiles; i += kPictures) {
            // Every other file of a picture carries the EXIF thumbnail.
            const QByteArray& bytes = HasExifThumbnail(i) ? withExif : main;
            QFile file(paths[i]);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
        }
    }
    QFile marker(kDoneMarker);
    return marker.open(QIODevice::WriteOnly);
}

// The folder, made on the first run.
bool PrepareFolder(QStringList* paths)
{
    QDir().mkpath(kFolder);
    for (int i = 0; i < kFiles; ++i)
        paths->append(QString("%1/p%2.jpg").arg(kFolder).arg(i, 4, 10, QLatin1Char('0')));
    if (!QFile::exists(kDoneMarker) && !MakeFiles(*paths))
        return false;
    return LinkFolder(*paths, kPlainFolder, [](int i) { return !HasExifThumbnail(i); }) &&
        LinkFolder(*paths, kExifFolder, HasExifThumbnail);
}

// The files of a folder of the bench, in listing order.
QStringList FilesOf(const QString& folder)
{
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name))
        paths.append(folder + "/" + name);
    return paths;
}

void WarmCache(const QStringList& paths)
{
    for (const QString& path : paths) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

int ReadU16(const unsigned char* p, bool little)
{
    return little ? p[0] | p[1] << 8 : p[0] << 8 | p[1];
}

std::uint32_t ReadU32(const unsigned char* p, bool little)
{
    return little ? p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24
                  : std::uint32_t{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// The embedded thumbnail (IFD1's JPEG offset and length) of the TIFF block
// that starts at `tiff` and ends at `end`, as any thumbnail viewer takes it;
// {0, 0} when there is none. The bench's own files are well formed, so the
// checks are only those that keep the reads inside the block.
std::pair<std::size_t, std::size_t> ThumbnailOfTiff(
    const unsigned char* file, std::size_t tiff, std::size_t end)
{
    if (end < tiff + 8)
        return {0, 0};
    const unsigned char* t = file + tiff;
    const std::size_t tiffSize = end - tiff;
    const bool little = t[0] == 'I';
    auto inside = [&](std::size_t offset, std::size_t bytes) { return offset + bytes <= tiffSize; };
    std::size_t ifd = ReadU32(t + 4, little);
    if (!inside(ifd, 2))
        return {0, 0};
    ifd += 2 + 12 * static_cast<std::size_t>(ReadU16(t + ifd, little));
    if (!inside(ifd, 4))
        return {0, 0};
    const std::size_t ifd1 = ReadU32(t + ifd, little);
    if (ifd1 == 0 || !inside(ifd1, 2))
        return {0, 0};
    std::size_t offset = 0, length = 0;
    const int entries = ReadU16(t + ifd1, little);
    for (int i = 0; i < entries && inside(ifd1 + 2 + 12 * (i + 1), 0); ++i) {
        const unsigned char* e = t + ifd1 + 2 + 12 * i;
        if (ReadU16(e, little) == 0x201)
            offset = ReadU32(e + 8, little);
        else if (ReadU16(e, little) == 0x202)
            length = ReadU32(e + 8, little);
    }
    if (length == 0 || !inside(offset, length))
        return {0, 0};
    return {tiff + offset, length};
}

// The EXIF thumbnail within the first `size` bytes of a JPEG file: the
// segments are walked from the start marker to the picture's frame header,
// so an EXIF segment after a JFIF one (APP0 first, as cameras and the
// bench's own encoder write them) is found too.
std::pair<std::size_t, std::size_t> ExifThumbnail(const unsigned char* file, std::size_t size)
{
    std::size_t at = 2;
    while (at + 4 <= size && file[at] == 0xFF) {
        const int marker = file[at + 1];
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame || marker == 0xDA)
            break;
        const std::size_t segmentEnd =
            std::min(size, at + 2 + static_cast<std::size_t>(ReadU16(file + at + 2, false)));
        if (marker == 0xE1 && at + 10 <= size && std::memcmp(file + at + 4, "Exif\0\0", 6) == 0)
            return ThumbnailOfTiff(file, at + 10, segmentEnd);
        at = segmentEnd;
    }
    return {0, 0};
}

// The bytes the loader reads first: a file's EXIF segment and the picture's
// header lie within them.
constexpr std::size_t kFirstBytes = 16 << 10;

// Reads up to `bytes` bytes from the file's start into the buffer; its size
// is then the count read.
bool ReadStart(std::FILE* f, std::size_t bytes, std::vector<unsigned char>& buffer)
{
    buffer.resize(bytes);
    if (std::fseek(f, 0, SEEK_SET) != 0)
        return false;
    buffer.resize(std::fread(buffer.data(), 1, bytes, f));
    return !buffer.empty();
}

// The smallest DCT scale (in eighths) whose picture still covers the thumbnail.
unsigned ScaleEighths(unsigned w, unsigned h, int thumbWidth, int thumbHeight)
{
    for (unsigned n = 1; n < 8; ++n)
        if ((w * n + 7) / 8 >= static_cast<unsigned>(thumbWidth) &&
            (h * n + 7) / 8 >= static_cast<unsigned>(thumbHeight))
            return n;
    return 8;
}

// The yardstick: the work of one file as the loader does it. The file's
// first 16 KB are read and their segments walked; an EXIF thumbnail there is
// decoded, otherwise the whole file is read and the picture decoded at the
// smallest DCT scale that covers the thumbnail. The decoded rows (BGRX) are
// then smoothly scaled to the thumbnail of the picture's own size fitted
// into the edge, plus one pixel. The read and decode buffers are reused.
bool BareThumbnail(
    const QString& path, std::vector<unsigned char>& buffer, std::vector<unsigned char>& pixels)
{
    std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!f)
        return false;
    bool read = ReadStart(f, kFirstBytes, buffer);
    auto [thumbOffset, thumbLength] =
        read ? ExifThumbnail(buffer.data(), buffer.size()) : std::pair<std::size_t, std::size_t>{};
    if (read && thumbLength == 0) {
        std::fseek(f, 0, SEEK_END);
        const long size = std::ftell(f);
        read = size > 0 && ReadStart(f, static_cast<std::size_t>(size), buffer) &&
            buffer.size() == static_cast<std::size_t>(size);
    }
    std::fclose(f);
    if (!read)
        return false;
    // The picture's own size is that of the file, not of its thumbnail.
    const int thumbWidth = kThumbEdgeLarge + 1;
    const int thumbHeight = kThumbEdgeLarge * kHeight / kWidth + 1;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    if (thumbLength != 0)
        jpeg_mem_src(&cinfo, buffer.data() + thumbOffset, static_cast<unsigned long>(thumbLength));
    else
        jpeg_mem_src(&cinfo, buffer.data(), static_cast<unsigned long>(buffer.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = ScaleEighths(cinfo.image_width, cinfo.image_height, thumbWidth, thumbHeight);
    cinfo.scale_denom = 8;
    cinfo.out_color_space = JCS_EXT_BGRX;
    cinfo.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&cinfo);
    const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 4;
    pixels.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    const QImage decoded(pixels.data(), static_cast<int>(cinfo.output_width),
        static_cast<int>(cinfo.output_height), static_cast<qsizetype>(stride), QImage::Format_RGB32);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    const QImage thumbnail =
        decoded.scaled(thumbWidth, thumbHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(thumbnail.constBits());
    return !thumbnail.isNull();
}

// As many threads as the loader decodes on.
int LoaderThreads()
{
    return ThumbnailDecodeAhead::MachineWidth();
}

int CoreCount()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Each thread takes the next file until none is left.
bool BareFolder(const QStringList& paths)
{
    std::atomic<bool> ok{true};
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < LoaderThreads(); ++t) {
        threads.emplace_back([&] {
            std::vector<unsigned char> buffer, pixels;
            for (int i = next++; i < paths.size(); i = next++)
                if (!BareThumbnail(paths[i], buffer, pixels))
                    ok = false;
        });
    }
    for (std::thread& t : threads)
        t.join();
    return ok.load();
}

// Eight (as many as the machine has cores) vipsthumbnail processes, each
// given its share of the files, writing thumbnails of the same edge into a
// scratch folder: the usual way of making a folder's thumbnails on every core.
bool VipsFolder(const QStringList& paths, int edge)
{
    const QString out = QString(kFolder) + "/vips";
    QDir().mkpath(out);
    const int processes = CoreCount();
    std::vector<std::unique_ptr<QProcess>> running;
    for (int p = 0; p < processes; ++p) {
        QStringList arguments{"--size", QString::number(edge), "-o", out + "/%s.jpg"};
        for (int i = p; i < paths.size(); i += processes)
            arguments.append(paths[i]);
        auto process = std::make_unique<QProcess>();
        process->start("vipsthumbnail", arguments);
        running.push_back(std::move(process));
    }
    bool ok = true;
    for (auto& process : running) {
        ok = process->waitForFinished(-1) && process->exitStatus() == QProcess::NormalExit &&
            process->exitCode() == 0 && ok;
    }
    return ok;
}

bool VipsAvailable()
{
    QProcess probe;
    probe.start("vipsthumbnail", {"--vips-version"});
    return probe.waitForFinished(-1) && probe.exitCode() == 0;
}

// The folder loaded into a list as opening it does, and the range loader's
// pass over it with every bitmap dropped first.
struct FolderRun {
    QStringList paths;
    CThumbnailList list;

    bool Prepare(const QString& folder)
    {
        AppSettings.MaxHBitmapNumber = kFiles;
        AppSettings.ThumCoarseView = 1;
        AppSettings.ImageComplement = 1;
        AppSettings.MaxSaveSizeWidth = 10000;
        AppSettings.MaxSaveSizeHeight = 10000;
        SetMessageBoxHookForTesting([](const MessageBoxRequest&) { return IDOK; });
        QStringList all;
        if (!PrepareFolder(&all))
            return false;
        paths = FilesOf(folder);
        WarmCache(paths);
        const int files = static_cast<int>(paths.size());
        return list.LoadFolder(folder, 100, 0) == files && list.GetFileCount() == files;
    }

    bool Load()
    {
        const int files = static_cast<int>(paths.size());
        list.AllocThumbnailArrays(list.GetCapacity());  // every bitmap dropped
        std::thread range([&] { list.LoadRange(0, files - 1); });
        range.join();
        for (int p = 0; p < files; ++p)
            if (!list.IsThumbnailLoaded(p) || list.GetThumbnailState(list.GetSortIndex(p)).thumbnail != 1)
                return false;
        return true;
    }
};

// The other side of a folder's figure: its name in the counters, what it
// runs, and how it is described.
struct Yardstick {
    const char* name;
    std::function<bool(const QStringList& paths)> run;
    const char* failed;
    QString label;
};

// Thumbnails of one folder: the list's range loader against the yardstick,
// in turn; "ratio" is the loader's files per second / the yardstick's.
void RunFolder(benchmark::State& state, const QString& folder, const Yardstick& yardstick)
{
    FolderRun run;
    if (!run.Prepare(folder)) {
        state.SkipWithError("the folder did not load");
        return;
    }
    const int files = static_cast<int>(run.paths.size());
    auto project = [&] { return run.Load(); };
    auto other = [&] { return yardstick.run(run.paths); };
    const InTurnSeconds seconds = TimeInTurn(state, project, other, "thumbnails failed", yardstick.failed);
    const double iterations = static_cast<double>(state.iterations());
    const double projectRate = files * iterations / seconds.project;
    const double otherRate = files * iterations / seconds.yardstick;
    state.counters["project_files_per_s"] = projectRate;
    state.counters[std::string(yardstick.name) + "_files_per_s"] = otherRate;
    state.counters["ratio"] = projectRate / otherRate;
    state.SetLabel(QString("%1 files, %2; ratio = project / %3")
                       .arg(files)
                       .arg(yardstick.label, yardstick.name)
                       .toStdString());
}

void RunFolder(benchmark::State& state, const QString& folder)
{
    RunFolder(state, folder,
        Yardstick{
            "bare", BareFolder, "bare decoding failed", QString("bare on %1 threads").arg(LoaderThreads())});
}

// The same folder against parallel vipsthumbnail.
void RunFolderAgainstVips(benchmark::State& state, const QString& folder)
{
    if (!VipsAvailable()) {
        state.SkipWithError("vipsthumbnail is missing (scripts/install-deps --bench)");
        return;
    }
    RunFolder(state, folder,
        Yardstick{"vips", [](const QStringList& paths) { return VipsFolder(paths, kThumbEdgeLarge); },
            "vipsthumbnail failed", QString("%1 vipsthumbnail processes").arg(CoreCount())});
}

// 2,000 files, half with an EXIF thumbnail.
void BM_FolderThumbnails(benchmark::State& state)
{
    RunFolder(state, kFolder);
}
BENCHMARK(BM_FolderThumbnails)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// The 1,000 of them without one.
void BM_FolderThumbnailsWithoutExif(benchmark::State& state)
{
    RunFolder(state, kPlainFolder);
}
BENCHMARK(BM_FolderThumbnailsWithoutExif)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// The 1,000 with one: little decoding, so the costs around it show.
void BM_FolderThumbnailsWithExif(benchmark::State& state)
{
    RunFolder(state, kExifFolder);
}
BENCHMARK(BM_FolderThumbnailsWithExif)->Unit(benchmark::kSecond)->Iterations(9)->UseRealTime();

// Both folders again, against vipsthumbnail (which decodes every file).
void BM_FolderThumbnailsVsVips(benchmark::State& state)
{
    RunFolderAgainstVips(state, kFolder);
}
BENCHMARK(BM_FolderThumbnailsVsVips)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

void BM_FolderThumbnailsWithoutExifVsVips(benchmark::State& state)
{
    RunFolderAgainstVips(state, kPlainFolder);
}
BENCHMARK(BM_FolderThumbnailsWithoutExifVsVips)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// The resident memory of this process, in megabytes.
double ResidentMB()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() < 2 ? 0
                             : fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// One folder shown as the multi view shows it: listed, then every thumbnail
// made by the range loader.
bool ShowFolder(CThumbnailList& list, const QString& folder)
{
    const int capacity = list.LoadFolder(folder, 100, 0);
    if (capacity <= 0)
        return false;
    std::thread range([&] { list.LoadRange(0, list.GetFileCount() - 1); });
    range.join();
    return list.IsRangeLoaded(0, list.GetFileCount() - 1);
}

// Memory, not time: the folder of 2,000 photographs is opened, then a folder
// of one, ten times over. What the first cycle leaves resident is the
// yardstick; "growth" is the resident size after ten cycles / after one
// (the thumbnails of a folder that is gone must not stay).
void BM_FolderCycleMemory(benchmark::State& state)
{
    constexpr int kCycles = 10;
    AppSettings.MaxHBitmapNumber = kFiles;
    AppSettings.ThumCoarseView = 1;
    SetMessageBoxHookForTesting([](const MessageBoxRequest&) { return IDOK; });
    QStringList all;
    if (!PrepareFolder(&all)) {
        state.SkipWithError("the folder could not be made");
        return;
    }
    const QString one = QString(kFolder) + "/one";
    QDir().mkpath(one);
    if (!QFile::exists(one + "/p0000.jpg"))
        QFile::copy(all[0], one + "/p0000.jpg");
    WarmCache(all);
    for (auto _ : state) {
        CThumbnailList list;
        if (!ShowFolder(list, one)) {
            state.SkipWithError("the one-file folder did not load");
            return;
        }
        const double start = ResidentMB();
        double afterOne = 0;
        double peak = 0;
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            if (!ShowFolder(list, kFolder)) {
                state.SkipWithError("the folder did not load");
                return;
            }
            peak = std::max(peak, ResidentMB());
            if (!ShowFolder(list, one)) {
                state.SkipWithError("the one-file folder did not load");
                return;
            }
            if (cycle == 1)
                afterOne = ResidentMB();
        }
        const double afterTen = ResidentMB();
        state.counters["start_MB"] = start;
        state.counters["peak_MB"] = peak;
        state.counters["after_1_cycle_MB"] = afterOne;
        state.counters["after_10_cycles_MB"] = afterTen;
        state.counters["growth"] = afterTen / afterOne;
    }
    state.SetLabel("resident size: growth = after 10 cycles / after 1 (goal <= 1.10)");
}
BENCHMARK(BM_FolderCycleMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// From choosing the folder to a complete first page: the listing, then the
// range loader from position 0 (a 1920 x 1080 screen shows 50 cells of 144).
void BM_FirstPageComplete(benchmark::State& state)
{
    constexpr int kPageCells = 50;
    AppSettings.MaxHBitmapNumber = kFiles;
    AppSettings.ThumCoarseView = 1;
    AppSettings.ImageComplement = 1;
    SetMessageBoxHookForTesting([](const MessageBoxRequest&) { return IDOK; });
    QStringList all;
    if (!PrepareFolder(&all)) {
        state.SkipWithError("the folder could not be made");
        return;
    }
    WarmCache(FilesOf(kFolder));
    for (auto _ : state) {
        CThumbnailList list;
        const auto start = std::chrono::steady_clock::now();
        const int capacity = list.LoadFolder(kFolder, kPageCells, 0);
        if (capacity < kPageCells) {
            state.SkipWithError("the folder did not load");
            return;
        }
        std::thread range([&] { list.LoadRange(0, capacity - 1); });
        while (!list.IsRangeLoaded(0, kPageCells - 1))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const auto end = std::chrono::steady_clock::now();
        list.RequestRangeCancel();
        range.join();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.SetLabel("listing 2,000 files and making the first 50 thumbnails");
}
BENCHMARK(BM_FirstPageComplete)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace
