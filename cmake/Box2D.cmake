# Box2D 2.4.1 compiled from Debian's source package with the game's flags (set before this is included),
# so its arithmetic rounds the same way on every processor. scripts/fetch-box2d.sh fetches and checks the
# source package; configuring runs it when the folder is not there yet.
set(CV_BOX2D_SOURCE_DIR "${CMAKE_SOURCE_DIR}/.deps/box2d-2.4.1" CACHE PATH "Box2D 2.4.1 source folder (Debian's source package)")
if(NOT EXISTS "${CV_BOX2D_SOURCE_DIR}/CMakeLists.txt")
  execute_process(COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/fetch-box2d.sh" "${CV_BOX2D_SOURCE_DIR}"
                  RESULT_VARIABLE fetched)
  if(NOT fetched EQUAL 0)
    message(FATAL_ERROR "Box2D's source package could not be fetched into ${CV_BOX2D_SOURCE_DIR}: "
                        "run scripts/fetch-box2d.sh, or give -DCV_BOX2D_SOURCE_DIR=<unpacked box2d 2.4.1>.")
  endif()
endif()
# Only the library, and a static one: its options take these values (a policy its old minimum version
# leaves unset).
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
set(BOX2D_BUILD_UNIT_TESTS OFF)
set(BOX2D_BUILD_TESTBED OFF)
set(BOX2D_BUILD_DOCS OFF)
set(BUILD_SHARED_LIBS OFF)
# Its headers are someone else's: their warnings are not ours to fix.
add_subdirectory("${CV_BOX2D_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/box2d" EXCLUDE_FROM_ALL SYSTEM)
add_library(box2d::box2d ALIAS box2d)
