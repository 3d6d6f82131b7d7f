# Run by CPack on the staged files before packing: strips the program as Debian's dh_strip
# does, the symbols and the compilers' .comment and .note sections.
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/${CPACK_RUVA_BINDIR}/*)
foreach(program ${programs})
    execute_process(COMMAND strip --strip-unneeded --remove-section=.comment
        --remove-section=.note ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
