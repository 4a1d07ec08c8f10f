// Every text of every dialog template fits its control, at 96, 144 and 192
// dpi (the dialog scales 1, 1.5 and 2), with the fonts the program installs: the
// text as the control lays it out (wrapped where the control wraps) against
// the control's client rectangle. Texts the program puts into a template's
// controls while it runs are in the table too.
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_scale.h"
#include "res/dialog_100_about.h"
#include "res/dialog_130_view_stage.h"
#include "res/dialog_132_sky_window.h"
#include "res/dialog_134_control_panel.h"
#include "res/dialog_146_wait_operate.h"
#include "res/dialog_147_option_sheets.h"
#include "res/dialog_155_option_basic.h"
#include "res/dialog_156_option_color.h"
#include "res/dialog_166_clip_window.h"
#include "res/dialog_170_tree_file.h"
#include "res/dialog_180_save_image_size.h"
#include "res/dialog_181_color_adjust.h"
#include "res/dialog_198_work_folder.h"
#include "res/dialog_199_clip_history.h"
#include "res/dialog_200_choiced_capture_window.h"
#include "res/dialog_271_option_scroll_capture.h"
#include "res/dialog_273_print_out.h"
#include "res/dialog_274_query_scroll_capture.h"
#include "res/dialog_278_multi_view_stage.h"
#include "res/dialog_279_multi_control.h"
#include "res/dialog_280_mode_choice.h"
#include "res/dialog_295_option_multi.h"
#include "res/dialog_303_tree_folder.h"
#include "res/dialog_305_jpeg_quality.h"
#include "res/dialog_307_exif_info.h"
#include "res/dialog_310_exif_display_settings.h"
#include "res/dialog_311_exif_clear_settings.h"
#include "res/dialog_342_option_save.h"
#include "res/dialog_343_measure.h"
#include "res/dialog_356_change_file_name.h"
#include "res/dialog_362_confirm_overwrite.h"
#include "res/dialog_365_stretch_image.h"
#include "res/dialog_374_mask_thumbnail.h"
#include "res/dialog_385_continuous_capture.h"
#include "res/dialog_392_zoom_lens.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

const DialogTemplate* const kTemplates[] = {
    &kDialog100About,
    &kDialog130ViewStage,
    &kDialog132SkyWindow,
    &kDialog134ControlPanel,
    &kDialog146WaitOperate,
    &kDialog147OptionSheet,
    &kDialog296OptionSheetMulti,
    &kDialog155OptionBasic,
    &kDialog156OptionColor,
    &kDialog166ClipWindow,
    &kDialog170TreeFile,
    &kDialog180SaveImageSize,
    &kDialog181ColorAdjust,
    &kDialog198WorkFolder,
    &kDialog199ClipHistory,
    &kDialog200ChoicedCaptureWindow,
    &kDialog271OptionScrollCapture,
    &kDialog273PrintOut,
    &kDialog274QueryScrollCapture,
    &kDialog278MultiViewStage,
    &kDialog279MultiControl,
    &kDialog280ModeChoice,
    &kDialog295OptionMulti,
    &kDialog303TreeFolder,
    &kDialog305JpegQuality,
    &kDialog307ExifInfo,
    &kDialog310ExifDisplaySettings,
    &kDialog311ExifClearSettings,
    &kDialog342OptionSave,
    &kDialog343Measure,
    &kDialog356ChangeFileName,
    &kDialog362ConfirmOverwrite,
    &kDialog365StretchImage,
    &kDialog374MaskThumbnail,
    &kDialog385ContinueCapture,
    &kDialog392ZoomLens,
};

// Texts and fonts the program puts into template controls at run time (a
// null text keeps the template's; a font of 0 pixels keeps the dialog's).
struct RuntimeText {
    const DialogTemplate* dialog;
    int id;
    const char16_t* text;
    int fontPixels;
};
const RuntimeText kRuntimeTexts[] = {
    {&kDialog374MaskThumbnail, IDC_MASK_NOTICE,
        u"● チェックを外した日付＆拡張子のファイルをマスク表示します。", 13},
    {&kDialog374MaskThumbnail, IDC_MASK_EXCLUDE, nullptr, 13},
};

