/*
 * Runs a program through the shell, with its input, output and errors in files of a scratch
 * folder, so no pipe can fill up and stall either side.
 */
#include "support/Process.h"

#include "platform/desktop/Files.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

namespace brimvalo {

Process::Process(const std::string& command, const std::string& input) {
    std::ofstream(streams.path / "in") << input;
    // The two folders come in as $1 and $2, quoted, so spaces in them do no harm. `exec` puts the
    // program in the shell's place, so `id` is the program's own and `Kill` reaches it.
    const std::string line = fmt::format("BUILD=$1; exec env {} <\"$2/in\" >\"$2/out\" 2>\"$2/errors\"", command);
    const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const char* words[]{"sh", "-c", line.c_str(), "sh", build.c_str(), streams.path.c_str(), nullptr};
    if (posix_spawnp(&id, "sh", nullptr, nullptr, const_cast<char**>(words), environ) != 0)
        throw std::runtime_error("can't run " + command);
}

Process::~Process() {
    // Zero means already waited for; kill(0) would signal the test's own process group.
    if (id != 0) Kill();
}

Process::Outcome Process::Finish() {
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(streams.path / "out").value_or(""),
            ReadFile(streams.path / "errors").value_or("")};
}

Process::Outcome Process::Kill() {
    kill(id, SIGKILL);
    return Finish();
}

bool AppearsSoon(const std::filesystem::path& file) {
    for (int tries = 0; !std::filesystem::exists(file); ++tries) {
        // 6000 tries of 10 ms make the minute.
        if (tries == 6000) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace brimvalo
