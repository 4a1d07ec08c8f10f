// A clip window's transparent-colour pick on the real X server: once its
// button is pressed, a pointer moving over the picture with no button held
// shows the colour under it on the control panel, as a person's mouse does.
#include "clip/clip_window.h"
#include "clip/control_panel.h"
#include "clip/control_panel_readouts.h"
#include "clip/stage_messages.h"
#include "clip/view_stage.h"
#include "core/settings/app_settings.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_134_control_panel.h"
#include "res/dialog_166_clip_window.h"
#include "tests/support/person_frame_fixture.h"
#include "tests/support/stage_range_cut.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

constexpr int kPngFormat = 5;  // no reminder that the pick is for PNG files

class ClipWindowPickX11 : public PersonFrameTest {
protected:
    void SetUp() override
    {
        PersonFrameTest::SetUp();
        AppSettings.DefSaveFormat = kPngFormat;
    }

    void CutRange(int x0, int y0, int x1, int y1) { CutTwoClickRange(Stage(), x0, y0, x1, y1); }
    QString PanelColour()
    {
        QString text;
        m_frame->Find<CDlgControlWindow>()->GetDlgItemText(IDC_PANEL_COLOR_TEXT, text);
        return text;
    }
};

TEST_F(ClipWindowPickX11, HoveringThePictureInPickModeShowsTheColourUnderThePointer)
{
    // Two halves of one colour each: where the pointer lands in a half does not matter.
    const QColor left(200, 30, 40), right(20, 60, 210);
    QImage picture(160, 100, QImage::Format_RGB32);
    picture.fill(left);
    QPainter(&picture).fillRect(80, 0, 80, 100, right);
    const QString path = m_dir.filePath(QStringLiteral("halves.png"));
    ASSERT_TRUE(picture.save(path));
    ASSERT_EQ(Stage().RequestOpenImageFile(path), 1);
    CutRange(0, 0, 159, 99);
    CDlgClipWindow* clip = m_frame->Find<CDlgClipWindow>(0);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(ShowAndWaitMapped(*clip));
    ASSERT_TRUE(ShowAndWaitMapped(*m_frame->Find<CDlgControlWindow>()));
    // The clip window in front and clear of the stage, as a person would put it.
    QWidget* window = clip->GetWidget();
    const QRect free = window->screen()->availableGeometry();
    window->move(free.right() - window->frameGeometry().width() - 8,
        free.bottom() - window->frameGeometry().height() - 8);
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return window->isActiveWindow(); }, kDeadlineMs));

    CWnd* button = clip->GetDlgItem(IDC_CLIP_PICK_COLOR);
    CWnd* shown = clip->GetDlgItem(IDC_CLIP_PICTURE);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(shown, nullptr);
    RECT r{};
    button->GetClientRect(&r);
    m_person.GlideTo(ScreenPointOf(*button, QPoint(r.right / 2, r.bottom / 2)));
    m_person.Press();
    m_person.Release();
    ASSERT_TRUE(PumpUntil([&] { return clip->IsDlgButtonChecked(IDC_CLIP_PICK_COLOR) == 1; }, kDeadlineMs));

    shown->GetClientRect(&r);
    const struct {
        const char* name;
        QPoint at;
        QColor colour;
    } hovers[] = {
        {"left half", QPoint(r.right / 4, r.bottom / 2), left},
        {"right half", QPoint(r.right * 3 / 4, r.bottom / 2), right},
        {"left half again", QPoint(r.right / 5, r.bottom / 3), left},
    };
    for (const auto& hover : hovers) {
        SCOPED_TRACE(hover.name);
        const QString expected = ColorReadout(
            RGB(hover.colour.red(), hover.colour.green(), hover.colour.blue()), AppSettings.ColorRadix);
        m_person.GlideTo(ScreenPointOf(*shown, hover.at));
        EXPECT_TRUE(PumpUntil([&] { return PanelColour() == expected; }, kDeadlineMs))
            << "reads " << PanelColour().toStdString() << ", expected " << expected.toStdString();
    }
}

}  // namespace
