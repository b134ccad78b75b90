# One folder under src/ is one library. tools/check/floors keeps its includes on lower floors.
# mibble_library(NAME [SOURCES ...] [DEPENDS mibble_x ...] [LIBRARIES external ...])
function(mibble_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LIBRARIES" ${ARGN})
  add_library(mibble_${name} STATIC ${ARG_SOURCES})
  target_include_directories(mibble_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(mibble_${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBRARIES})
endfunction()
