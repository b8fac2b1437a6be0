/*
 * Starts a sibling program with a socket as its input, output and log, and reads memory figures
 * from Linux's `/proc`. Reading a line blocks until the child writes one or ends, and `ask` takes
 * the next unread line as its answer, so earlier output has to be read first.
 */
#include "playtest/bench/Process.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace lantern {
namespace {

double statusInMib(pid_t process, std::string_view field)
{
    std::ifstream status(fmt::format("/proc/{}/status", process));
    // A line such as `VmRSS: 204800 kB` gives 200: the conversion skips the blanks and stops at
    // the unit.
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    stopWithError(fmt::format("The system does not tell {} of process {}", field, process));
}

} // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments) : program_(program)
{
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec drops both ends in the child, but not the copies made for its three streams.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        stopWithError("Cannot open a line to " + program);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&streams, ends[1], stream);
    if (posix_spawn(&id_, path.c_str(), &streams, nullptr, words.data(), environ) != 0)
        stopWithError("Cannot start " + path);
    posix_spawn_file_actions_destroy(&streams);
    // With this copy closed, the child's death shows as end of file; otherwise a read would wait
    // for ever.
    close(ends[1]);
    line_ = fdopen(ends[0], "r");
}

Process::~Process()
{
    // The wait reaps the child, which would otherwise stay as a zombie.
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    std::fclose(line_);
}

std::string Process::readLine()
{
    std::array<char, 512> text{};
    if (!std::fgets(text.data(), text.size(), line_))
        stopWithError(program_ + " has ended early");
    return text.data();
}

void Process::waitForFirstFrame()
{
    while (readLine() != "The first frame is drawn\n") {
    }
}

double Process::ask()
{
    // Without the flag, a child that has ended would raise SIGPIPE here; with it, the read below
    // reports the end.
    send(fileno(line_), "\n", 1, MSG_NOSIGNAL);
    return std::stod(readLine());
}

double residentMemory(pid_t process)
{
    return statusInMib(process, "VmRSS:");
}

double peakResidentMemory(pid_t process)
{
    return statusInMib(process, "VmHWM:");
}

} // namespace lantern
