# Installs Tarsil, Wendor and Mureth as desktop programs (binary and its
# lower-case command, menu entry, icons, manual pages, AppStream metadata) and
# packs them into one Debian package with CPack.
include(GNUInstallDirs)

set(DEMOS_PROGRAMS)
foreach(program IN ITEMS Tarsil Wendor Mureth)
  if(TARGET ${program})
    list(APPEND DEMOS_PROGRAMS ${program})
  endif()
endforeach()
if(NOT DEMOS_PROGRAMS)
  message(STATUS "Packaging: no program targets, nothing to install")
  return()
endif()

# The icons: one drawing per program, written by a build-time tool as SVG and
# painted as PNG at each size below, so both come from the same shapes.
set(DEMOS_ICON_SIZES 48 256)
set(DEMOS_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(DEMOS_ICON_DIR ${DEMOS_PACKAGING_DIR}/icons)

find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(icon_render
  ${CMAKE_CURRENT_LIST_DIR}/icon_render.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_svg.cpp)
target_link_libraries(icon_render PRIVATE demo_icon_art)
# Kept out of bin/, which holds only the programs.
set_target_properties(icon_render PROPERTIES
  AUTOMOC OFF
  RUNTIME_OUTPUT_DIRECTORY ${DEMOS_PACKAGING_DIR})

set(DEMOS_ICON_FILES)
foreach(icon IN ITEMS tarsil wendor mureth)
  list(APPEND DEMOS_ICON_FILES ${DEMOS_ICON_DIR}/${icon}.svg)
  foreach(size IN LISTS DEMOS_ICON_SIZES)
    list(APPEND DEMOS_ICON_FILES ${DEMOS_ICON_DIR}/${icon}-${size}.png)
  endforeach()
endforeach()
add_custom_command(
  OUTPUT ${DEMOS_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DEMOS_ICON_DIR}
  # A sanitised build must not fail on what Qt keeps until exit.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:icon_render> ${DEMOS_ICON_DIR} ${DEMOS_ICON_SIZES}
  DEPENDS icon_render
  COMMENT "Drawing the program icons"
  VERBATIM)
add_custom_target(demo_icons ALL DEPENDS ${DEMOS_ICON_FILES})

# demos_gzip(<source> <output>): compressed as Debian wants it, at the highest
# level and without the file's name and time, so builds repeat byte for byte.
set(DEMOS_GZIPPED)
function(demos_gzip source output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
  set(DEMOS_GZIPPED ${DEMOS_GZIPPED} ${output} PARENT_SCOPE)
endfunction()

# A symbolic link <folder>/<name> -> <target>, made at configure time and
# installed as a link.
function(demos_link target folder name)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${target} ${folder}/${name} SYMBOLIC)
endfunction()

set(DEMOS_MAN_DIR ${DEMOS_PACKAGING_DIR}/man)
set(DEMOS_MAN_LANGUAGES en pl)

# demos_install_program(<target> ICON <name> GENERIC_NAME <en> GENERIC_NAME_PL <pl>
#                       COMMENT <en> COMMENT_PL <pl> KEYWORDS <en>... KEYWORDS_PL <pl>...)
# Installs the program, its menu entry <name>.desktop and its icons named <name>.
function(demos_install_program target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG ""
    "ICON;GENERIC_NAME;GENERIC_NAME_PL;COMMENT;COMMENT_PL" "KEYWORDS;KEYWORDS_PL")
  if(NOT TARGET ${target})
    return()
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Debian ships programs without the compiler's notes (strip keeps them).
  if(CMAKE_OBJCOPY)
    install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}\")")
  endif()
  # The name users type, in lower case; the link keeps the program's own file
  # name, which gives the window titles.
  demos_link(${target} ${DEMOS_PACKAGING_DIR}/bin ${ARG_ICON})
  install(FILES ${DEMOS_PACKAGING_DIR}/bin/${ARG_ICON} DESTINATION ${CMAKE_INSTALL_BINDIR})

  # Manual pages in English and Polish, the lower-case command's a link.
  foreach(language IN LISTS DEMOS_MAN_LANGUAGES)
    if(language STREQUAL en)
      set(page_dir "")
    else()
      set(page_dir "${language}/")
    endif()
    set(built ${DEMOS_MAN_DIR}/${page_dir}man1)
    demos_gzip(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/man/${page_dir}${target}.1 ${built}/${target}.1.gz)
    demos_link(${target}.1.gz ${built} ${ARG_ICON}.1.gz)
    install(FILES ${built}/${target}.1.gz ${built}/${ARG_ICON}.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/${page_dir}man1)
  endforeach()
  set(DEMOS_GZIPPED ${DEMOS_GZIPPED} PARENT_SCOPE)

  install(FILES ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/metainfo/org.example.neuraldemos.${ARG_ICON}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(DESKTOP_NAME ${target})
  set(DESKTOP_EXEC ${target})
  set(DESKTOP_ICON ${ARG_ICON})
  set(DESKTOP_GENERIC_NAME "${ARG_GENERIC_NAME}")
  set(DESKTOP_GENERIC_NAME_PL "${ARG_GENERIC_NAME_PL}")
  set(DESKTOP_COMMENT "${ARG_COMMENT}")
  set(DESKTOP_COMMENT_PL "${ARG_COMMENT_PL}")
  # A CMake list joined by ';' with a closing ';' is the entry's list syntax.
  set(DESKTOP_KEYWORDS "${ARG_KEYWORDS};")
  set(DESKTOP_KEYWORDS_PL "${ARG_KEYWORDS_PL};")
  set(entry ${DEMOS_PACKAGING_DIR}/applications/${ARG_ICON}.desktop)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/app.desktop.in ${entry} @ONLY)
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  foreach(size IN LISTS DEMOS_ICON_SIZES)
    install(FILES ${DEMOS_ICON_DIR}/${ARG_ICON}-${size}.png
            DESTINATION ${icons}/${size}x${size}/apps RENAME ${ARG_ICON}.png)
  endforeach()
  install(FILES ${DEMOS_ICON_DIR}/${ARG_ICON}.svg DESTINATION ${icons}/scalable/apps)
