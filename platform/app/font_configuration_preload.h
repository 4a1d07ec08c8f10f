// The system's font configuration (the files under /etc/fonts and the font
// caches), read on a thread of its own while the toolkit starts. The first
// text the frame measures would otherwise wait for it: it is most of the
// start-up's own work before the first window shows.
#pragma once

#include <thread>

class FontConfigurationPreload {
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

    // Returns once the configuration is read (at once the second time).
    void Wait();

private:
    std::thread m_reader;
};
