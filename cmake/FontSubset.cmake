# The game's font: Debian's DejaVu Sans cut at build time to the characters the game's sources
# and content hold (cmake/font_chars.py), so the browser fetches a few kilobytes instead of the
# whole typeface. Makes ${RUVA_FONT_BUILT} and the target ruva_font that writes it.
# The host's files, also when cross-building for the browser.
find_file(RUVA_FONT_SOURCE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED
    NO_CMAKE_FIND_ROOT_PATH)
find_program(RUVA_PYFTSUBSET pyftsubset REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(RUVA_FONT_BUILT ${CMAKE_BINARY_DIR}/assets/DejaVuSans.ttf)
set(RUVA_FONT_CHARS ${CMAKE_BINARY_DIR}/assets/font-chars.txt)
# Runs on every build; the list is rewritten only when the set changes, so the font is cut
# again only then.
add_custom_target(ruva_font_chars
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/font_chars.py ${RUVA_FONT_CHARS}
        ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/content
    BYPRODUCTS ${RUVA_FONT_CHARS}
    COMMENT "Listing the characters the game draws"
    VERBATIM)
# No hinting (the glyph rasteriser ignores it), no font-tool stamp table, and none of the
# layout tables (kerning, ligatures, alternates, maths): the game draws each character's own
# glyph, so the glyphs those tables would add are left out too.
add_custom_command(OUTPUT ${RUVA_FONT_BUILT}
    COMMAND ${RUVA_PYFTSUBSET} ${RUVA_FONT_SOURCE} --text-file=${RUVA_FONT_CHARS}
        --output-file=${RUVA_FONT_BUILT} --no-hinting --drop-tables+=FFTM,GDEF,GPOS,GSUB,MATH
    DEPENDS ${RUVA_FONT_CHARS} ${RUVA_FONT_SOURCE} ruva_font_chars
    COMMENT "Cutting the font to the game's characters"
    VERBATIM)
add_custom_target(ruva_font ALL DEPENDS ${RUVA_FONT_BUILT})
