// A folder of things a careful tester puts under picture names: a named pipe
// without a writer, links to endless devices, a PNG whose text chunk claims
// nearly 2 GB, a TIFF that claims a picture of a gigabyte, a file beyond the
// thumbnail's read bound, and one good picture among them.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <zlib.h>

namespace hostile {

inline QByteArray PngChunk(const char* type, const QByteArray& data, quint32 length)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(length, chunk.data());
    const QByteArray body = QByteArray(type, 4) + data;
    chunk += body;
    QByteArray crc(4, '\0');
    qToBigEndian(static_cast<quint32>(::crc32(
                     0, reinterpret_cast<const Bytef*>(body.constData()), static_cast<uInt>(body.size()))),
        crc.data());
    return chunk + crc;
}

// 53 bytes: a 1 x 1 PNG whose next chunk (tEXt, zTXt or iCCP) claims 0x7ffffff0 bytes.
inline QByteArray ChunkBombPng(const char* type = "tEXt")
{
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(1, ihdr.data());
    qToBigEndian<quint32>(1, ihdr.data() + 4);
    ihdr[8] = 8;
    ihdr[9] = 2;
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    file += PngChunk("IHDR", ihdr, 13);
    QByteArray bomb(4, '\0');
    qToBigEndian<quint32>(0x7ffffff0u, bomb.data());
    return file + bomb + QByteArray(type, 4) + QByteArray("Comment\0abcd", 12);
}

// 288 bytes: an uncompressed RGB TIFF that claims 9,750 x 25,870 pixels.
inline QByteArray OversizedTiff()
{
    struct Entry {
        quint16 tag, type;
        quint32 value;
    };
    const quint32 w = 9750, h = 25870;
    const Entry entries[] = {{256, 4, w}, {257, 4, h}, {258, 3, 8}, {259, 3, 1}, {262, 3, 2}, {273, 4, 8},
        {277, 3, 3}, {278, 4, h}, {279, 4, w * h * 3}, {284, 3, 1}};
    QByteArray file("II*\0", 4);
    QByteArray word(4, '\0');
    qToLittleEndian<quint32>(8, word.data());
    file += word;
    QByteArray ifd(2, '\0');
    qToLittleEndian<quint16>(std::size(entries), ifd.data());
    for (const Entry& e : entries) {
        QByteArray raw(12, '\0');
        qToLittleEndian<quint16>(e.tag, raw.data());
        qToLittleEndian<quint16>(e.type, raw.data() + 2);
        qToLittleEndian<quint32>(1, raw.data() + 4);
        if (e.type == 3)
            qToLittleEndian<quint16>(static_cast<quint16>(e.value), raw.data() + 8);
        else
            qToLittleEndian<quint32>(e.value, raw.data() + 8);
        ifd += raw;
    }
    file += ifd + QByteArray(4, '\0');
    return file + QByteArray(288 - file.size(), '\x80');
}

// Fills folder; returns the names of the entries that must get a placeholder
// (every one but "z_good.png", whose bytes the caller gives).
inline QStringList MakeHostileFolder(const QString& folder, const QByteArray& goodPng)
{
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder + "/" + name);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const auto native = [&](const QString& name) { return QFile::encodeName(folder + "/" + name); };
    bool ok = ::mkfifo(native("a_fifo.jpg").constData(), 0644) == 0;
    ok = QFile::link("/dev/zero", folder + "/b_zero.png") && ok;
    ok = QFile::link("/dev/urandom", folder + "/c_urandom.jpg") && ok;
    ok = write("d_text_bomb.png", ChunkBombPng("tEXt")) && ok;
    ok = write("e_ztxt_bomb.png", ChunkBombPng("zTXt")) && ok;
    ok = write("f_huge.tif", OversizedTiff()) && ok;
    // Beyond the thumbnail's read bound, without taking the disk's room.
    ok = write("g_sparse.png", goodPng) && ok;
    ok = ::truncate(native("g_sparse.png").constData(), 300ll << 20) == 0 && ok;
    ok = write("z_good.png", goodPng) && ok;
    if (!ok)
        return {};
    return {"a_fifo.jpg", "b_zero.png", "c_urandom.jpg", "d_text_bomb.png", "e_ztxt_bomb.png", "f_huge.tif",
        "g_sparse.png"};
}

// Opens the pipe's other end, so that a reader stuck on it goes on.
inline void ReleaseFifo(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder + "/a_fifo.jpg").constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

}  // namespace hostile
