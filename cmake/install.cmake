# `cmake --install` puts the program folder (the executable and its manual;
# the settings file is written beside them) under the prefix, by default
# ~/.local/opt/kestrel, and makes the program known to the desktop: a desktop
# entry in $XDG_DATA_HOME/applications (by default ~/.local/share) and the
# program's icon in the hicolor theme. Both are worked out when installing, so
# `cmake --install build --prefix DIR` lands where it is told.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local/opt/kestrel" CACHE PATH "Where the program folder goes" FORCE)
endif()

install(TARGETS kestrel RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/Kestrel.pdf DESTINATION .)

file(GLOB program_icons ${CMAKE_SOURCE_DIR}/res/program_icon/kestrel_*.png)
install(CODE "
  set(KESTREL_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/res/kestrel.desktop.in\")
  set(KESTREL_PROGRAM_ICONS \"${program_icons}\")
")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/install_desktop_entry.cmake)
