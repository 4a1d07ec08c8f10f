// Local files dropped on a window that accepts them arrive as WM_DROPFILES,
// with their paths and the drop point.
#include "platform/window/drop_files.h"
#include "platform/window/window.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class DropTarget : public CWnd {
public:
    QStringList files;
    POINT at;
    void OnDropFiles(HDROP__* drop) override
    {
        const UINT n = DragQueryFileW(drop, 0xFFFFFFFFu, nullptr);
        for (UINT i = 0; i < n; ++i) {
            QString path;
            DragQueryFileW(drop, i, &path);
            files << path;
        }
        DragQueryPoint(drop, &at);
        DragFinish(drop);
    }
};

TEST(DropFiles, DroppedLocalFilesArriveAsDropFiles)
{
    DropTarget w;
    ASSERT_TRUE(w.CreateEx(0, QStringLiteral("drop"), WS_POPUP | WS_VISIBLE, RECT{0, 0, 80, 60}, nullptr, 0));
    w.DragAcceptFiles();
    EXPECT_TRUE(w.GetWidget()->acceptDrops());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/画像 1.png")),
        QUrl(QStringLiteral("https://example.org/x")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.jpg"))});
    QDragEnterEvent enter(QPoint(12, 7), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.GetWidget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(12, 7), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.GetWidget(), &drop);
    EXPECT_EQ(w.files, QStringList({QStringLiteral("/tmp/画像 1.png"), QStringLiteral("/tmp/b.jpg")}));
    EXPECT_EQ(w.at, (POINT{12, 7}));
}

// A drop is read as the command line reads file URLs: another host's files and
// relative paths are left out, "localhost" is this machine. Ten thousand
// entries arrive whole and in order, and the moves between entry and drop
// keep the entry's answer.
TEST(DropFiles, LargeDropKeepsOnlyThisMachinesFiles)
{
    DropTarget w;
    ASSERT_TRUE(w.CreateEx(0, QStringLiteral("drop"), WS_POPUP | WS_VISIBLE, RECT{0, 0, 80, 60}, nullptr, 0));
    w.DragAcceptFiles();
    QList<QUrl> urls;
    QStringList expected;
    for (int i = 0; i < 10000; ++i) {
        const QString name = QStringLiteral("写真 %1.png").arg(i);
        switch (i % 5) {
        case 0:
            urls << QUrl::fromLocalFile(QStringLiteral("/tmp/drop/") + name);
            expected << QStringLiteral("/tmp/drop/") + name;
            break;
        case 1:
            urls << QUrl(QStringLiteral("file://localhost/tmp/drop/") + name);
            expected << QStringLiteral("/tmp/drop/") + name;
            break;
        case 2:
            urls << QUrl(QStringLiteral("file://otherhost/etc/") + name);
            break;
        case 3:
            urls << QUrl(QStringLiteral("file:relative/") + name);
            break;
        default:
            urls << QUrl(QStringLiteral("https://example.org/") + name);
        }
    }
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(
        QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.GetWidget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    for (int x = 6; x < 40; ++x) {
        QDragMoveEvent move(
            QPoint(x, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.GetWidget(), &move);
        ASSERT_TRUE(move.isAccepted());
        ASSERT_EQ(move.dropAction(), Qt::CopyAction);
    }
    QDropEvent drop(QPointF(40, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.GetWidget(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(w.files, expected);
}

// A drag of nothing but other hosts' files is refused at its entry and on
// every move, and its drop delivers nothing.
TEST(DropFiles, DragOfOtherHostsFilesIsRefused)
{
    DropTarget w;
    ASSERT_TRUE(w.CreateEx(0, QStringLiteral("drop"), WS_POPUP | WS_VISIBLE, RECT{0, 0, 80, 60}, nullptr, 0));
    w.DragAcceptFiles();
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("file://otherhost/etc/passwd")), QUrl(QStringLiteral("file:x.png"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.GetWidget(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragMoveEvent move(QPoint(6, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.GetWidget(), &move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(QPointF(6, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.GetWidget(), &drop);
    EXPECT_TRUE(w.files.isEmpty());
}

}  // namespace
