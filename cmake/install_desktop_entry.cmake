# Runs at install time: writes the desktop entry and the icons for the program
# installed under CMAKE_INSTALL_PREFIX (see install.cmake).
set(data_home "$ENV{XDG_DATA_HOME}")
if(NOT data_home)
  set(data_home "$ENV{HOME}/.local/share")
endif()
if(DEFINED ENV{DESTDIR})
  set(data_home "$ENV{DESTDIR}${data_home}")
endif()

# The Exec key quotes the program's path: inside quotes a backslash, '"', '`'
# and '$' take a backslash, and the file's own escaping doubles backslashes
# again; '%' is written "%%".
set(program "${CMAKE_INSTALL_PREFIX}/kestrel")
string(REPLACE "\\" "\\\\\\\\" program "${program}")
string(REGEX REPLACE "([\"`$])" "\\\\\\\\\\1" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(KESTREL_EXEC "\"${program}\"")

set(entry "${data_home}/applications/kestrel.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${KESTREL_DESKTOP_TEMPLATE}" "${entry}" @ONLY)

foreach(icon IN LISTS KESTREL_PROGRAM_ICONS)
  if(NOT icon)
    continue()
  endif()
  string(REGEX MATCH "_([0-9]+)\\.png$" found "${icon}")
  set(size "${CMAKE_MATCH_1}")
  file(INSTALL "${icon}" DESTINATION "${data_home}/icons/hicolor/${size}x${size}/apps"
    RENAME kestrel.png)
endforeach()

# Menus notice the new entry at once where the desktop keeps a cache of them.
find_program(update_desktop_database update-desktop-database)
if(update_desktop_database)
  execute_process(COMMAND "${update_desktop_database}" "${data_home}/applications" OUTPUT_QUIET ERROR_QUIET)
endif()
