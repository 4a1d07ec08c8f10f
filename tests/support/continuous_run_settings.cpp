#include "tests/support/continuous_run_settings.h"

#include "core/settings/app_settings.h"
#include "platform/x11/desktop_services.h"

void SetWholeScreenContinuousRun(const QString& folder, int count, int intervalTenths, int windowState)
{
    AppSettingsRecord& s = AppSettings;
    const SIZE screen = Desktop().grab.ScreenSize();
    s.Step1_cc_Target = 2;
    s.Step1_cc_CapRect = RECT{0, 0, screen.cx - 1, screen.cy - 1};
    s.Step1_cc_MouseCursor = 0;
    s.Step2_FirstWait = 100;
    s.Step3_cc_CapNum = static_cast<WORD>(count);
    s.Step4_cc_CapInterval = static_cast<WORD>(intervalTenths);
    s.Step4_ForceCapture = 1;
    s.Step5_cc_SaveFormat = 1;
    s.Step6_cc_SaveFolder = folder + QStringLiteral("/");
    s.Step6_cc_Goto_MultiMode = 0;
    s.Step7_cc_Filename = QStringLiteral("f");
    s.Step7_cc_OverWrite = 1;
    s.Step7_cc_AddFront = 0;
    s.Step8_WndStatus = static_cast<BYTE>(windowState);
    s.Step8_ShowPos = 1;
}
