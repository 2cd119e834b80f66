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

# The dark scheme's pieces, in a table of their own: the light catalogue stays as it is, and a
# ribbon reads them only when it is asked for dark.
file(GLOB ZEL_SKIN_DARK_ART_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art_dark/*/*.gif
  ${CMAKE_CURRENT_SOURCE_DIR}/art_dark/*/*.png)
if(ZEL_SKIN_DARK_ART_FILES)
  zel_embed_files(zel_skins
    NAME skin_dark_art_table
    NAMESPACE zel::skins::art
    FUNCTION EmbeddedDarkArtFiles
    BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/art_dark
    FILES ${ZEL_SKIN_DARK_ART_FILES})
endif()
