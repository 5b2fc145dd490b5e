#include "tools/levels/DifficultyCurve.h"

#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace leveltools {

int drawDifficultyCurve(const std::string& csvPath, const std::string& pngPath) {
    std::string python = PELLORA_PLOT_PYTHON;
    std::string script = PELLORA_CURVE_SCRIPT;
    std::string csv = csvPath;
    std::string png = pngPath;
    // Isolated (-I): the interpreter's own modules only, whatever PYTHONHOME, PYTHONPATH or a
    // user's site folder of another Python in the environment say.
    std::string isolated = "-I";
    char* arguments[] = {python.data(), isolated.data(), script.data(),
                         csv.data(),    png.data(),      nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, python.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        std::fprintf(stderr, "pellora-levels curve: cannot start %s\n", python.c_str());
        return 127;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}

} // namespace leveltools
