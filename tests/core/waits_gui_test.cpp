#include "core/app_state.h"
#include "core/waits.h"
#include "platform/window/window.h"
#include "platform/window/window_registry.h"
#include "tests/support/scripted_dialogs.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Waits, WaitTimeFromText)
{
    const QString maxText = QStringLiteral("最大設定待ち時間は 7.0 秒です。");
    const QString minText = QStringLiteral("最小設定待ち時間は 0.1 秒です。");
    struct Case {
        const char* text;
        int ms;
        QString message;
    };
    const Case cases[] = {
        {"1.5", 1500, {}},
        {"0.05", 100, minText},
        {"12345678901", 7000, maxText},  // longer than 9 characters: 14000
        {"7", 7000, {}},
        {"7.01", 7000, maxText},
        {"0.1", 100, {}},
        {"", 100, minText},
        {"abc", 100, minText},
        {" 2.5s", 2500, {}},  // the leading number counts
        {"-3", 100, minText},
        {"1e3", 7000, maxText},
        {"1.", 1000, {}},
        {".25", 250, {}},
        {"nan", 100, minText},
    };
    for (const Case& c : cases) {
        QString message;
        EXPECT_EQ(WaitTimeFromText(QString::fromUtf8(c.text), &message), c.ms) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
    }
}

TEST(Waits, LimitsAreReportedInABox)
{
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(GetWaitTimeFromEditText(QStringLiteral("1.5")), 1500);
    EXPECT_TRUE(boxes.Requests().isEmpty());
    EXPECT_EQ(GetWaitTimeFromEditText(QStringLiteral("0.05")), 100);
    ASSERT_EQ(boxes.Requests().size(), 1);
    EXPECT_EQ(boxes.Requests()[0].text, QStringLiteral("最小設定待ち時間は 0.1 秒です。"));
    EXPECT_EQ(boxes.Requests()[0].type, MB_OK);
}

TEST(Waits, WaitTimeFromAnEditControl)
{
    ScriptedMessageBoxes boxes;
    QLineEdit line;
    CWnd edit;
    ASSERT_TRUE(edit.AttachWidget(&line, 1001, nullptr));
    line.setText(QStringLiteral("12345678901"));
    EXPECT_EQ(GetWaitTimeFromEdit(&edit), 7000);
    line.setText(QStringLiteral("2.25"));
    EXPECT_EQ(GetWaitTimeFromEdit(&edit), 2250);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("最大設定待ち時間は 7.0 秒です。")});
}

TEST(Waits, DropFilesOnTheMainFrame)
{
    QWidget frameWidget;
    struct Frame : AppStateSource {
        HWND frame = nullptr;
        HWND Window(AppWindow w) const override { return w == AppWindow::MainFrame ? frame : nullptr; }
    } frame;
    frame.frame = RegisterWindowHandle(&frameWidget);
    EnableDropFiles(TRUE);  // no frame installed yet: nothing happens
    EXPECT_FALSE(frameWidget.acceptDrops());
    SetAppStateSource(&frame);
    EnableDropFiles(TRUE);
    EXPECT_TRUE(frameWidget.acceptDrops());
    EnableDropFiles(FALSE);
    EXPECT_FALSE(frameWidget.acceptDrops());
    SetAppStateSource(nullptr);
    UnregisterWindowHandle(frame.frame);
}
