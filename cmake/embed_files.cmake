# zel_embed_files(<target> NAME <name> NAMESPACE <ns> FUNCTION <fn> BASE_DIR <dir> FILES <f>...)
#
# Compiles the files into <target> as a table of zel::embed::EmbeddedFile (embedded_file.h),
# reached through `std::span<const zel::embed::EmbeddedFile> <ns>::<fn>()`, in the order given.
# The table is written at build time by CMake itself; it is regenerated when a file changes and
# written through a .tmp file and copy_if_different, so an unchanged table recompiles nothing.
include_guard(GLOBAL)

function(zel_embed_files target)
  cmake_parse_arguments(ARG "" "NAME;NAMESPACE;FUNCTION;BASE_DIR" "FILES" ${ARGN})
  foreach(required NAME NAMESPACE FUNCTION BASE_DIR FILES)
    if(NOT ARG_${required})
      message(FATAL_ERROR "zel_embed_files: ${required} is required")
    endif()
  endforeach()

  set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.cc)
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.manifest)
  set(lines "")
  foreach(file ${ARG_FILES})
    file(RELATIVE_PATH name ${ARG_BASE_DIR} ${file})
    string(APPEND lines "${name}|${file}\n")
  endforeach()
  # CONFIGURE rewrites the manifest only when its content changes.
  file(CONFIGURE OUTPUT ${manifest} CONTENT "${lines}" @ONLY)

  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_files_script.cmake)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DOUTPUT=${out}.tmp
            -DNAMESPACE=${ARG_NAMESPACE} -DFUNCTION=${ARG_FUNCTION} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${out}.tmp ${out}
    DEPENDS ${ARG_FILES} ${manifest} ${script}
    COMMENT "Embedding ${ARG_NAME}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
