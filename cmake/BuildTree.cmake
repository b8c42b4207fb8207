# What the build tree offers to programs run from it, set up once every target
# exists (a deferred call at the end of the top-level directory):
#
# - Every folder that holds an executable gets a link `assets` to the source
#   tree's assets/ folder. Programs look for their assets beside their executable
#   (platform/core/Resources.h), so a game, a test or a benchmark started from the
#   build tree reads the source tree's assets with no option and no path
#   compiled in; an installed game reads its copy under share/.
# - Targets defined under tests/, bench/ and tools/ see CW_SOURCE_DIR, the source
#   tree's path, for the fixtures, word lists and reference pictures they read or
#   write. The game libraries and the game executables never do: nothing shipped
#   knows where it was built.

function(cw_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    cw_collect_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(cw_prepare_build_tree)
  cw_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(linked "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${source_dir})
    if(rel MATCHES "^(tests|bench|tools)(/|$)")
      target_compile_definitions(${target} PRIVATE CW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    endif()
    if(type STREQUAL "EXECUTABLE")
      get_target_property(binary_dir ${target} BINARY_DIR)
      get_target_property(output_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
      if(output_dir)
        set(binary_dir ${output_dir})
      endif()
      if(NOT binary_dir IN_LIST linked)
        list(APPEND linked ${binary_dir})
        file(MAKE_DIRECTORY ${binary_dir})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${binary_dir}/assets SYMBOLIC)
      endif()
    endif()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL cw_prepare_build_tree)
