# The contact sheets of the drawn pictures in docs/art: scripts/art-sheets.sh builds this
# program and runs it.
add_executable(ruva_art_sheets packaging/ArtSheets.cpp)
target_link_libraries(ruva_art_sheets PRIVATE ruva_art)
target_compile_options(ruva_art_sheets PRIVATE ${RUVA_WARNINGS})
