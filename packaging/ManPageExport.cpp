// ruva_manpage: writes the man page at build time from the table --help prints, so the two
// never differ. Usage: ruva_manpage FILE VERSION DATE
#include <cstdio>
#include <fstream>

#include "app/HelpText.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: ruva_manpage FILE VERSION DATE\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << HelpText::ManPage(argv[2], argv[3]);
    if (!out.flush()) {
        std::fprintf(stderr, "ruva_manpage: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
