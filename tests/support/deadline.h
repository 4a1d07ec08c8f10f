// How long any wait of the tests may take. Only a hung test reaches it: a
// busy machine (every core loaded, sanitizers on) makes a wait that takes
// milliseconds when idle take seconds, so it is far above any of them.
#pragma once

inline constexpr int kDeadlineMs = 30000;
