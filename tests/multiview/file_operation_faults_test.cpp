// The file operations under faults: a process killed (SIGKILL) in the middle
// of a clip's save, a batch shrink or an EXIF clear; a disk that fills up; a
// folder on a read-only file system. Whatever happens, a file that was there
// keeps its bytes or holds a complete new version, no half-written file
// stands under a final name, and nothing is left in the folder but what the
// sweep of a dead writer's temporaries removes.
#include "exif/exif_reader.h"
#include "imaging/load_bitmap_for_dlg.h"
#include "imaging/png_codec.h"
#include "imaging/png_transparency.h"
#include "multiview/multi_view_stage.h"
#include "multiview/rename_rules.h"
#include "multiview/shrink_run.h"
#include "platform/system/file_operations.h"
#include "platform/system/safe_file_writer.h"
#include "tests/exif/exif_settings_test.h"
#include "tests/support/exif_builder.h"
#include "tests/support/image_codec_fixtures.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/private_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kKillTries = 20;

using Contents = std::map<QString, QByteArray>;  // name -> bytes

Contents FolderContents(const QString& folder)
{
    Contents contents;
    const QDir dir(folder);
    for (const QString& name :
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        contents[name] = ReadBytes(dir.filePath(name));
    return contents;
}

QString NamesOf(const Contents& contents)
{
    QStringList names;
    for (const auto& entry : contents)
        names << entry.first;
    return names.join(u' ');
}

// A decodable JPEG with an EXIF block holding a maker name and an exposure time.
QByteArray PhotoWithExif(int w, int h)
{
    const QByteArray jpeg =
        MakeJpeg(w, h, 3, JCS_RGB, [](int x, int y, int c) { return (x * 7 + y * 3 + c * 50) & 255; });
    ExifBuilder exif;
    exif.Ascii(ExifBuilder::Ifd0, 271, "Maker Inc").Rationals(ExifBuilder::Exif, 33434, {{1, 250}});
    const QByteArray withExif = exif.Jpeg();
    const int app1 = exif.TiffPosition() - 10;
    const int length =
        2 + ((static_cast<uchar>(withExif[app1 + 2]) << 8) | static_cast<uchar>(withExif[app1 + 3]));
    return jpeg.left(2) + withExif.mid(app1, length) + jpeg.mid(2);
}

SIZE LoadedSize(const QString& path, const QString& extension)
{
    CLoadBitmap_for_Dlg holder;
    CPngTransparency transparency;
    holder.path.SetPath(path);
    if (!CDlgMultiViewStage::LoadImageFileByExtension(extension, &holder, &transparency))
        return SIZE{-1, -1};
    return SIZE{holder.infoHeader.biWidth, std::abs(holder.infoHeader.biHeight)};
}

// A clip of w x h pixels as the clip window hands it to the writers; noise
// when incompressible, so that its file is about w * h * 3 bytes.
struct Clip {
    Clip(int w, int h, quint32 seed, bool incompressible)
    {
        FillPatternHolder(&holder, w, h, 24);
        if (incompressible) {
            QRandomGenerator random(seed);
            const std::size_t bytes = static_cast<std::size_t>(holder.infoHeader.biSizeImage);
            for (std::size_t i = 0; i < bytes; ++i)
                holder.bits[i] = static_cast<BYTE>(random.generate());
        } else {
            holder.bits[0] = static_cast<BYTE>(seed);
        }
    }
    BYTE Save(const QString& path) const
    {
        BYTE code = 0;
        CPngTransparency transparency;
        SavePngFile(path, SourceOf(holder), 0, &transparency, &code);
        return code;
    }
    CLoadBitmap holder;
};

// Runs step over and over in a child process and kills it (SIGKILL) at a
// random moment within a few runs of step; check then looks at what is left.
// Each try starts from prepare.
void KillDuring(const std::function<void()>& prepare, const std::function<void(int)>& step,
    const std::function<void(int try_)>& check)
{
    prepare();
    const auto start = std::chrono::steady_clock::now();
    step(0);
    const auto once =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    for (int t = 0; t < kKillTries; ++t) {
        SCOPED_TRACE(testing::Message() << "try " << t);
        prepare();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 1;; ++i)
                step(i);
        }
        const auto delay = std::chrono::microseconds(
            QRandomGenerator::global()->bounded(static_cast<qint64>(once.count()) * 3 + 1));
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        check(t);
    }
}