endfunction()

demos_install_program(Tarsil ICON tarsil
  GENERIC_NAME "Perceptron Demo"
  GENERIC_NAME_PL "Demonstracja perceptronu"
  COMMENT "Watch a perceptron learn to separate two clusters of points"
  COMMENT_PL "Perceptron uczy się rozdzielać dwa skupiska punktów"
  KEYWORDS perceptron "neural network" "machine learning" classification
  KEYWORDS_PL perceptron "sieć neuronowa" "uczenie maszynowe" klasyfikacja)

demos_install_program(Wendor ICON wendor
  GENERIC_NAME "Back-Propagation Demo"
  GENERIC_NAME_PL "Metoda wstecznej propagacji błędu"
  COMMENT "Watch a two-layer network learn a circle by back-propagation with momentum"
  COMMENT_PL "Sieć dwuwarstwowa uczy się rozpoznawać koło metodą wstecznej propagacji błędu z momentem"
  KEYWORDS back-propagation "neural network" "multilayer perceptron" momentum
  KEYWORDS_PL "propagacja wsteczna" "sieć neuronowa" "perceptron wielowarstwowy" moment)

demos_install_program(Mureth ICON mureth
  GENERIC_NAME "Kohonen Network Demo"
  GENERIC_NAME_PL "Sieć Kohonena"
  COMMENT "Watch prototypes find their places by competitive learning, with a Voronoi map"
  COMMENT_PL "Prototypy uczą się konkurencyjnie i dzielą płaszczyznę na komórki Woronoja"
  KEYWORDS Kohonen "competitive learning" "vector quantization" Voronoi "neural network"
  KEYWORDS_PL Kohonen "uczenie konkurencyjne" "kwantyzacja wektorowa" Woronoj "sieć neuronowa")

# The package's copyright and changelog, where Debian looks for them.
set(DEMOS_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/neural-demos)
demos_gzip(${CMAKE_CURRENT_LIST_DIR}/doc/changelog ${DEMOS_PACKAGING_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/doc/copyright ${DEMOS_PACKAGING_DIR}/doc/changelog.gz
        DESTINATION ${DEMOS_DOC_DIR})
add_custom_target(demo_gzipped ALL DEPENDS ${DEMOS_GZIPPED})

# Installs into a throw-away folder and checks what lands there.
string(REPLACE ";" " " demos_installed "${DEMOS_PROGRAMS}")
add_test(NAME install_check
         COMMAND ${CMAKE_SOURCE_DIR}/scripts/install-check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install_check PROPERTIES
  ENVIRONMENT "INSTALL_CHECK_PROGRAMS=${demos_installed}"
  LABELS packaging
  TIMEOUT 60)

# The Debian package. Its dependencies are named for Debian 12 (bookworm): the
# Qt libraries (Charts for the learning curve), libxcb and the WebP and GIF
# libraries of the recordings the programs link, the xcb platform plugin Qt needs
# at run time, Qt's own Polish texts the programs load and the fonts the
# windows ask for. Under a Wayland compositor the windows open without
# XWayland when Qt's Wayland platform is there, so it is recommended.
set(demos_qt "${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR}.0")
set(demos_depends
  "libc6 (>= 2.34)"
  "libgcc-s1 (>= 3.0)"
  "libstdc++6 (>= 11)"
  "libqt6core6 (>= ${demos_qt})"
  "libqt6gui6 (>= ${demos_qt})"
  "libqt6widgets6 (>= ${demos_qt})"
  "libqt6charts6 (>= ${demos_qt})"
  "libxcb1"
  "libwebp7"
  "libwebpmux3"
  "libgif7"
  "qt6-qpa-plugins"
  "qt6-translations-l10n"
  "fonts-liberation"
  "fonts-comic-neue")
list(JOIN demos_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME neural-demos)
set(CPACK_PACKAGE_VERSION 1.1.0)
set(CPACK_PACKAGE_VENDOR "Neural Demos Team")
set(CPACK_PACKAGE_CONTACT "Neural Demos Team <neural-demos@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three small programs that show neural networks learning")
# CPack puts the summary above this as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Teaching programs that let a student watch a neural network learn on
two-dimensional data. Their windows speak Polish.
 - Tarsil: a perceptron learns to separate two clusters of points.
 - Wendor: a two-layer network learns a circle by back-propagation.
 - Mureth: a Kohonen network of prototypes paints its Voronoi map.
Each program opens one window and, on request, a second one that explains
what the plots show and counts what the network has done. A plot's menu
copies its picture, saves it as a PNG file or saves what the network has
learned as a CSV file. With --seed the same clicks give the same pictures
again; --help lists the options and keys.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
