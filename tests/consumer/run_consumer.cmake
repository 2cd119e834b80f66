# Installs the control into a scratch prefix and builds tests/consumer/project against it, as
# an embedding project would: through find_package(ZelRibbon) and through pkg-config; and the
# documents' own projects, through find_package. With Qt 6, also a Qt program of one's own
# (tests/consumer/qt_project) through find_package(ZelRibbon COMPONENTS qt) and through
# pkg-config zelribbon-qt, and the message of a find_package that cannot have the component.
#   cmake -DFORM=static|shared -DSOURCE_DIR=... -DBUILD_DIR=... -DPROJECT_DIR=...
#         -DWORK_DIR=... -DGENERATOR=... -P run_consumer.cmake
# The static form installs the suite's own build; the shared form builds the library again
# with BUILD_SHARED_LIBS=ON (no tests, no benchmarks) and also checks what it exports.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

include(${CMAKE_CURRENT_LIST_DIR}/consumer_steps.cmake)

function(expect_ok output what)
  if(NOT output MATCHES "consumer ok")
    message(FATAL_ERROR "${what}: unexpected output:\n${output}")
  endif()
endfunction()

if(FORM STREQUAL "shared")
  set(lib_build ${WORK_DIR}/library)
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${lib_build} -G ${GENERATOR}
    -DBUILD_SHARED_LIBS=ON -DZEL_BUILD_TESTS=OFF -DZEL_BUILD_BENCH=OFF
    -DCMAKE_BUILD_TYPE=Release)
  run(${CMAKE_COMMAND} --build ${lib_build} -j 8)
  run(${CMAKE_COMMAND} --install ${lib_build} --prefix ${prefix})
else()
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
endif()

# Nothing but the public headers, the libraries, their package files, the two tools and the
# SVG decoder helper (the Qt widget's headers, library and package files too, when Qt 6 is
# there).
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
foreach(path ${installed})
  if(NOT path MATCHES "^(include/zelribbon/(qt/|sdl/)?[a-z_]+\\.h|bin/(form1|ribbon-view)|libexec/zelribbon/zel-picture-decoder|lib[^/]*/(libzel_(ribbon|skins|ui_[a-z]+|ribbon_qt)\\.a|libzelribbon(_qt)?\\.so[.0-9]*|cmake/ZelRibbon/[A-Za-z-]+\\.cmake|pkgconfig/zelribbon(-qt)?\\.pc))$")
    message(FATAL_ERROR "the install holds ${path}, which it should not")
  endif()
endforeach()

run(${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
# The shared library finds the SVG decoder helper in the prefix.
set(helper_flag "")
if(FORM STREQUAL "shared")
  set(helper_flag --helper-installed)
endif()
run(${WORK_DIR}/build/consumer ${helper_flag})
expect_ok("${LAST_OUTPUT}" "find_package consumer")

# The projects the documents tell a user to write: the README's window and the SDL2 example,
# each with SDL2 linked by the application itself. They open windows, so they are built only.
foreach(project docs/snippets examples/sdl2-app)
  string(REPLACE "/" "_" name ${project})
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/${project} -B ${WORK_DIR}/${name} -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/${name})
endforeach()

# The Qt example on its own, through the package's "qt" component.
if(EXISTS ${prefix}/include/zelribbon/qt/ribbon_widget.h)
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/qt6-app -B ${WORK_DIR}/build-qt -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/build-qt)
  run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${WORK_DIR}/build-qt/qt6-app
    --quit-after 100)
elseif(QT_EXPECTED)
  message(FATAL_ERROR "the install has no Qt widget, though the build made one")
endif()

file(GLOB pc_file ${prefix}/lib*/pkgconfig/zelribbon.pc)
get_filename_component(pc_dir ${pc_file} DIRECTORY)
get_filename_component(lib_dir ${pc_dir} DIRECTORY)
set(static_flag "")
if(NOT FORM STREQUAL "shared")
  set(static_flag --static)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir}
  pkg-config --cflags --libs ${static_flag} zelribbon
  OUTPUT_VARIABLE pc_flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know zelribbon")
endif()
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
run(c++ -std=c++20 ${PROJECT_DIR}/main.cc ${pc_flags} -o ${WORK_DIR}/consumer-pc)
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${lib_dir} ${WORK_DIR}/consumer-pc ${helper_flag})
expect_ok("${LAST_OUTPUT}" "pkg-config consumer")

if(EXISTS ${prefix}/include/zelribbon/qt/ribbon_widget.h)
  include(${CMAKE_CURRENT_LIST_DIR}/qt_consumer.cmake)
endif()

if(FORM STREQUAL "shared")
  # Only the public API is exported: the toolkit's internals stay inside the library.
  file(GLOB shared_lib ${lib_dir}/libzelribbon.so)
  run(nm -DC --defined-only ${shared_lib})
  string(REPLACE "\n" ";" symbols "${LAST_OUTPUT}")
  set(public "zel::(EmbeddedRibbon|ElementView|FamilyView|ZelRibbon|ui::(Accessible[A-Za-z]*|RoleName|StateNames|FocusedId|Error|Picture|VectorArt|ImageList|Variant|PropertyBag|LoadPicture|DecodeGif|DecodePng|DecodeSvg|DecodePicture|CombineDensities|DensityFromName))([^A-Za-z_].*)?$")
  set(exported 0)
  foreach(symbol ${symbols})
    string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" name "${symbol}")
    string(REGEX REPLACE "^(typeinfo name for|typeinfo for|vtable for) " "" name "${name}")
    # Library templates instantiated over a public type (std::shared_ptr<Picture>) may show.
    if(name MATCHES "^zel::")
      if(NOT name MATCHES "^${public}")
        message(FATAL_ERROR "libzelribbon.so exports an internal symbol: ${name}")
      endif()
      math(EXPR exported "${exported} + 1")
    endif()
  endforeach()
  if(exported EQUAL 0)
    message(FATAL_ERROR "libzelribbon.so exports nothing of the control")
  endif()
endif()
