#include "platform/app/font_configuration_preload.h"

#include <fontconfig/fontconfig.h>

FontConfigurationPreload::FontConfigurationPreload() : m_reader([] { FcInit(); })
{
}

FontConfigurationPreload::~FontConfigurationPreload()
{
    Wait();
}

void FontConfigurationPreload::Wait()
{
    if (m_reader.joinable())
        m_reader.join();
}
