// File names that are not UTF-8 beside files whose names look alike (U+FFFD
// or '?' where the bad bytes are): every file operation of the multi view
// lists, reads and changes the file it was given, by its own bytes, and no
// other. Each step is checked against the folder's list of names and MD5
// sums, read straight from the system.
#include "core/folder_listing.h"
#include "exif/exif_reader.h"
#include "imaging/load_bitmap_for_dlg.h"
#include "imaging/png_transparency.h"
#include "multiview/multi_view_stage.h"
#include "multiview/rename_rules.h"
#include "multiview/shrink_run.h"
#include "multiview/thumbnail_list.h"
#include "platform/system/file_operations.h"
#include "platform/system/native_path.h"
#include "tests/exif/exif_settings_test.h"
#include "tests/support/exif_builder.h"
#include "tests/support/image_codec_fixtures.h"
#include "tests/support/image_fixtures.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

using Md5List = std::map<QByteArray, QByteArray>;  // name bytes -> MD5 in hex

const QByteArray kBad = "bad\xff\xfe.jpg";
const QByteArray kHigh = "\x80\x80.jpg";
// What a lossy decoding makes of those two names.
const QByteArray kBadLookAlike = "bad\xef\xbf\xbd\xef\xbf\xbd.jpg";
const QByteArray kHighLookAlike = "\xef\xbf\xbd\xef\xbf\xbd.jpg";
const QByteArray kBadQuestion = "bad??.jpg";

// A decodable JPEG of w x h pixels carrying an EXIF block with a maker name.
QByteArray PhotoWithExif(int w, int h)
{
    const QByteArray jpeg =
        MakeJpeg(w, h, 3, JCS_RGB, [](int x, int y, int c) { return (x * 7 + y * 3 + c * 50) & 255; });
    ExifBuilder exif;
    exif.Ascii(ExifBuilder::Ifd0, 271, "Maker Inc").Ascii(ExifBuilder::Ifd0, 306, "2024:01:02 03:04:05");
    const QByteArray withExif = exif.Jpeg();
    const int app1 = exif.TiffPosition() - 10;
    const int length =
        2 + ((static_cast<uchar>(withExif[app1 + 2]) << 8) | static_cast<uchar>(withExif[app1 + 3]));
    return jpeg.left(2) + withExif.mid(app1, length) + jpeg.mid(2);
}

class UndecodableNamesTest : public ExifSettingsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.path();
        // Each file has its own picture size, so a read of the wrong file shows.
        Write(kBad, PhotoWithExif(40, 30));
        Write(kHigh, PhotoWithExif(36, 20));
        Write(kBadLookAlike, PhotoWithExif(40, 30));  // the same bytes as kBad
        Write(kHighLookAlike, PhotoWithExif(24, 16));
        Write(kBadQuestion, PhotoWithExif(20, 12));
    }

    // Qt's own removal cannot name these files: they go by their bytes.
    void TearDown() override
    {
        for (const QTemporaryDir* dir : {&m_dir, &m_other}) {
            const QByteArray folder = NativePath(dir->path());
            for (const auto& entry : List(folder))
                ::unlink((folder + '/' + entry.first).constData());
        }
    }

    QByteArray Native(const QByteArray& name) const { return NativePath(m_folder) + '/' + name; }
    QString Path(const QByteArray& name) const { return PathFromNative(Native(name)); }

    void Write(const QByteArray& name, const QByteArray& bytes) const
    {
        const int fd = ::open(Native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
        ::close(fd);
    }

    static QByteArray Md5(const QByteArray& path)
    {
        QByteArray bytes;
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        char buffer[65536];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        if (fd >= 0)
            ::close(fd);
        return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    }

    // Every entry of the folder by the system's own listing.
    static Md5List List(const QByteArray& folder)
    {
        Md5List list;
        std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.constData()), ::closedir);
        while (const dirent* d = dir ? ::readdir(dir.get()) : nullptr) {
            const QByteArray name(d->d_name);
            if (name != "." && name != "..")
                list[name] = Md5(folder + '/' + name);
        }
        return list;
    }
    Md5List List() const { return List(NativePath(m_folder)); }

    static SIZE OpenedSize(const QString& path)
    {
        CLoadBitmap_for_Dlg holder;
        CPngTransparency transparency;
        holder.path.SetPath(path);
        const QString extension = path.mid(path.lastIndexOf(u'.') + 1);
        if (!CDlgMultiViewStage::LoadImageFileByExtension(extension, &holder, &transparency))
            return SIZE{-1, -1};
        return SIZE{holder.infoHeader.biWidth, std::abs(holder.infoHeader.biHeight)};
    }

    ImageSettingsScope m_settings;
    QTemporaryDir m_dir;
    QTemporaryDir m_other;
    QString m_folder;
};

