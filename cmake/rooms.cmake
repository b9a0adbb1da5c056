# The rooms of src/ (docs/architecture.md), one static library each.
#
#   starledger_room(NAME [BELOW ROOM...] [SOURCES FILE...] [EXCLUDE FILE...])
#
# makes the library starledger_NAME of src/NAME/*.cpp (not the *_test.cpp,
# not the EXCLUDE names, with the SOURCES added) and links it to the rooms
# BELOW it, which must have been made before. A room's include path holds
# only a folder of its own under the build directory, rooms/NAME/, whose one
# entry NAME leads to src/NAME/; a room sees another's headers only through
# the include paths of the rooms it links. So an upward include is no file:
# the build fails with "listings/layout.h: No such file or directory".
#
# The rooms are kept in the global property STARLEDGER_ROOMS, bottom first
# (tests/CMakeLists.txt compiles each room's unit tests with its include
# path), and their sources in STARLEDGER_CORE_SOURCES (the fuzz build
# compiles them again).
function(starledger_room name)
  cmake_parse_arguments(PARSE_ARGV 1 ROOM "" "" "BELOW;SOURCES;EXCLUDE")
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  foreach(excluded ${ROOM_EXCLUDE})
    list(REMOVE_ITEM sources ${folder}/${excluded})
  endforeach()
  list(APPEND sources ${ROOM_SOURCES})

  set(include_root ${PROJECT_BINARY_DIR}/rooms/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)

  add_library(starledger_${name} STATIC ${sources})
  target_include_directories(starledger_${name} PUBLIC ${include_root})
  foreach(below ${ROOM_BELOW})
    if(NOT TARGET starledger_${below})
      message(FATAL_ERROR "room ${name}: the room ${below} below it is not made yet")
    endif()
    target_link_libraries(starledger_${name} PUBLIC starledger_${below})
  endforeach()
  # Economy figures must not fuse multiply and add: every step is rounded on its own.
  target_compile_options(starledger_${name} PRIVATE -ffp-contract=off)

  set_property(GLOBAL APPEND PROPERTY STARLEDGER_ROOMS ${name})
  set_property(GLOBAL APPEND PROPERTY STARLEDGER_CORE_SOURCES ${sources})
endfunction()
