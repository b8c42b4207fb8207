# Shared compiler settings: strict warnings and the sanitizer build.
if(CW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(cw_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CW_STRICT)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# cw_add_test(<name> SOURCES ... [LIBS ...]): one GoogleTest executable registered with CTest.
function(cw_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  cw_set_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy" TIMEOUT 120)
endfunction()
