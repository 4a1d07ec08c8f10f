// The X server's resource database, where desktops and xrdb set Xft.dpi.
#pragma once

#include "platform/x11/desktop_services.h"

class X11Connection;

class X11ScreenResources final : public ScreenResourcesService {
public:
    explicit X11ScreenResources(X11Connection& x) : m_x(x) { }
    QByteArray ResourceDatabase() override;

private:
    X11Connection& m_x;
};
