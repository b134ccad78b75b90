# One folder under src/ is one library. Its floor decides what it may link: only lower floors.
set(MIBBLE_FLOORS
  engine 0 utils 1 platform 1 navigation 2 corvel 2 analytics 3 services 4 content 5 ui 5
  flow 6 minigame 7 menu 8 onboarding 8 games 8 app 9)

function(mibble_floor out folder)
  list(FIND MIBBLE_FLOORS ${folder} index)
  if(index EQUAL -1)
    message(FATAL_ERROR "unknown folder ${folder}")
  endif()
  math(EXPR index "${index} + 1")
  list(GET MIBBLE_FLOORS ${index} floor)
  set(${out} ${floor} PARENT_SCOPE)
endfunction()

# mibble_library(NAME folder [SOURCES ...] [DEPENDS mibble_x ...] [LIBRARIES external ...])
function(mibble_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LIBRARIES" ${ARGN})
  add_library(mibble_${name} STATIC ${ARG_SOURCES})
  target_include_directories(mibble_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(mibble_${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBRARIES})
  set_target_properties(mibble_${name} PROPERTIES MIBBLE_FOLDER ${name})
endfunction()
