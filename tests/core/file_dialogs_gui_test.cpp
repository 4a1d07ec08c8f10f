#include "core/file_dialogs.h"
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A path of exactly n characters below the folder.
QString PathOfLength(const QString& folder, int n)
{
    const QString head = folder + u'/';
    return head + QString(n - head.size(), u'p');
}

}  // namespace

TEST(FileDialogs, BrowseForFolderResults)
{
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("保存先"));
    ScriptedFileDialogs dialogs({CancelledDialog(), ChosenPath(chosen),
        ChosenPath(PathOfLength(dir.path(), 259)), ChosenPath(PathOfLength(dir.path(), 260))});
    struct Case {
        int result;
        QString path;
    };
    const Case cases[] = {{0, {}}, {1, chosen}, {1, PathOfLength(dir.path(), 259)}, {2, {}}};
    for (const Case& c : cases) {
        QString path = dir.path();
        EXPECT_EQ(BrowseForFolder(nullptr, path, QStringLiteral("保存フォルダの選択")), c.result);
        EXPECT_EQ(path, c.path);
    }
    const FileDialogRequest first = dialogs.Requests().value(0);
    EXPECT_EQ(first.kind, FileDialogKind::Folder);
    EXPECT_EQ(first.initialFolder, dir.path());  // opens on the folder given
    EXPECT_EQ(first.title, QStringLiteral("保存フォルダの選択"));
}

TEST(FileDialogs, RealDialogOpensAFolder)
{
    QTemporaryDir dir;
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    QString folder = dir.path();
    EXPECT_EQ(BrowseForFolder(nullptr, folder, QStringLiteral("フォルダの選択")), 0);
    EXPECT_TRUE(folder.isEmpty());

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            static_cast<QDialog*>(dialog)->accept();  // as the OK button does  // the folder it opened on
    });
    folder = dir.path();
    EXPECT_EQ(BrowseForFolder(nullptr, folder, QStringLiteral("フォルダの選択")), 1);
    EXPECT_EQ(folder, dir.path());
}