class FileOperationFaultsTest : public ExifSettingsTest {
protected:
    QString In(const QString& name) const { return m_dir.path() + u'/' + name; }
    // What is left after the next start's sweep of dead writers' temporaries;
    // counts the temporaries it found.
    Contents AfterSweep()
    {
        const Contents before = FolderContents(m_dir.path());
        RemoveStaleTemporaryFiles(m_dir.path());
        const Contents after = FolderContents(m_dir.path());
        m_sweptTemporaries += static_cast<int>(before.size() - after.size());
        return after;
    }

    ImageSettingsScope m_settings;
    QTemporaryDir m_dir;
    int m_sweptTemporaries = 0;
};

TEST_F(FileOperationFaultsTest, AKilledClipSaveLeavesTheOldFileOrTheWholeNewOne)
{
    const Clip a(1200, 900, 1, false);
    const Clip b(1200, 900, 2, false);
    ASSERT_EQ(a.Save(In("a.png")), kPngSaved);
    ASSERT_EQ(b.Save(In("b.png")), kPngSaved);
    const QByteArray bytesA = ReadBytes(In("a.png"));
    const QByteArray bytesB = ReadBytes(In("b.png"));
    ASSERT_NE(bytesA, bytesB);
    const auto prepare = [&] {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        WriteBytes(In("clip.png"), bytesB);
    };
    KillDuring(
        prepare,
        [&](int i) {
            // Over an existing file, twice, then under a new name.
            a.Save(In("clip.png"));
            b.Save(In("clip.png"));
            a.Save(In(QStringLiteral("new-%1.png").arg(i)));
        },
        [&](int) {
            const Contents left = AfterSweep();
            for (const auto& [name, bytes] : left) {
                if (name == QLatin1String("clip.png"))
                    EXPECT_TRUE(bytes == bytesA || bytes == bytesB) << "clip.png is neither picture";
                else if (name.startsWith(QLatin1String("new-")) && name.endsWith(QLatin1String(".png")))
                    EXPECT_EQ(bytes, bytesA) << qPrintable(name) << " is not whole";
                else
                    ADD_FAILURE() << "left behind: " << qPrintable(name);
            }
        });
    RecordProperty("swept_temporaries", m_sweptTemporaries);
}

