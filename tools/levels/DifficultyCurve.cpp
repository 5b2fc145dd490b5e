#include "tools/levels/DifficultyCurve.h"

#include "engine/platform/AtomicFileWriter.h"
#include "tools/levels/ScratchFolder.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace leveltools {

namespace {

// Runs the script on the table; it draws into pngPath. Its exit status, 127 when it cannot run.
int runScript(const std::string& csvPath, const std::string& pngPath) {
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

int failed(const std::string& why) {
    std::fprintf(stderr, "pellora-levels curve: %s\n", why.c_str());
    return 1;
}

} // namespace

int drawDifficultyCurve(const std::string& csvPath, const std::string& pngPath) {
    std::string error;
    if (!engine::AtomicFileWriter::checkOutputPath(pngPath, error)) {
        return failed(error);
    }
    // The script draws into a folder of our own; the picture then replaces the output as every
    // output of ours does.
    ScratchFolder scratch;
    if (scratch.path().empty()) {
        return failed("cannot make a temporary folder for the picture");
    }
    const std::string drawn = (scratch.path() / "curve.png").string();
    const int status = runScript(csvPath, drawn);
    if (status != 0) {
        return status;
    }
    std::ifstream in(drawn, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (!in || bytes.empty()) {
        return failed("the script drew no picture");
    }
    return engine::AtomicFileWriter::writeOutput(pngPath, bytes, error) ? 0 : failed(error);
}

} // namespace leveltools
