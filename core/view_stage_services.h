// What the other windows ask of the view stage: the clip windows its view
// and a save name, the control panel its image and two-click band, the tool
// windows its image and where a range of it is shown, the file tree to open
// an image. The stage implements it.
#pragma once

#include "platform/types/hwnd.h"
#include "platform/types/types.h"

#include <QString>
#include <array>

class ViewStageServices {
public:
    virtual ~ViewStageServices() = default;

    // The stage holds an image.
    virtual bool HasImage() const = 0;
    // The held image's size in pixels.
    virtual SIZE ImageSize() const = 0;
    // The image size the view is laid out for.
    virtual SIZE LaidOutImageSize() const = 0;
    // The colour adjustment's red, green and blue offsets.
    virtual std::array<int, 3> ColorOffsets() const = 0;
    // The drawing surface, which takes the keyboard focus.
    virtual HWND SurfaceWindow() const = 0;
    // The view rectangle in the stage's client coordinates.
    virtual RECT ViewRectangle() const = 0;
    // The visible part of the image in image pixels (right, bottom exclusive).
    virtual RECT VisibleImageRect() const = 0;
    // The started two-click band's image rectangle; false while none is started.
    virtual bool BandImageRect(RECT* r) const = 0;
    // An image rectangle as shown, and its centre, in screen coordinates.
    virtual RECT ImageRectOnScreen(const RECT& imageRect) const = 0;
    virtual POINT ImageRectCentreOnScreen(const RECT& imageRect) const = 0;
    // Opens an image file into the stage; the request's result.
    virtual int RequestOpenImageFile(const QString& path) = 0;
    // Asks for a save file name (0 cancelled, 1..5 the type, 10 refused).
    virtual int GetSaveImageFileName(QString* path) = 0;
    // The name a capture or clipboard request gives the image before it is sent.
    virtual void NameRequestedImage(const QString& name) = 0;
};

// The open view stage; null while there is none.
ViewStageServices* FindViewStage();
