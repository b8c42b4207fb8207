# What `cmake --install` puts under the prefix, and the Debian package that
# `cpack -G DEB` makes of it:
#
#   bin/<Game>                               both games
#   share/<Game>/                            each game's assets
#   share/applications/<id>.desktop          desktop entries
#   share/icons/hicolor/<N>x<N>/apps/<id>.png
#   share/metainfo/<id>.metainfo.xml         AppStream metadata
#   share/doc/crosswords-games/              the data notices
#
# Each game gets its own assets folder, share/<Game>, because that is where it
# looks (beside its executable: ../share/<Game>, platform/core/Resources.h) and
# because a game's folder then holds its own build targets only; the other
# assets (puzzles, styles, sounds, texts) are the same in both, about 3 MB, and
# the package's compression stores the second copy almost for free. The word lists stay out:
# only the puzzle generator reads them. bin/ and share/ are fixed names, not
# GNUInstallDirs variables, since the games find share/ from bin/.

set(CW_PACKAGE_NAME crosswords-games)
set(CW_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(CW_ICON_SIZES 16 24 32 48 64 128 192 256 512)

# A build with shared layers installs them beside the games' private folder.
if(CW_SHARED_LAYERS)
  # Each layer finds the layers it links in its own folder.
  set_target_properties(${CW_LAYERS} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${CW_LAYERS} LIBRARY DESTINATION lib/${CW_PACKAGE_NAME} COMPONENT games)
endif()

foreach(game ${CW_GAMES})
  set(id ${CW_APP_ID_${game}})
  if(CW_SHARED_LAYERS)
    set_target_properties(${game} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/${CW_PACKAGE_NAME}")
  endif()
  install(TARGETS ${game} RUNTIME DESTINATION bin COMPONENT games)
  # Every asset folder but the word lists, and of the build targets only the game's own.
  set(other_targets "")
  foreach(other ${CW_GAMES})
    if(NOT other STREQUAL game)
      list(APPEND other_targets REGEX "/assets/targets/${other}$" EXCLUDE)
    endif()
  endforeach()
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/${game} COMPONENT games
          REGEX "/assets/lexicon$" EXCLUDE ${other_targets})

  install(FILES ${CW_PACKAGING_DIR}/${id}.desktop DESTINATION share/applications COMPONENT games)
  foreach(size ${CW_ICON_SIZES})
    install(FILES ${CW_PACKAGING_DIR}/icons/hicolor/${size}x${size}/apps/${id}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT games)
  endforeach()
  # The release in the metadata is the project's version.
  configure_file(${CW_PACKAGING_DIR}/${id}.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${id}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${id}.metainfo.xml DESTINATION share/metainfo COMPONENT games)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/NOTICE DESTINATION share/doc/${CW_PACKAGE_NAME} COMPONENT games)

# The Debian package. Its run-time dependencies are read from the installed
# executables (dpkg-shlibdeps); the fonts are found by family name at run time,
# so their packages are named here.
set(CPACK_PACKAGE_NAME ${CW_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Crosswords")
set(CPACK_PACKAGE_CONTACT "Crosswords developers <crosswords@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arrow-word crossword games: Zorvik Crosswords and Lumeth Crosswords")
set(CPACK_PACKAGE_DESCRIPTION "Two arrow-word crossword games for the desktop. The clues stand inside the grid and their arrows show where each answer starts; pick a difficulty, type the answers, ask for hints. Puzzles in English and German.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${CW_PACKAGE_NAME})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-inter, fonts-comic-neue")
include(CPack)
