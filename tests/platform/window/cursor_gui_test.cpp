#include "platform/window/cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(Cursor, SystemAndProgramCursorsById)
{
    SetSystemCursor(IDC_WAIT);
    EXPECT_EQ(CurrentOverrideCursorShape(), Qt::WaitCursor);
    SetSystemCursor(IDC_SIZEALL);
    EXPECT_EQ(CurrentOverrideCursorShape(), Qt::SizeAllCursor);
    SetSystemCursor(IDC_ARROW);  // every window shows its own cursor again
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    SetResourceCursor(4711);  // not registered: nothing changes
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    RegisterResourceCursor(4711, QCursor(Qt::CrossCursor));
    SetResourceCursor(4711);
    EXPECT_EQ(CurrentOverrideCursorShape(), Qt::CrossCursor);
    SetSystemCursor(IDC_ARROW);
    SetSystemCursor(12345);  // unknown id: nothing shown
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
