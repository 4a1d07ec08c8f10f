// Qt's own dialogs speak Japanese once the translations are loaded, as the
// program does at start (the file dialog is Qt's, not the desktop's).
#include "platform/app/toolkit_translations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(ToolkitTranslations, FileDialogAndStandardButtonsAreJapanese)
{
    ASSERT_TRUE(LoadToolkitTranslations()) << "Qt's Japanese translations are not installed";

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const QString label = dialog.labelText(QFileDialog::LookIn);
    EXPECT_NE(label, QStringLiteral("Look in:"));
    EXPECT_EQ(label, QStringLiteral("アドレス:"));

    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}
