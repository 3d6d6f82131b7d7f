# Installing and packaging the game: the program, its content, font, icons, menu entry and
# AppStream metainfo under a standard prefix, and a Debian package of that (cpack -G DEB).
# The program finds its files relative to its own executable, so any prefix works.

target_compile_definitions(ruvalife PRIVATE RUVA_VERSION="${PROJECT_VERSION}")
if(EMSCRIPTEN)
    return()
endif()

set(RUVA_APP_ID io.github.ruvalife)
set(RUVA_RELEASE_DATE 2026-12-24)
set(RUVA_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

add_executable(ruva_icons packaging/IconExport.cpp)
target_link_libraries(ruva_icons PRIVATE ruva_art)
target_compile_options(ruva_icons PRIVATE ${RUVA_WARNINGS})

# The game's sounds as WAV files, for the pictures in docs/sounds (scripts/sound-sheets.sh).
add_executable(ruva_sounds packaging/SoundExport.cpp)
target_link_libraries(ruva_sounds PRIVATE ruva_art)
target_compile_options(ruva_sounds PRIVATE ${RUVA_WARNINGS})

set(RUVA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(RUVA_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(RUVA_ICON_FILES)
foreach(size ${RUVA_ICON_SIZES})
    list(APPEND RUVA_ICON_FILES ${RUVA_ICON_DIR}/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${RUVA_ICON_FILES}
    COMMAND ruva_icons ${RUVA_ICON_DIR}
    DEPENDS ruva_icons
    COMMENT "Drawing the game's icons")
add_custom_target(ruva_icon_files ALL DEPENDS ${RUVA_ICON_FILES})

if(NOT RUVA_DESKTOP)
    return()
endif()

include(GNUInstallDirs)
install(TARGETS ruvalife RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ruvalife/content)
install(FILES ${RUVA_FONT_BUILT} DESTINATION ${CMAKE_INSTALL_DATADIR}/ruvalife/assets)
foreach(size ${RUVA_ICON_SIZES})
    install(FILES ${RUVA_ICON_DIR}/icon-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${RUVA_APP_ID}.png)
endforeach()
install(FILES ${RUVA_PACKAGING_DIR}/${RUVA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${RUVA_PACKAGING_DIR}/${RUVA_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/${RUVA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${RUVA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${RUVA_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${RUVA_PACKAGING_DIR}/LICENSES.txt DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ruvalife)
set(CPACK_PACKAGE_VENDOR "Ruva Life")
set(CPACK_PACKAGE_CONTACT "Ruva Life developers <ruvalife@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Adventure game in a 3D town maze")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Ruva Life is a single-player adventure: swipe through the roads of a small town, help its\n"
    "people with their tasks and find the way out of the maze. Texts in English and Russian.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/ruvalife/ruvalife)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ruvalife)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Debian's libraries, never bundled.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libglfw3 (>= 3.3), libgles2, libopenal1")
include(CPack)

if(RUVA_TESTS)
    enable_testing()
    # Packs the build, unpacks the package into a scratch root and plays the installed copy.
    add_test(NAME package_installs_and_runs
        COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/package-test.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(package_installs_and_runs PROPERTIES TIMEOUT 600)
    # The server of the browser build: safe paths, pre-compressed files, MIME types.
    add_test(NAME web_server COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/test_web_server.py)
endif()
