// The whole screen of an X display, for tests that compare what a program
// shows with what it saved.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

// What the root window of the display shows, or a null image.
QImage GrabScreen(const QString& display);

// Where the screen shows the picture (both Format_RGB32) pixel for pixel, if anywhere.
std::optional<QPoint> FindPictureExactly(const QImage& screen, const QImage& picture);
