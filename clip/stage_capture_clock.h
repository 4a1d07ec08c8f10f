// The clock of the stage's captures (the countdown and the wait for the
// frame to leave the screen): the platform's, or one a test steps itself.
#pragma once

class CaptureClock;

// Null restores the platform's clock; the clock set must outlive its use.
void SetStageCaptureClockForTesting(CaptureClock* clock);
