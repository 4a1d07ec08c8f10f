// The program's own windows painted in one colour that nothing else on the
// screen has, so that a picture of the screen shows at once whether any of
// them is in it.
#pragma once

#include <QImage>
#include <QObject>
#include <QSet>

#include <memory>

class CMainFrame;
class QWidget;

inline constexpr QRgb kOwnColour = qRgb(255, 0, 255);

// Paints every widget of the given top-level windows in kOwnColour, for as
// long as it lives.
class OwnColourPainter : public QObject {
public:
    explicit OwnColourPainter(QSet<QWidget*> windows);
    ~OwnColourPainter() override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QSet<QWidget*> m_windows;
};

// Paints the frame's own windows: the frame, the stage, the control panel
// and the mode bar; null when one of them is missing.
std::unique_ptr<OwnColourPainter> PaintFrameWindows(CMainFrame& frame);

// How many pixels of the picture have kOwnColour.
int OwnColourPixels(const QImage& picture);
