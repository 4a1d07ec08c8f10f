// The JPEG-quality dialog on a real X server with a window manager: its
// frame offers no close box (the dialog returns only through OK), and Esc
// from the keyboard leaves it open while Enter closes it with OK.
#include "core/settings/app_settings.h"
#include "imaging/jpeg_quality_dialog.h"
#include "platform/x11/desktop_services.h"
#include "tests/support/modal_script.h"
#include "tests/support/xtest_person.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDeadlineMs = 10000;  // only ends a hung test

TEST(JpegQualityDialogX11, TheFrameHasNoCloseBoxAndEscKeepsTheDialogOpen)
{
    XTestPerson person;
    if (!DesktopIsAvailable() || !person.isOpen() || !Desktop().windows.HasWindowManager())
        GTEST_SKIP() << "needs an X display with XTest and a window manager";
    AppSettings.JpegQuality = 75;
    AppSettings.ShowQualityDlg = 1;
    CDlgJpegQuality dialog;
    QStringList actions;
    const INT_PTR result = RunModalScript<CDlgJpegQuality>(dialog, [&](CDlgJpegQuality& d) {
        PumpUntil([&] { return !(actions = person.AllowedActions(d)).isEmpty(); }, kDeadlineMs);
        // Esc first: had it closed the dialog, its answer would be Cancel.
        person.Key("Escape");
        person.Key("Return");
    });
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE"))) << actions.join(u' ').toStdString();
    EXPECT_FALSE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
    EXPECT_EQ(result, IDOK);
}

}  // namespace
