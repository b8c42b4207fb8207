# The browser build of both games (scripts/web.sh configures it with emcmake):
#
#   emcmake cmake -S . -B build/web -DCW_WEB=ON -DCW_WEB_PREFIX=<web libraries>
#
# The game layers are built as in the desktop build; the desktop's back ends
# (platform/sdl as a whole, libcurl, the desktop's picture decoder and app/)
# are left out, and platform/web takes their place: the SDL2 window, painter,
# fonts, input and audio of platform/sdl, with the browser's main loop, fetch,
# storage, language, colour scheme, safe area and tabs. There is no fontconfig,
# D-Bus or libcurl in it. The C libraries (SDL2 and its companions, SQLite)
# come from CW_WEB_PREFIX, built by scripts/web/deps.sh.
#
# Each game is one page in site/<Game>/ of the build folder: index.html,
# index.js, index.wasm, index.data (assets and fonts, loaded as files), the web
# app manifest, the service worker and the icons.

if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "CW_WEB needs the Emscripten toolchain: configure with emcmake cmake.")
endif()
set(CW_WEB_PREFIX "$ENV{HOME}/.cache/crosswords-web/prefix" CACHE PATH "Where scripts/web/deps.sh installed the web libraries")
if(NOT EXISTS ${CW_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "No web libraries in ${CW_WEB_PREFIX}: run scripts/web.sh first.")
endif()
set(CW_WEB_FONT_DIR "/usr/share/fonts" CACHE PATH "Where the font packages put their files")
list(PREPEND CMAKE_FIND_ROOT_PATH ${CW_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${CW_WEB_PREFIX})

# C++ exceptions are caught in the game (start-up, stored values): catching on.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# libc++ 13 of Emscripten 3.1.6 lacks a few C++20 headers: platform/web/compat.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/platform/web/compat)
if(TARGET cw_pch_std)
  target_compile_options(cw_pch_std PRIVATE -fexceptions)
  target_include_directories(cw_pch_std SYSTEM BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/platform/web/compat)
endif()

find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
# No threads in the page: the game's locks are there for the desktop's worker threads.
add_library(Threads::Threads INTERFACE IMPORTED)

function(cw_web_library name file)
  add_library(${name} STATIC IMPORTED)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${CW_WEB_PREFIX}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES "${CW_WEB_PREFIX}/include;${CW_WEB_PREFIX}/include/SDL2")
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()
cw_web_library(cw_web_zlib libz.a)
cw_web_library(cw_web_freetype libfreetype.a cw_web_zlib)
cw_web_library(cw_web_harfbuzz libharfbuzz.a cw_web_freetype)
cw_web_library(SDL2::SDL2 libSDL2.a)
cw_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 cw_web_harfbuzz cw_web_freetype)
cw_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
cw_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)

set(CW_LAYERS_LEFT_OUT cw_sdl cw_curl cw_app)
include(${CMAKE_SOURCE_DIR}/cmake/Layers.cmake)

