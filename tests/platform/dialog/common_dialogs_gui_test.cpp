// The file dialog service adds the default suffix to a name typed without
// one, in the real dialog and behind the test hook alike; the suffix follows
// the file type the user picks.
#include "platform/dialog/common_dialogs.h"
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(CommonDialogs, DefaultSuffixRule)
{
    const struct {
        const char* path;
        const char* suffix;
        const char* result;
    } cases[] = {
        {"/tmp/shot", "bmp", "/tmp/shot.bmp"},
        {"/tmp/shot", ".bmp", "/tmp/shot.bmp"},
        {"/tmp/shot.png", "bmp", "/tmp/shot.png"},
        {"/tmp/shot.", "bmp", "/tmp/shot."},
        {"/tmp/a.b/shot", "bmp", "/tmp/a.b/shot.bmp"},
        {"/tmp/shot", "", "/tmp/shot"},
        {"/tmp/", "bmp", "/tmp/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDefaultSuffix(c.path, c.suffix), c.result) << c.path << " + " << c.suffix;
}

FileDialogRequest SaveRequest(const QString& folder)
{
    FileDialogRequest request;
    request.kind = FileDialogKind::SaveFile;
    request.initialFolder = folder;
    request.nameFilters = {"BMP (*.bmp)"};
    request.defaultSuffix = "bmp";
    return request;
}

TEST(CommonDialogs, TheSuffixFollowsTheChosenFilter)
{
    FileDialogRequest request;
    request.nameFilters = {"BMP (*.bmp)", "PNG ﾌｧｲﾙ(png) (*.png)", "JPG (*.jpg *.jpeg)", "ALL (*.*)",
        "Any (*.jp?)", "No patterns"};
    request.defaultSuffix = "bmp";
    const struct {
        int filter;
        const char* suffix;
    } cases[] = {
        {0, "bmp"}, {1, "png"}, {2, "jpg"}, {3, "bmp"}, {4, "bmp"}, {5, "bmp"}, {6, "bmp"}, {-1, "bmp"}};
    for (const auto& c : cases)
        EXPECT_EQ(DefaultSuffixForFilter(request, c.filter), c.suffix) << c.filter;
    // Without a default suffix of its own a request adds none.
    request.defaultSuffix.clear();
    EXPECT_EQ(DefaultSuffixForFilter(request, 1), "");
}

TEST(CommonDialogs, HookedAnswerGetsTheDefaultSuffix)
{
    ScriptedFileDialogs dialogs({ChosenPath("/tmp/shot"), ChosenPath("/tmp/folder")});
    EXPECT_EQ(RunFileDialog(SaveRequest("/tmp")).path, "/tmp/shot.bmp");
    FileDialogRequest folder = SaveRequest("/tmp");
    folder.kind = FileDialogKind::Folder;
    EXPECT_EQ(RunFileDialog(folder).path, "/tmp/folder") << "a folder keeps its name";

    // A bare name under the second filter gets that filter's extension.
    FileDialogRequest twoTypes = SaveRequest("/tmp");
    twoTypes.nameFilters.append("PNG (*.png)");
    FileDialogAnswer png = ChosenPath("/tmp/shot");
    png.selectedFilter = 1;
    ScriptedFileDialogs pick({png});
    EXPECT_EQ(RunFileDialog(twoTypes).path, "/tmp/shot.png");
}

TEST(CommonDialogs, RealSaveDialogAddsTheDefaultSuffix)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    bool typed = false;
    QSize shown;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (!name || typed)
            return;
        typed = true;
        shown = dialog->size();
        name->setText("shot");
        QMetaObject::invokeMethod(dialog, "accept");  // as the Save button does
    });
    typist.start(10);
    const FileDialogAnswer answer = RunFileDialog(SaveRequest(dir.path()));
    EXPECT_TRUE(typed);
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.path, dir.filePath("shot.bmp"));
    // Wide enough for the columns of the details view, on the 800 x 600 test screen.
    EXPECT_GE(shown.width(), 700);
    EXPECT_GE(shown.height(), 500);
}

TEST(CommonDialogs, RealSaveDialogGivesABareNameThePickedType)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileDialogRequest request = SaveRequest(dir.path());
    request.nameFilters.append("PNG (*.png)");
    bool typed = false;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        auto* types = dialog ? dialog->findChild<QComboBox*>("fileTypeCombo") : nullptr;
        if (!name || !types || typed)
            return;
        typed = true;
        types->setCurrentIndex(1);  // as the user picks it: the dialog's own signal
        Q_EMIT types->activated(1);
        name->setText("shot");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    typist.start(10);
    const FileDialogAnswer answer = RunFileDialog(request);
    EXPECT_TRUE(typed);
    EXPECT_EQ(answer.selectedFilter, 1);
    EXPECT_EQ(answer.path, dir.filePath("shot.png"));
}

}  // namespace
