// The application's frame on the test's X display, with a person's mouse and
// keys arriving through XTest; skipped where there is no such display.
#pragma once

#include "clip/control_panel.h"
#include "clip/view_stage.h"
#include "platform/x11/desktop_services.h"
#include "tests/support/frame_app_fixture.h"
#include "tests/support/xtest_person.h"

#include <QImage>

class PersonFrameTest : public FrameAppTest {
protected:
    void SetUp() override
    {
        if (!DesktopIsAvailable() || !m_person.isOpen())
            GTEST_SKIP() << "needs an X display with XTest";
        FrameAppTest::SetUp();
    }

    CDlgViewStage& Stage() { return *m_frame->Find<CDlgViewStage>(); }
    CWnd& Panel() { return *m_frame->Find<CDlgControlWindow>(); }

    // The stage opens the picture (saved as a file of the program folder) and is mapped on the screen.
    void ShowOnStage(const QImage& picture)
    {
        const QString path = m_dir.filePath(QStringLiteral("p.png"));
        ASSERT_TRUE(picture.save(path));
        ASSERT_EQ(Stage().RequestOpenImageFile(path), 1);
        ASSERT_TRUE(ShowAndWaitMapped(Stage()));
    }

    XTestPerson m_person;
};
