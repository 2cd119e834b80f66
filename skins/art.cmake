# The skin art: the generator that draws it (run by `make art`, never by the build) and the
# embedding of the committed GIF files into zel_skins.
include(${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake)

file(GLOB ZEL_ART_GEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/*.cc)
add_executable(zel_skin_art_gen ${ZEL_ART_GEN_SOURCES})
zel_target_defaults(zel_skin_art_gen)
target_include_directories(zel_skin_art_gen PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(zel_skin_art_gen PRIVATE zel::skins zel::ui_pixels GIF::GIF PNG::PNG
  Freetype::Freetype Fontconfig::Fontconfig)

# Sorted by the glob: type, then ID (all IDs have three digits). The denser drawings
# (<ID>@<density>x.png) come along when they are there.
file(GLOB ZEL_SKIN_ART_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/*/*.gif
  ${CMAKE_CURRENT_SOURCE_DIR}/art/*/*.png)
zel_embed_files(zel_skins
  NAME skin_art_table
  NAMESPACE zel::skins::art
  FUNCTION EmbeddedArtFiles
  BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/art
  FILES ${ZEL_SKIN_ART_FILES})
