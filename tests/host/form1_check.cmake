# Runs the real form1 and checks what it leaves behind:
#   cmake -DFORM1=<form1> -DMODE=<mode> -DWORK_DIR=<dir> -P form1_check.cmake
# (with -DEMULATOR=<runner> for a cross build: the runner starts form1).
# MODE headless:        --headless out.png --dump out.json gives a 635 x 202 PNG and the state
#                       of the loaded demo.
# MODE corrupt_design:  a design file that is no JSON fails naming the file, which stays as it
#                       was, and no picture is written.
# MODE missing_design:  a design file that does not exist fails naming the file.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(png ${WORK_DIR}/out.png)
set(dump ${WORK_DIR}/out.json)

function(expect_equal what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: expected '${expected}', got '${actual}'")
  endif()
endfunction()

# Width and height from the PNG signature and IHDR chunk.
function(png_size file out_width out_height)
  file(READ ${file} signature LIMIT 8 HEX)
  expect_equal("PNG signature" "${signature}" "89504e470d0a1a0a")
  file(READ ${file} width_hex OFFSET 16 LIMIT 4 HEX)
  file(READ ${file} height_hex OFFSET 20 LIMIT 4 HEX)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  set(${out_width} ${width} PARENT_SCOPE)
  set(${out_height} ${height} PARENT_SCOPE)
endfunction()

function(expect_json json expected)
  string(JSON actual GET "${json}" ${ARGN})
  expect_equal("${ARGN}" "${actual}" "${expected}")
endfunction()

function(check_headless)
  execute_process(COMMAND ${EMULATOR} ${FORM1} --headless ${png} --dump ${dump}
                  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 120)
  expect_equal("form1 exit status (stderr: ${err})" "${rc}" "0")
  png_size(${png} width height)
  expect_equal("picture width" "${width}" "635")
  expect_equal("picture height" "${height}" "202")

  file(READ ${dump} json)
  expect_json("${json}" 1 state TabCount)
  expect_json("${json}" 3 state CatCount)
  expect_json("${json}" 2 state ButCount)
  expect_json("${json}" "1" state CurrentTab)
  expect_json("${json}" 0 state Theme)
  expect_json("${json}" OFF state ButtonCenter)
  expect_json("${json}" 4605510 state BackColor)
  expect_json("${json}" 16777215 state ForeColor)
  expect_json("${json}" 9525.0 state Width)
  expect_json("${json}" 1740.0 state Height)
  # The one tab is drawn selected, and the two buttons of "USUARIO" are shown.
  expect_json("${json}" "EMPRESA" families Tab_caption 0 Caption)
  expect_json("${json}" ON families Tab_caption 0 Visible)
  expect_json("${json}" ON families Tab_center 0 Visible)
  expect_json("${json}" "INGRESO" families ButMouse 1 ToolTipText)
  expect_json("${json}" "SALIDA" families ButMouse 2 ToolTipText)
  string(JSON tab_members LENGTH "${json}" families TabMouse)
  expect_equal("TabMouse members" "${tab_members}" "1")
endfunction()

function(check_bad_design design)
  execute_process(COMMAND ${EMULATOR} ${FORM1} --design ${design} --headless ${png}
                  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 120)
  if(rc EQUAL 0)
    message(FATAL_ERROR "form1 accepted the design file ${design}")
  endif()
  string(FIND "${err}" "${design}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the error does not name the design file: ${err}")
  endif()
  if(EXISTS ${png})
    message(FATAL_ERROR "form1 wrote a picture although its design could not be read")
  endif()
endfunction()

if(MODE STREQUAL "headless")
  check_headless()
elseif(MODE STREQUAL "corrupt_design")
  set(design ${WORK_DIR}/form1.design.json)
  file(WRITE ${design} "{\"Form1\": {\"Caption\": \"Form1\", \"ClientWidth\": 95")
  file(SHA256 ${design} before)
  check_bad_design(${design})
  file(SHA256 ${design} after)
  expect_equal("design file contents" "${after}" "${before}")
elseif(MODE STREQUAL "missing_design")
  check_bad_design(${WORK_DIR}/no-such.design.json)
  if(EXISTS ${WORK_DIR}/no-such.design.json)
    message(FATAL_ERROR "form1 created the missing design file")
  endif()
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
