# The demo's image-list icons, compiled into the program (no files are read beside it).
include(${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake)

set(ZEL_HOST_ICON_FILES "")
foreach(item RANGE 1 11)
  list(APPEND ZEL_HOST_ICON_FILES ${CMAKE_CURRENT_LIST_DIR}/icons/${item}.gif)
endforeach()
# Denser drawings (<item>@<density>x.png) follow the 1x icons when they are there.
file(GLOB ZEL_HOST_DENSE_ICON_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/icons/*@*x.png)
list(APPEND ZEL_HOST_ICON_FILES ${ZEL_HOST_DENSE_ICON_FILES})

add_library(zel_host_icons STATIC ${CMAKE_CURRENT_LIST_DIR}/icon_data.cc)
add_library(zel::host_icons ALIAS zel_host_icons)
zel_target_defaults(zel_host_icons)
target_link_libraries(zel_host_icons PUBLIC zel::ui)
zel_embed_files(zel_host_icons
  NAME host_icon_table
  NAMESPACE zel::host::icons
  FUNCTION EmbeddedIconFiles
  BASE_DIR ${CMAKE_CURRENT_LIST_DIR}/icons
  FILES ${ZEL_HOST_ICON_FILES})