struct ScaleGuard {
    explicit ScaleGuard(double scale) { SetDialogScale(scale); }
    ~ScaleGuard() { SetDialogScale(1.0); }
};

QString WithoutMnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Whether `text` laid out with `flags` inside `room` stays inside it.
bool FitsIn(const QFontMetrics& fm, const QRect& room, int flags, const QString& text)
{
    const QRect need = fm.boundingRect(room, flags, text);
    return room.contains(need) || (need.width() <= room.width() && need.height() <= room.height());
}

// Empty when the widget's text fits; else what is cut.
QString CutText(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty())
            return {};
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        if (FitsIn(fm, label->contentsRect(), flags, label->text()))
            return {};
        return QStringLiteral("label \"%1\"").arg(label->text());
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        const int need = fm.horizontalAdvance(group->title()) + 2 * fm.averageCharWidth();
        if (group->title().isEmpty() || need <= group->width())
            return {};
        return QStringLiteral("group \"%1\"").arg(group->title());
    }
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button || button->text().isEmpty())
        return {};
    if (auto* tool = qobject_cast<QToolButton*>(w); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return {};
    const QString text = WithoutMnemonics(button->text());
    QRect room = button->rect();
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
        const int indicator = style->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w);
        const int spacing = style->pixelMetric(
            radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        room.setLeft(room.left() + indicator + spacing);
    } else {
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) / 2 +
            style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        room.adjust(margin, 1, -margin, -1);
    }
    const int flags = Qt::AlignCenter | (text.contains(u'\n') ? Qt::TextWordWrap : 0);
    if (FitsIn(fm, room, flags, text))
        return {};
    return QStringLiteral("button \"%1\"").arg(text);
}

std::vector<QString> CutTextsOf(const DialogTemplate& t)
{
    CDialog dialog;
    if (!dialog.Create(t))
        return {QStringLiteral("template %1 could not be built").arg(t.id)};
    QWidget* host = dialog.GetWidget();
    for (const RuntimeText& r : kRuntimeTexts) {
        CWnd* item = r.dialog == &t ? dialog.GetDlgItem(r.id) : nullptr;
        if (!item || !item->GetWidget())
            continue;
        if (r.text)
            item->SetWindowText(QString::fromUtf16(r.text));
        if (r.fontPixels > 0) {
            QFont font = item->GetWidget()->font();
            // A preset font grows with the screen, rounded down.
            font.setPixelSize(static_cast<int>(r.fontPixels * DialogScale()));
            item->GetWidget()->setFont(font);
        }
    }
    std::vector<QString> cut;
    for (const DialogControl& c : t.controls) {
        CWnd* item = dialog.GetDlgItem(c.id);
        // Controls that never show (hidden placeholders) are left out.
        if (c.id == IDC_STATIC || !item || !item->GetWidget() || !item->GetWidget()->isVisibleTo(host))
            continue;
        if (QString what = CutText(item->GetWidget()); !what.isEmpty())
            cut.push_back(QStringLiteral("%1 (id %2)").arg(what).arg(c.id));
    }
    // Labels and frames without an id are found by their widgets.
    for (QWidget* w : host->findChildren<QWidget*>()) {
        if (w->property("kestrel_control_id").toInt() != IDC_STATIC || !w->isVisibleTo(host))
            continue;
        if (QString what = CutText(w); !what.isEmpty())
            cut.push_back(what);
    }
    dialog.DestroyWindow();
    return cut;
}

TEST(DialogLayout, EveryTextFitsItsControlAt96And144And192Dpi)
{
    for (const double scale : {1.0, 1.5, 2.0}) {
        ScaleGuard guard(scale);
        for (const DialogTemplate* t : kTemplates) {
            for (const QString& cut : CutTextsOf(*t))
                ADD_FAILURE() << "scale " << scale << ", template " << t->id << ": " << cut.toStdString();
        }
    }
}

}  // namespace