TEST_F(UndecodableNamesTest, ListShowAndOpenReadEachFileByItsOwnBytes)
{
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(ListFolder(m_folder, &entries));
    Md5List listed;
    for (const FolderEntry& e : entries)
        listed[NativePath(e.name)] = Md5(Native(NativePath(e.name)));
    EXPECT_EQ(listed, List());

    const struct {
        QByteArray name;
        SIZE size;
    } cases[] = {{kBad, {40, 30}}, {kHigh, {36, 20}}, {kHighLookAlike, {24, 16}}, {kBadQuestion, {20, 12}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toHex().constData());
        const ThumbnailSource thumbnail = DecodeThumbnailSource(Path(c.name), 64);
        EXPECT_EQ(thumbnail.result, kThumbMade);
        EXPECT_EQ(thumbnail.imageWidth, static_cast<DWORD>(c.size.cx));
        EXPECT_EQ(thumbnail.imageHeight, static_cast<DWORD>(c.size.cy));
        const SIZE opened = OpenedSize(Path(c.name));
        EXPECT_EQ(opened.cx, c.size.cx);
        EXPECT_EQ(opened.cy, c.size.cy);
    }
}

TEST_F(UndecodableNamesTest, CopyRenameAndDeleteChangeOnlyTheFileTheyWereGiven)
{
    Md5List expected = List();
    const QString otherFolder = m_other.path();
    ASSERT_TRUE(CopyFileW(Path(kBad), otherFolder + u'/' + PathFromNative(kBad), TRUE));
    EXPECT_EQ(List(NativePath(otherFolder)), (Md5List{{kBad, expected[kBad]}}));

    // The batch rename adds "-x" before the extension of both bad names.
    RenameRule rule;
    rule.operation = kBatchAddText;
    rule.text = QStringLiteral("-x");
    rule.position = 2;
    const RenameItem items[] = {{PathFromNative(kBad), 0, 0}, {PathFromNative(kHigh), 1, 1}};
    const int failures = RunRenameBatch(m_folder + u'/', items, 0, rule,
        [](int, const RenameOutcome& o) { EXPECT_EQ(o.error, static_cast<DWORD>(ERROR_SUCCESS)); });
    EXPECT_EQ(failures, 0);
    expected["bad\xff\xfe-x.jpg"] = expected.extract(kBad).mapped();
    expected["\x80\x80-x.jpg"] = expected.extract(kHigh).mapped();
    EXPECT_EQ(List(), expected);

    ASSERT_TRUE(DeleteFileW(Path("\x80\x80-x.jpg")));
    expected.erase("\x80\x80-x.jpg");
    EXPECT_EQ(List(), expected);
    // A look-alike of a name that is gone names no file.
    EXPECT_FALSE(DeleteFileW(Path("\x80\x80-x.jpg")));
    EXPECT_EQ(List(), expected);
}

TEST_F(UndecodableNamesTest, ShrinkAndExifClearWorkOnTheFileTheyWereGiven)
{
    Md5List expected = List();
    ShrinkJob job;
    job.shownFolder = m_folder;
    job.names = {PathFromNative(kBad), PathFromNative(kHigh)};
    job.summaryCount = 2;
    job.choices.format = ImageFileType::Png;
    job.choices.keepName = 1;
    ShrinkRunShared shared;
    RunBatchShrink(job, shared, {});
    EXPECT_EQ(shared.failures.load(), 0);
    const Md5List after = List();
    ASSERT_TRUE(after.contains("bad\xff\xfe.png"));
    ASSERT_TRUE(after.contains("\x80\x80.png"));
    EXPECT_EQ(OpenedSize(Path("bad\xff\xfe.png")).cx, 20);  // half of 40 x 30
    EXPECT_EQ(OpenedSize(Path("\x80\x80.png")).cx, 18);     // half of 36 x 20
    expected["bad\xff\xfe.png"] = after.at("bad\xff\xfe.png");
    expected["\x80\x80.png"] = after.at("\x80\x80.png");
    EXPECT_EQ(after, expected);

    ExifClearSettings.mask = ExifTagMask{};
    SetExifClearTag(271, 1, ExifClearSettings.mask);
    CExifReader clearer;
    EXPECT_EQ(clearer.ClearSelectedTags(Path(kBad)), 2);
    const Md5List cleared = List();
    EXPECT_NE(cleared.at(kBad), expected.at(kBad));
    expected[kBad] = cleared.at(kBad);
    EXPECT_EQ(cleared, expected);  // the look-alike with the same bytes kept its maker
    CExifReader reader;
    ASSERT_EQ(reader.ReadFile(Path(kBad)), 1);
    EXPECT_EQ(reader.FindEntry(271, false)->text, QStringLiteral("---------"));
}

}  // namespace
