#include "engine/platform/desktop/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

bool UrlOpener::Open(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        Log::Warning("cannot start xdg-open");
        return false;
    }
    if (child == 0) {
        // The grandchild runs the opener; the child exits at once so no zombie is left.
        if (fork() == 0) {
            execvp(argv[0], argv.data());
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status);
}

}  // namespace engine
