// The settings of a continuous capture of the whole screen, as the tests
// that run one from the frame set them.
#pragma once

#include <QString>

// A run of `count` frames every `intervalTenths` tenths of a second into
// `folder` as BMP files f-1.bmp, f-2.bmp ..., overwriting, forced on when a
// frame comes late (a busy machine's late frame goes on), in the window
// state `windowState` (1 hidden, 2 the compact window).
void SetWholeScreenContinuousRun(const QString& folder, int count, int intervalTenths, int windowState);
