// The wait-time entry of the option pages and file drops on the main frame.
#pragma once

#include "platform/types/types.h"

#include <QString>

class CWnd;

// Limits of a wait time entered in seconds, in milliseconds.
inline constexpr int kMinWaitTimeMs = 100;
inline constexpr int kMaxWaitTimeMs = 7000;

// The wait time of an entry text in milliseconds, kept within the limits; a
// text of more than 9 characters counts as 14000. message receives the text
// to show when a limit was applied (empty otherwise).
int WaitTimeFromText(const QString& text, QString* message);
// The same, showing the message in a box when a limit was applied.
int GetWaitTimeFromEditText(const QString& text);
// The wait time entered in the edit control (up to 100 characters are read).
int GetWaitTimeFromEdit(const CWnd* edit);

// Lets the main frame accept dropped files (or not).
void EnableDropFiles(BOOL enable);
