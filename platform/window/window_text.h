// The text of any widget the window layer uses: a window's title, a
// button's or label's text, an edit's or combo box's contents.
#pragma once

#include <QString>

class QComboBox;
class QWidget;

void SetWidgetText(QWidget* widget, const QString& text);
QString WidgetText(const QWidget* widget);

// A combo box's field shows a text the program put there from its first
// character, as the platform's edit fields do: a long folder path keeps its
// start in sight (the caret goes to the start; nothing is selected).
void ShowTextFromItsStart(QComboBox* combo);
