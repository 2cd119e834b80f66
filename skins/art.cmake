# The embedding of the committed skin art into zel_skins; tools/skin_art/ draws it.
include(${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake)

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
