// The manual: the build typesets Kestrel.pdf beside the executable, a PDF of
// several pages in the Japanese fonts; "マニュアルの表示" hands that file to the
// desktop's opener, xdg-open (here a stand-in on PATH that notes what it got).
#include "res/frame_command_ids.h"
#include "tests/support/frame_app_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kBuiltManual = QStringLiteral(KESTREL_BINARY_DIR "/Kestrel.pdf");

QString ToolOutput(const QString& tool, const QStringList& args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(Manual, TheBuildMakesAJapanesePdfOfSeveralPages)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    ASSERT_TRUE(QFileInfo::exists(kBuiltManual));
    QFile file(kBuiltManual);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));

    int pages = 0;
    for (const QString& line : ToolOutput(QStringLiteral("pdfinfo"), {kBuiltManual}).split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            pages = line.section(u':', 1).trimmed().toInt();
    EXPECT_GT(pages, 1);
    // The text is there as text, in the IPA faces, with the last chapter's subject.
    EXPECT_TRUE(ToolOutput(QStringLiteral("pdffonts"), {kBuiltManual}).contains(QStringLiteral("IPA")));
    const QString text = ToolOutput(QStringLiteral("pdftotext"), {kBuiltManual, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("設定ファイルが作成できない場合")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kestrel.cfg")));
}

// The program folder holds the program and its manual, as the build
// folder and an installed program folder do.
class ManualCommand : public FrameAppTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bin.isValid());
        m_path = qgetenv("PATH");
        qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + m_path);
        FrameAppTest::SetUp();
    }
    void TearDown() override
    {
        FrameAppTest::TearDown();
        qputenv("PATH", m_path);
    }

    QTemporaryDir m_bin;  // where the stand-in for xdg-open lies
    QByteArray m_path;
};

TEST_F(ManualCommand, TheHelpCommandHandsTheManualToXdgOpen)
{
    ASSERT_TRUE(QFileInfo::exists(kBuiltManual));
    const QString manual = m_dir.filePath(QStringLiteral("Kestrel.pdf"));
    ASSERT_TRUE(QFile::copy(kBuiltManual, manual));
    const QString noted = m_bin.filePath(QStringLiteral("opened.txt"));
    const QString opener = m_bin.filePath(QStringLiteral("xdg-open"));
    ASSERT_TRUE(WriteBytes(opener,
        QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.part' && mv '%1.part' '%1'\n")
            .arg(noted)
            .toUtf8()));
    QFile::setPermissions(opener, QFile::permissions(opener) | QFileDevice::ExeOwner);

    m_frame->SendMessage(WM_COMMAND, ID_HELP_MANUAL);
    ASSERT_TRUE(PumpUntil([&] { return QFileInfo::exists(noted); })) << "xdg-open was not started";
    QFile got(noted);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(QFileInfo(QString::fromUtf8(got.readAll())).canonicalFilePath(),
        QFileInfo(manual).canonicalFilePath());
}

}  // namespace
