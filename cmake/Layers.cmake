# One library per row of the layer table in docs/architecture.md: the
# .cpp files directly in the row's folder, linked PUBLIC to the row's links.
# In the app folder, each game's main (*Main.cpp) is left to its executable.
if(CW_SHARED_LAYERS)
  set(CW_LAYER_TYPE SHARED)
else()
  set(CW_LAYER_TYPE STATIC)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)
cw_read_layer_table(${CMAKE_SOURCE_DIR}/docs/architecture.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/architecture.md)

foreach(layer ${CW_LAYERS})
  # A build may leave out back ends it replaces (the browser build, cmake/Web.cmake).
  if(layer IN_LIST CW_LAYERS_LEFT_OUT)
    continue()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${CW_LAYER_${layer}_FOLDER}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${layer} ${CW_LAYER_TYPE} ${sources})
  target_include_directories(${layer} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${layer} PUBLIC ${CW_LAYER_${layer}_LINKS})
  cw_set_warnings(${layer})
  cw_use_std_pch(${layer})
endforeach()

# The whole game logic, for tests, benchmarks and tools.
add_library(cw_game INTERFACE)
target_link_libraries(cw_game INTERFACE cw_scenes)

# Every build checks the includes of the layer folders against the table.
add_custom_target(cw_check_layers ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/tests/architecture/CheckLayers.cmake
  COMMENT "Checking includes against the layer table"
  VERBATIM)
