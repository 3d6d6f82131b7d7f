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
# Debian's Maintainer field must name someone to write to.
set(RUVA_MAINTAINER "Ruva Life developers <ruvalife@users.noreply.github.com>" CACHE STRING
    "The package's maintainer, name <address>")
# Debian keeps games in /usr/games; a prefix of one's own may want bin.
set(RUVA_INSTALL_BINDIR games CACHE STRING "Where the program is installed, under the prefix")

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

# The man page, made from the table --help prints.
add_executable(ruva_manpage packaging/ManPageExport.cpp)
target_link_libraries(ruva_manpage PRIVATE ruva_app)
target_compile_options(ruva_manpage PRIVATE ${RUVA_WARNINGS})
set(RUVA_MANPAGE ${CMAKE_BINARY_DIR}/ruvalife.6)
add_custom_command(OUTPUT ${RUVA_MANPAGE}.gz
    COMMAND ruva_manpage ${RUVA_MANPAGE} ${PROJECT_VERSION} ${RUVA_RELEASE_DATE}
    COMMAND gzip -9nf ${RUVA_MANPAGE}
    DEPENDS ruva_manpage
    COMMENT "Writing the man page")
add_custom_target(ruva_manpage_file ALL DEPENDS ${RUVA_MANPAGE}.gz)

# This version's release notes, one a line, go into both the changelog and the metainfo.
file(STRINGS ${RUVA_PACKAGING_DIR}/release-notes.txt RUVA_RELEASE_NOTES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${RUVA_PACKAGING_DIR}/release-notes.txt)
set(RUVA_CHANGELOG_NOTES)
set(RUVA_METAINFO_NOTES)
foreach(note ${RUVA_RELEASE_NOTES})
    list(APPEND RUVA_CHANGELOG_NOTES "  * ${note}")
    list(APPEND RUVA_METAINFO_NOTES "          <li>${note}</li>")
endforeach()
list(JOIN RUVA_CHANGELOG_NOTES "\n" RUVA_CHANGELOG_NOTES)
list(JOIN RUVA_METAINFO_NOTES "\n" RUVA_METAINFO_NOTES)
execute_process(COMMAND ${Python3_EXECUTABLE} -c
    "import datetime, email.utils, sys; print(email.utils.format_datetime(datetime.datetime.fromisoformat(sys.argv[1] + 'T12:00:00+00:00')))"
    ${RUVA_RELEASE_DATE}
    OUTPUT_VARIABLE RUVA_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${RUVA_PACKAGING_DIR}/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/changelog
    COMMENT "Packing the changelog")
add_custom_target(ruva_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)

include(GNUInstallDirs)
install(TARGETS ruvalife RUNTIME DESTINATION ${RUVA_INSTALL_BINDIR})
# The level and the texts only: the town's map is for whoever edits the level.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ruvalife/content
    FILES_MATCHING PATTERN "*.json")
# The system's DejaVu Sans (fonts-dejavu-core), linked rather than copied, as Debian shares
# fonts; the cut copy is for the browser, where every byte is downloaded.
# A prefix other than /usr links to the font where it lies.
file(RELATIVE_PATH RUVA_FONT_LINK /usr/share/ruvalife/assets ${RUVA_FONT_SOURCE})
install(CODE "
    set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/ruvalife/assets\")
    set(target ${RUVA_FONT_SOURCE})
    if(CMAKE_INSTALL_PREFIX STREQUAL /usr)
        set(target ${RUVA_FONT_LINK})
    endif()
    file(MAKE_DIRECTORY \"\${dir}\")
    file(CREATE_LINK \"\${target}\" \"\${dir}/DejaVuSans.ttf\" SYMBOLIC)")
install(FILES ${RUVA_MANPAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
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
set(CPACK_PACKAGE_CONTACT ${RUVA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "adventure game in a 3D town maze")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Ruva Life is a single-player adventure: swipe through the roads of a\n"
    "small town, help its people with their tasks and follow the story through\n"
    "seven episodes. The texts are in English and Russian.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ruvalife)
# Stripped as Debian strips, also of the compiler's notes (cmake/StripProgram.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/StripProgram.cmake)
set(CPACK_RUVA_BINDIR ${RUVA_INSTALL_BINDIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Debian's libraries, never bundled.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, \
libglfw3 (>= 3.3), libgles2, libopenal1, libasound2, fonts-dejavu-core")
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
