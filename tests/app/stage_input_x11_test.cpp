// The view stage and the windows that read its pointer, driven through the
// real X server as a person's mouse and keys arrive: a pointer moving with no
// button held updates the panel's readouts, the zoom lens and a measure line
// drawn with two plain clicks.
#include "clip/control_panel.h"
#include "clip/control_panel_readouts.h"
#include "clip/measure_dialog.h"
#include "clip/stage_messages.h"
#include "clip/view_stage.h"
#include "clip/zoom_lens.h"
#include "core/app_state_queries.h"
#include "core/settings/app_settings.h"
#include "platform/x11/desktop_services.h"
#include "res/dialog_134_control_panel.h"
#include "res/dialog_343_measure.h"
#include "res/dialog_392_zoom_lens.h"
#include "res/frame_command_ids.h"
#include "tests/support/person_frame_fixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

class StageInputX11 : public PersonFrameTest {
protected:
    void SetUp() override
    {
        PersonFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ShowOnStage(m_picture);
        ASSERT_FALSE(HasFatalFailure());
        // The stage is made the active window by a click, as a person would.
        ASSERT_TRUE(ClickToActivate(m_person, Stage(), ViewPoint(5, 5)));
    }

    QPoint ViewPoint(int x, int y)
    {
        const RECT v = Stage().ViewRectangle();
        return QPoint(v.left + x, v.top + y);
    }
    QPoint OnScreen(int x, int y) { return ScreenPointOf(Stage(), ViewPoint(x, y)); }
    QString PanelText(int id)
    {
        QString text;
        Panel().GetDlgItemText(id, text);
        return text;
    }
    void EnterTwoClick()
    {
        g_nRangeSelectMethod = RangeSelectMethod::TwoClicks;
        Stage().SendMessage(WM_COMMAND, MAKEWPARAM(ID_STAGE_ENTER_CLIP, 0), 0);
        ASSERT_TRUE(IsClickClipActive());
    }

    const QImage m_picture = PatternImage(200, 160);
};

TEST_F(StageInputX11, APointerMovingWithoutAButtonUpdatesTheReadouts)
{
    struct Case {
        const char* name;
        bool twoClick;
        int readout;
    };
    const Case cases[] = {
        {"the colour under the pointer", false, IDC_PANEL_COLOR_TEXT},
        {"the moving start of a two-click range", true, IDC_PANEL_START},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.twoClick)
            EnterTwoClick();
        for (const QPoint at : {QPoint(40, 30), QPoint(150, 120)}) {
            const QColor pixel = m_picture.pixelColor(at);
            const QString expected = c.readout == IDC_PANEL_COLOR_TEXT
                ? ColorReadout(RGB(pixel.red(), pixel.green(), pixel.blue()), AppSettings.ColorRadix)
                : PointReadout(at.x(), at.y());
            m_person.GlideTo(OnScreen(at.x(), at.y()));
            EXPECT_TRUE(PumpUntil([&] { return PanelText(c.readout) == expected; }, kDeadlineMs))
                << "reads " << PanelText(c.readout).toStdString() << ", expected " << expected.toStdString();
        }
    }
}

TEST_F(StageInputX11, TheZoomLensDrawsWhereThePointerHovers)
{
    EnterTwoClick();
    m_person.GlideTo(OnScreen(60, 50));
    m_person.Key("space");
    ASSERT_TRUE(PumpUntil([&] { return m_frame->IsZoomLensOpen(); }, kDeadlineMs));
    CDlgZoomLens* lens = m_frame->Find<CDlgZoomLens>();
    ASSERT_TRUE(ShowAndWaitMapped(*lens));
    CWnd* picture = lens->GetDlgItem(IDC_ZOOM_LENS_PICTURE);
    // The lens put the pointer on its middle; a small move without a button draws it.
    const QPoint middle = ScreenPointOf(*lens, QPoint(lens->LensSide() / 2, lens->LensSide() / 2));
    m_person.MoveTo(middle + QPoint(12, 9));
    const auto colours = [&] {
        QSet<QRgb> seen;
        const QImage* surface = picture->GetSurface();
        for (int y = 0; surface && y < surface->height(); y += 7)
            for (int x = 0; x < surface->width(); x += 7)
                seen.insert(surface->pixel(x, y));
        return seen.size();
    };
    EXPECT_TRUE(PumpUntil([&] { return colours() > 4; }, kDeadlineMs)) << "the lens stays blank";
    EXPECT_TRUE(m_frame->IsZoomLensOpen());
}

TEST_F(StageInputX11, AMeasureLineDrawnWithTwoPlainClicksHasItsLength)
{
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_MEASURE, 0);
    CDlgMeasure* panel = m_frame->Find<CDlgMeasure>();
    ASSERT_NE(panel, nullptr);
    panel->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MEASURE_LINE_1, BN_CLICKED), 0);
    ASSERT_EQ(panel->MeasureStateNow(), kMeasureArmed);
    // The panel opens beside the stage and the frame lays itself out anew: the
    // clicks go to the stage once the window manager has placed and shown the
    // panel, and the stage stands still showing the picture pixel for pixel.
    ASSERT_TRUE(ShowAndWaitMapped(*panel));
    ASSERT_TRUE(WaitUntilPlaced(*panel));
    ASSERT_TRUE(PumpUntil([&] {
        const DoublePoint ratio = Stage().Zoom().GetPixelRatio();
        return ratio.x == 1.0 && ratio.y == 1.0;
    })) << "the stage does not show the picture at its size";
    ASSERT_TRUE(WaitUntilPlaced(Stage()));

    m_person.GlideTo(OnScreen(20, 40));
    m_person.Press();
    m_person.Release();
    ASSERT_TRUE(PumpUntil([&] { return panel->MeasureStateNow() == kMeasureDrawing; }, kDeadlineMs));
    m_person.GlideTo(OnScreen(120, 40));
    const QString expected = MeasureLengthText(100.0);
    QString text;
    EXPECT_TRUE(PumpUntil(
        [&] {
            panel->GetDlgItemText(IDC_MEASURE_LENGTH_1, text);
            return text == expected;
        },
        kDeadlineMs))
        << "the line follows the pointer: reads " << text.toStdString();
    m_person.Press();
    m_person.Release();
    EXPECT_TRUE(PumpUntil([&] { return panel->MeasureStateNow() == kMeasureIdle; }, kDeadlineMs));
    panel->GetDlgItemText(IDC_MEASURE_LENGTH_1, text);
    EXPECT_EQ(text, expected);
}

}  // namespace
