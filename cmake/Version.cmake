# The project's version for --version: a generated header, <cw/Version.h>, with
# the version of project() at the top of the tree. Link Crosswords::Version to include it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${CMAKE_BINARY_DIR}/generated/cw/Version.h @ONLY)
add_library(cw_version INTERFACE)
target_include_directories(cw_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
add_library(Crosswords::Version ALIAS cw_version)