# The web back end, with platform/sdl but for what only a desktop has: its
# command line (CLI11), its colour scheme (D-Bus), its fonts (fontconfig; the
# page answers the same lookup), its replays and the application around them.
# A static library: only what the page's back end uses is linked.
file(GLOB cw_web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp ${CMAKE_SOURCE_DIR}/platform/sdl/*.cpp)
list(FILTER cw_web_sources EXCLUDE REGEX
  "/platform/sdl/(AppOptions|DesktopAppearance|FontconfigLookup|ReplayPlayer|ReplayScript|SdlApplication|SdlDeviceInfo)\\.cpp$")
add_library(cw_web STATIC ${cw_web_sources})
target_include_directories(cw_web PUBLIC ${CMAKE_SOURCE_DIR})
# platform/sdl's font lookup is answered from the page's fonts (BundledFontLookup.cpp).
target_include_directories(cw_web PRIVATE ${CMAKE_SOURCE_DIR}/platform/web/include)
target_link_libraries(cw_web PUBLIC cw_ui cw_store SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
  SDL2_image::SDL2_image)
cw_set_warnings(cw_web)
# The lookup's header holds a fontconfig handle that the page's lookup never needs.
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/web/BundledFontLookup.cpp PROPERTIES
  COMPILE_OPTIONS -Wno-unused-private-field)

# The games' pages.
set(CW_WEB_FONTS
  truetype/dejavu/DejaVuSans.ttf opentype/inter/Inter-Light.otf opentype/inter/Inter-SemiBold.otf
  opentype/comic-neue/ComicNeue-Regular.otf opentype/comic-neue/ComicNeue-Bold.otf)
set(CW_WEB_ASSET_FOLDERS localization otherapps previews puzzles sounds styles)
set(CW_WEB_ICON_SIZES 128 192 256 512)

foreach(game ${CW_GAMES})
  set(id ${CW_APP_ID_${game}})
  set(site ${CMAKE_BINARY_DIR}/site/${game})
  string(REPLACE "Crosswords" "" short ${game})
  add_executable(${game} ${CMAKE_SOURCE_DIR}/web/app/${short}WebMain.cpp ${CMAKE_SOURCE_DIR}/web/app/WebGame.cpp)
  target_link_libraries(${game} PRIVATE cw_scenes cw_sdlimage cw_web Crosswords::Version)
  cw_set_warnings(${game})
  set_target_properties(${game} PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${site})

  set(preload "")
  set(data_files "")
  foreach(folder ${CW_WEB_ASSET_FOLDERS})
    list(APPEND preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/${folder}@/assets/${folder}")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/${folder}/*)
    list(APPEND data_files ${files})
  endforeach()
  list(APPEND preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/targets/${game}@/assets/targets/${game}")
  list(APPEND preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/targets/DebugSettings.json@/assets/targets/DebugSettings.json")
  foreach(font ${CW_WEB_FONTS})
    get_filename_component(name ${font} NAME)
    list(APPEND preload "SHELL:--preload-file ${CW_WEB_FONT_DIR}/${font}@/fonts/${name}")
    list(APPEND data_files ${CW_WEB_FONT_DIR}/${font})
  endforeach()

  # The page, its manifest and service worker, filled in per game; the name a
  # phone shows under the icon is the selected target's AppName.
  file(READ ${CMAKE_SOURCE_DIR}/assets/targets/${game}/Targets.json targets)
  string(JSON selected GET "${targets}" SelectedIndex)
  string(JSON CW_WEB_TITLE GET "${targets}" Targets ${selected} AppName)
  set(CW_WEB_GAME ${game})
  set(CW_WEB_VERSION ${PROJECT_VERSION})
  configure_file(${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_BINARY_DIR}/web/${game}/shell.html @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${site}/manifest.webmanifest @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/web/sw.js ${site}/sw.js @ONLY)
  foreach(size ${CW_WEB_ICON_SIZES})
    configure_file(${CMAKE_SOURCE_DIR}/packaging/icons/hicolor/${size}x${size}/apps/${id}.png ${site}/icon-${size}.png COPYONLY)
  endforeach()

  target_link_options(${game} PRIVATE
    # The HTML minifier of Debian's emscripten is not packaged: the page stays as written.
    --shell-file ${CMAKE_BINARY_DIR}/web/${game}/shell.html -sMINIFY_HTML=0
    --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js
    ${preload}
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_cw_scene_dump,_cw_page_hidden
    -sEXPORTED_RUNTIME_METHODS=FS,ENV,IDBFS
    # What SDL2's audio calls from its JavaScript (Emscripten's own SDL2 port adds the same).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-audio-functions.json)
  # The page reads its assets from its data file: no link to the source tree's
  # assets beside it (cmake/BuildTree.cmake makes one for every executable).
  add_custom_command(TARGET ${game} POST_BUILD COMMAND ${CMAKE_COMMAND} -E rm -f ${site}/assets VERBATIM)
  set_property(TARGET ${game} APPEND PROPERTY LINK_DEPENDS
    ${CMAKE_SOURCE_DIR}/web/pre.js ${CMAKE_BINARY_DIR}/web/${game}/shell.html ${data_files})
endforeach()
