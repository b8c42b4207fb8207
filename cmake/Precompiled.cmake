# Precompiled headers: the standard library for every library, plus
# GoogleTest and GoogleMock for the tests. Parsed once per build instead of
# once per source file; only system headers, so editing a game header never
# rebuilds them.
option(CW_PRECOMPILED_HEADERS "Precompile the standard and test headers" ON)

set(CW_STD_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <filesystem>
  <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string>
  <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)

if(CW_PRECOMPILED_HEADERS)
  add_library(cw_pch_std OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_precompile_headers(cw_pch_std PRIVATE ${CW_STD_HEADERS})
  # Compiled as the layers are: position-independent when they are shared.
  set_target_properties(cw_pch_std PROPERTIES POSITION_INDEPENDENT_CODE ${CW_SHARED_LAYERS})
  cw_set_warnings(cw_pch_std)
endif()

# cw_use_std_pch(<target>): the target compiles with the standard headers precompiled.
function(cw_use_std_pch target)
  if(CW_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM cw_pch_std)
  endif()
endfunction()

# The tests' header set; made once the test packages are found.
function(cw_make_test_pch)
  if(CW_PRECOMPILED_HEADERS)
    add_library(cw_pch_test OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(cw_pch_test PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(cw_pch_test PRIVATE ${CW_STD_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
    cw_set_warnings(cw_pch_test)
  endif()
endfunction()

# cw_use_test_pch(<target>): the target compiles with the tests' headers precompiled.
function(cw_use_test_pch target)
  if(CW_PRECOMPILED_HEADERS AND TARGET cw_pch_test)
    target_precompile_headers(${target} REUSE_FROM cw_pch_test)
  endif()
endfunction()
