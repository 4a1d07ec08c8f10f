#include "core/settings/app_settings.h"

AppSettingsRecord AppSettings;
RangeSelectMethod g_nRangeSelectMethod = RangeSelectMethod::TwoClicks;
int g_nZoomStepBase = 1000;
