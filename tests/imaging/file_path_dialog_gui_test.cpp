// The path holder's file dialog as the toolkit shows it.
#include "imaging/file_path_info.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

TEST(FilePathDialog, RealDialogOpensAFileAndSavesATypedName)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.jpg"));
    QFile(file).open(QIODevice::WriteOnly);
    const QString sixFilters = QStringLiteral("ALL|*.bmp;*.jpg;*.jpeg;*.tif;*.tiff;*.gif;*.png|BMP|*.bmp|"
                                              "JPG|*.jpg;*.jpeg|TIF|*.tif;*.tiff|GIF|*.gif|PNG|*.png||");
    QStringList shownFilters;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        shownFilters = dialog->nameFilters();
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept();  // as the OK button does
    });
    CFilePathInfo info;
    EXPECT_EQ(info.ShowFileDialog(TRUE, QString(), sixFilters, dir.path(), QString()), 1);
    EXPECT_EQ(info.Path(), file);
    EXPECT_EQ(info.Name(), QStringLiteral("a.jpg"));
    EXPECT_EQ(shownFilters.size(), 6);

    // Saving: the typed name comes back as entered, no extension added.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(QStringLiteral("新しい名前"));
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    EXPECT_EQ(info.ShowFileDialog(FALSE, QString(), sixFilters, dir.path(), QString()), 1);
    EXPECT_EQ(info.Path(), dir.filePath(QStringLiteral("新しい名前")));
}