TEST_F(FileOperationFaultsTest, AKilledBatchShrinkKeepsItsInputsAndWritesWholeOutputs)
{
    const QByteArray photo = PhotoWithExif(480, 360);
    ShrinkJob job;
    job.shownFolder = m_dir.path();
    job.names = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    job.summaryCount = 3;
    job.choices.format = ImageFileType::Png;
    job.choices.keepName = 1;
    job.choices.overwrite = 1;
    Contents outputs;
    const auto prepare = [&] {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        for (const QString& name : job.names)
            WriteBytes(In(name), photo);
    };
    prepare();
    ShrinkRunShared shared;
    RunBatchShrink(job, shared, {});
    ASSERT_EQ(shared.failures.load(), 0);
    for (const QString& name : {QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")})
        outputs[name] = ReadBytes(In(name));
    KillDuring(
        prepare,
        [&](int) {
            ShrinkRunShared run;
            RunBatchShrink(job, run, {});
        },
        [&](int) {
            for (const auto& [name, bytes] : AfterSweep()) {
                if (name.endsWith(QLatin1String(".jpg")))
                    EXPECT_EQ(bytes, photo) << qPrintable(name) << " changed";
                else if (outputs.contains(name))
                    EXPECT_EQ(bytes, outputs[name]) << qPrintable(name) << " is not whole";
                else
                    ADD_FAILURE() << "left behind: " << qPrintable(name);
            }
        });
    RecordProperty("swept_temporaries", m_sweptTemporaries);
}

TEST_F(FileOperationFaultsTest, AKilledExifClearLeavesAWholePictureWithEachValueOldOrNew)
{
    // The clear alternates the value rationals get (1/1, 0/1), so each run writes.
    ExifClearSettings.mask = ExifTagMask{};
    SetExifClearTag(271, 1, ExifClearSettings.mask);
    SetExifClearTag(33434, 1, ExifClearSettings.mask);
    const QString path = In("photo.jpg");
    const auto clearWith = [&](DWORD value) {
        ExifClearSettings.clearValue = value;
        CExifReader clearer;
        return clearer.ClearSelectedTags(path);
    };
    ASSERT_TRUE(WriteBytes(path, PhotoWithExif(800, 600)));
    ASSERT_EQ(clearWith(0), 2);
    const QByteArray zero = ReadBytes(path);
    ASSERT_EQ(clearWith(1), 2);
    const QByteArray one = ReadBytes(path);
    ASSERT_NE(zero, one);
    int mixed = 0;
    KillDuring([&] { WriteBytes(path, zero); }, [&](int i) { clearWith(i % 2 == 0 ? 1 : 0); },
        [&](int) {
            const Contents left = AfterSweep();
            EXPECT_EQ(NamesOf(left), QStringLiteral("photo.jpg"));
            const QByteArray bytes =
                left.count(QStringLiteral("photo.jpg")) ? left.at(QStringLiteral("photo.jpg")) : QByteArray();
            ASSERT_EQ(bytes.size(), zero.size());
            for (qsizetype i = 0; i < bytes.size(); ++i)
                ASSERT_TRUE(bytes[i] == zero[i] || bytes[i] == one[i]) << "byte " << i;
            mixed += bytes != zero && bytes != one ? 1 : 0;
            EXPECT_EQ(LoadedSize(path, QStringLiteral("jpg")).cx, 800);
        });
    RecordProperty("mixed_states", mixed);
}

// The full disk and the read-only folder, each in a file system of the
// test's own; the child reports what it found as lines of text.
class FileOperationFaultsOnTmpfsTest : public ExifSettingsTest {
protected:
    void Run(const char* options, const std::function<QStringList(const QString& folder)>& body)
    {
        const std::optional<QByteArray> report = RunWithPrivateTmpfs(
            options, [&](const QString& folder) { return body(folder).join(u'\n').toUtf8(); });
        if (!report)
            GTEST_SKIP() << "no user and mount namespaces here: a small file system cannot be made";
        EXPECT_EQ(QString::fromUtf8(*report), QString());
    }

    // Fills the file system but for about room bytes.
    static void FillBut(const QString& folder, qint64 room)
    {
        QFile filler(folder + QStringLiteral("/filler"));
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
        filler.close();
        filler.resize(std::max<qint64>(0, filler.size() - room));
    }

    ImageSettingsScope m_settings;
};

#define REPORT_UNLESS(condition, text)                                                                       \
    if (!(condition))                                                                                        \
    problems << (text)

TEST_F(FileOperationFaultsOnTmpfsTest, AFullDiskFailsClearlyAndKeepsWhatWasThere)
{
    Run("size=6m", [](const QString& folder) {
        QStringList problems;
        const Clip clip(1000, 800, 7, true);  // about 2.4 MB of noise
        const QString photo = folder + QStringLiteral("/photo.jpg");
        WriteBytes(photo, PhotoWithExif(320, 240));
        WriteBytes(folder + QStringLiteral("/clip.png"), "the clip saved before");
        FillBut(folder, 200 * 1024);
        const Contents before = FolderContents(folder);

        // The clip's save over a file, and under a new name.
        REPORT_UNLESS(
            clip.Save(folder + QStringLiteral("/clip.png")) == kPngNoDiskSpace, "save over: not full");
        REPORT_UNLESS(
            clip.Save(folder + QStringLiteral("/new.png")) == kPngNoDiskSpace, "new save: not full");
        REPORT_UNLESS(FolderContents(folder) == before, "save: left " + NamesOf(FolderContents(folder)));

        // The batch shrink: the run ends short of space or counts its failures.
        ShrinkJob job;
        job.shownFolder = folder;
        job.names = {QStringLiteral("photo.jpg")};
        job.summaryCount = 1;
        job.choices.format = ImageFileType::Bmp;
        job.choices.ratio = 100;
        job.choices.keepName = 1;
        ShrinkRunShared shared;
        RunBatchShrink(job, shared, {});
        REPORT_UNLESS(shared.state.load() == kStretchDiskLow || shared.failures.load() == 1,
            QStringLiteral("shrink: state %1 failures %2")
                .arg(shared.state.load())
                .arg(shared.failures.load()));
        REPORT_UNLESS(FolderContents(folder) == before, "shrink: left " + NamesOf(FolderContents(folder)));

        // The EXIF clear writes inside the file and needs no room.
        SetExifClearTag(271, 1, ExifClearSettings.mask);
        CExifReader clearer;
        REPORT_UNLESS(clearer.ClearSelectedTags(photo) == 2, "exif clear failed");
        REPORT_UNLESS(ReadBytes(photo).size() == before.at(QStringLiteral("photo.jpg")).size(), "exif: size");
        REPORT_UNLESS(LoadedSize(photo, QStringLiteral("jpg")).cx == 320, "exif: picture broken");
        return problems;
    });
}

TEST_F(FileOperationFaultsOnTmpfsTest, NothingChangesInAReadOnlyFolderAndEachFailureIsTold)
{
    Run("size=4m", [](const QString& folder) {
        QStringList problems;
        for (const char* name : {"a.jpg", "b.jpg"})
            WriteBytes(folder + u'/' + QLatin1String(name), PhotoWithExif(64, 48));
        const QByteArray native = QFile::encodeName(folder);
        if (!RemountReadOnly(native))
            return QStringList{"no read-only remount"};
        const Contents before = FolderContents(folder);
        const QString prefix = folder + u'/';

        const DWORD renamed = RenameInFolder(prefix, QStringLiteral("a.jpg"), QStringLiteral("c.jpg"));
        REPORT_UNLESS(RenameErrorText(renamed).text ==
                QStringLiteral("アクセスが拒否されました。書き込み可能メディアか確認してください。"),
            QStringLiteral("rename: code %1").arg(renamed));

        REPORT_UNLESS(!DeleteFileW(prefix + QStringLiteral("b.jpg")), "delete succeeded");

        ShrinkJob job;
        job.shownFolder = folder;
        job.names = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")};
        job.summaryCount = 2;
        job.choices.format = ImageFileType::Png;
        job.choices.keepName = 1;
        ShrinkRunShared shared;
        RunBatchShrink(job, shared, {});
        REPORT_UNLESS(
            shared.failures.load() == 2, QStringLiteral("shrink: %1 failures").arg(shared.failures.load()));
        // Into a new folder of the read-only one: the folder cannot be made.
        job.choices.sameFolder = 0;
        job.choices.outputFolder = prefix + QStringLiteral("out/");
        QStringList told;
        ShrinkRunHooks hooks;
        hooks.message = [&](const QString& text) { told << text; };
        RunBatchShrink(job, shared, hooks);
        REPORT_UNLESS(told == QStringList{kShrinkFolderFailed}, "shrink elsewhere: told " + told.join(u'|'));

        SetExifClearTag(271, 1, ExifClearSettings.mask);
        CExifReader clearer;
        REPORT_UNLESS(
            clearer.ClearSelectedTags(prefix + QStringLiteral("a.jpg")) == 1, "exif clear did not fail");

        REPORT_UNLESS(FolderContents(folder) == before, "changed: " + NamesOf(FolderContents(folder)));
        return problems;
    });
}

}  // namespace
