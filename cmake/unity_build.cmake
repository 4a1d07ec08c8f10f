# Unity builds: a target's sources are compiled in groups, one translation
# unit per group, so the Qt, GoogleTest and sanitizer headers are parsed once
# per group instead of once per file; that halves the build.
#
# A file's group comes from a hash of its path, so adding or removing a file
# never moves the others: a name clash in a group always involves the file
# being added or changed. Helpers local to a file share the group's anonymous
# namespace: give them names that say what they are, or list the file in
# kestrel_unity_alone below.
option(KESTREL_UNITY "Compile each target's sources in groups (unity build)" ON)
set(KESTREL_UNITY_BATCH 8 CACHE STRING "Source files per unity group, on average at most")

# Xlib's headers define macros (Bool, Status, None, ...) that break the Qt
# headers of any file after them in a group: files that reach Xlib are
# compiled alone. The templates and tables of res/ (each in a namespace named
# for its file) are grouped among themselves: they are small, and so many
# would double the groups of the library they join.
set(kestrel_xlib_include_regex "#[ \t]*include[ \t]*[<\"](X11/|xcb/|[a-z0-9/_]*x11_connection\\.h|bare_shm_grab\\.h)")
set(kestrel_unity_tables_regex "/res/[^/]*\\.cpp$")

# Files compiled alone because a helper of theirs shares its name with one
# of another file in the same group.
set(kestrel_unity_alone
  clip/clip_window_zoom.cpp
  platform/clipboard/clipboard.cpp
  platform/dialog/msgbox.cpp
  tests/app/scroll_capture_e2e_test.cpp
  tests/clip/screen_capture_x11_test.cpp
  tests/multiview/multi_control_window_gui_test.cpp
  tests/multiview/shrink_run_test.cpp
)

# Puts each file of the list into one of a power-of-two number of groups
# named PREFIX_n, so that the number changes (and the groups with it) only
# when the list doubles in size.
function(kestrel_unity_groups prefix)
  list(LENGTH ARGN count)
  set(groups 1)
  while(groups LESS count AND groups LESS_EQUAL 4096)
    math(EXPR groups "${groups} * 2")
    math(EXPR per_group "${count} / ${groups}")
    if(per_group LESS KESTREL_UNITY_BATCH)
      break()
    endif()
  endwhile()
  foreach(path IN LISTS ARGN)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
    string(MD5 hash "${relative}")
    string(SUBSTRING "${hash}" 0 6 hash)
    math(EXPR group "0x${hash} % ${groups}")
    set_source_files_properties(${path} PROPERTIES UNITY_GROUP "${prefix}_${group}")
  endforeach()
endfunction()

function(kestrel_unity_build target)
  if(NOT KESTREL_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(grouped)
  set(tables)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE)
    get_source_file_property(alone ${path} SKIP_UNITY_BUILD_INCLUSION)
    if(alone)
      continue()
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
    file(STRINGS ${path} xlib_lines REGEX "${kestrel_xlib_include_regex}" LIMIT_COUNT 1)
    if(xlib_lines OR relative IN_LIST kestrel_unity_alone)
      continue()
    endif()
    if(path MATCHES "${kestrel_unity_tables_regex}")
      list(APPEND tables ${path})
    else()
      list(APPEND grouped ${path})
    endif()
  endforeach()
  kestrel_unity_groups(${target} ${grouped})
  kestrel_unity_groups(${target}_tables ${tables})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
