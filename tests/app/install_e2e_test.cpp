// `cmake --install` into a prefix of the test's own (with a space and Japanese
// in its path, as a user's folders have): the program folder holds the program
// and its manual, the desktop entry passes validation and names the installed
// program, the icon is in the hicolor theme, and the installed program opens a
// picture given as a file:// URI, as a launcher passes it.
#include "tests/support/image_codec_fixtures.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/kestrel_process.h"
#include "tests/support/private_openbox.h"
#include "tests/support/private_xvfb.h"
#include "tests/support/screen_grab.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
};

ToolRun RunWithEnvironment(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    ToolRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAll()).trimmed();
    return run;
}

// The screen rectangles of the visible windows of a process.
QList<QRect> VisibleWindowsOf(const QString& display, qint64 pid)
{
    QList<QRect> rects;
    const QStringList ids = RunTool(display, QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
            QString::number(pid)})
                                .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        QRect r;
        const QString shell = RunTool(display, QStringLiteral("xdotool"),
            {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        for (const QString& line : shell.split(u'\n')) {
            const int value = line.section(u'=', 1).toInt();
            if (line.startsWith(u"X="))
                r.moveLeft(value);
            else if (line.startsWith(u"Y="))
                r.moveTop(value);
            else if (line.startsWith(u"WIDTH="))
                r.setWidth(value);
            else if (line.startsWith(u"HEIGHT="))
                r.setHeight(value);
        }
        rects.append(r);
    }
    return rects;
}

// The value of a key of the desktop entry's main group.
QString EntryValue(const QString& entryText, const QString& key)
{
    for (const QString& line : entryText.split(u'\n'))
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    return {};
}

TEST(Install, EntryValidatesAndTheInstalledProgramOpensAFileUri)
{
    for (const char* tool : {"cmake", "desktop-file-validate", "Xvfb", "openbox"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString prefix = dir.filePath(u"opt/ケストレル kestrel"_qs);
    const QString dataHome = dir.filePath(QStringLiteral("share"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.remove(QStringLiteral("DESTDIR"));

    const ToolRun install = RunWithEnvironment(QStringLiteral("cmake"),
        {QStringLiteral("--install"), QStringLiteral(KESTREL_BINARY_DIR), QStringLiteral("--prefix"), prefix},
        env);
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();

    // The program folder: the program and its manual.
    EXPECT_TRUE(QFileInfo(prefix + QStringLiteral("/kestrel")).isExecutable());
    EXPECT_GT(QFileInfo(prefix + QStringLiteral("/Kestrel.pdf")).size(), 1000);
    for (const char* size : {"16x16", "48x48", "256x256"})
        EXPECT_TRUE(QFileInfo::exists(
            dataHome + QStringLiteral("/icons/hicolor/%1/apps/kestrel.png").arg(QLatin1String(size))))
            << size;

    // The desktop entry: valid, and it starts the installed program with paths.
    const QString entry = dataHome + QStringLiteral("/applications/kestrel.desktop");
    const ToolRun validate = RunWithEnvironment(QStringLiteral("desktop-file-validate"), {entry}, env);
    EXPECT_EQ(validate.exitCode, 0);
    EXPECT_EQ(validate.output, QString());
    QFile entryFile(entry);
    ASSERT_TRUE(entryFile.open(QIODevice::ReadOnly));
    const QString entryText = QString::fromUtf8(entryFile.readAll());
    EXPECT_EQ(EntryValue(entryText, QStringLiteral("Exec")), u'"' + prefix + QStringLiteral("/kestrel\" %F"));
    EXPECT_EQ(EntryValue(entryText, QStringLiteral("Categories")), QStringLiteral("Graphics;"));
    EXPECT_TRUE(EntryValue(entryText, QStringLiteral("MimeType")).contains(QStringLiteral("image/jpeg;")));
    EXPECT_FALSE(EntryValue(entryText, QStringLiteral("Name[ja]")).isEmpty());

    // The installed program, given a file:// URI, shows the picture.
    PrivateXvfb server(1280, 1024);
    ASSERT_TRUE(server.running());
    PrivateOpenbox wm(server.display());
    ASSERT_TRUE(wm.running());
    ASSERT_TRUE(WriteBytes(prefix + QStringLiteral("/Kestrel.cfg"), "[-Directory-]\n"));  // no first-run box
    PngRecipe recipe;
    recipe.width = 150;
    recipe.height = 110;
    const QString picturePath = dir.filePath(u"写真 1.png"_qs);
    ASSERT_TRUE(WriteBytes(picturePath, MakePng(recipe)));
    const QImage picture = PngPicture(recipe);

    QProcess kestrel;
    kestrel.setProcessEnvironment(DisplayEnvironment(server.display()));
    EndWithThisProcess(kestrel);
    kestrel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kestrel.start(
        prefix + QStringLiteral("/kestrel"), {QUrl::fromLocalFile(picturePath).toString(QUrl::FullyEncoded)});
    ASSERT_TRUE(kestrel.waitForStarted(kDeadlineMs));
    const bool shown = WaitFor(
        [&] {
            const QImage shot = GrabScreen(server.display());
            return !shot.isNull() && FindPictureExactly(shot, picture).has_value();
        },
        kProgramDeadlineMs);
    EXPECT_TRUE(shown) << "the installed program did not show the picture of the URI";

    // Every window the program placed lies on the screen.
    const QRect screen(0, 0, 1280, 1024);
    const QList<QRect> windows = VisibleWindowsOf(server.display(), kestrel.processId());
    EXPECT_FALSE(windows.isEmpty());
    for (const QRect& r : windows)
        EXPECT_TRUE(screen.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    kestrel.kill();
    kestrel.waitForFinished(5000);
}

}  // namespace
