# Shared compiler settings: strict warnings and the sanitizer build.
# Line tables are enough for backtraces and sanitizer reports and keep a
# build of a hundred test programs small; CW_FULL_DEBUG_INFO is for gdb.
option(CW_FULL_DEBUG_INFO "Full debug information instead of line tables" OFF)
add_compile_options(-pipe)
if(NOT CW_FULL_DEBUG_INFO)
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
endif()
if(CW_SANITIZE)
  # Lets the few tests that are too slow under the sanitizers step aside there.
  add_compile_definitions(CW_SANITIZED=1)
  # -O1 as the sanitizer makers advise: faster, smaller, and reports as exact.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O1)
  add_link_options(-fsanitize=address,undefined)
endif()

function(cw_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # g++ 12 at -O2 reports -Warray-bounds, -Wstringop-overflow and -Wstringop-overread inside
  # libstdc++'s string concatenation (GCC bugs 105651 and 105329), where
  # nothing overflows.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-array-bounds>
                           $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-stringop-overflow>
                           $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-stringop-overread>)
  endif()
  if(CW_STRICT)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# cw_add_test(<name> SOURCES ... [LIBS ...] [TIMEOUT seconds]): one GoogleTest
# executable registered with CTest; each test may take 120 s unless told otherwise.
function(cw_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  cw_set_warnings(${name})
  cw_use_test_pch(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy" TIMEOUT ${ARG_TIMEOUT})
endfunction()
