/*
 * Forks a child to do the work and carries its text back through a pipe. The child writes and
 * exits; the parent reads to the end of the pipe and then collects the exit status, which tells a
 * result from an error message.
 */
#include "support/ChildProcess.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <deque>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Never returns, and runs no destructors: the objects around it are the parent's.
[[noreturn]] void RunAndExit(const std::function<std::string()>& work, int pipe) {
    std::string text;
    bool succeeded = false;
    try {
        text = work();
        succeeded = true;
    } catch (const std::exception& error) {
        text = error.what();
    }
    std::FILE* parent = fdopen(pipe, "w");
    succeeded &= parent && std::fwrite(text.data(), 1, text.size(), parent) == text.size();
    // `_exit` does not flush, so the text and all that the work printed would be lost without
    // this.
    std::fflush(nullptr);
    _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<std::string()>& work) {
    std::fflush(nullptr);  // or the child would print it again
    int ends[2];
    if (pipe(ends) != 0 || (_id = fork()) < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (_id == 0) {
        close(ends[0]);
        RunAndExit(work, ends[1]);
    }
    // The parent's copy of the writing end must go, or reading would never come to an end.
    close(ends[1]);
    _pipe = ends[0];
}

ChildProcess::~ChildProcess() {
    if (_id > 0) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    close(_pipe);
}

std::string ChildProcess::Wait() {
    std::string text;
    char chunk[BUFSIZ];
    // Reads everything before waiting: a child with more text than the pipe holds cannot exit
    // until somebody reads it.
    for (ssize_t count; (count = read(_pipe, chunk, sizeof chunk)) > 0;) text.append(chunk, count);

    int status = 0;
    // Clearing the id keeps the destructor from killing or awaiting a process that is already
    // gone.
    waitpid(std::exchange(_id, 0), &status, 0);
    if (WIFSIGNALED(status))
        throw std::runtime_error(fmt::format("the child process died of signal {}", WTERMSIG(status)));
    if (status != 0) throw std::runtime_error("the child process failed: " + text);
    return text;
}

std::vector<std::string> RunInChildProcesses(int count, const std::function<std::string(int)>& work) {
    // `hardware_concurrency` may answer 0.
    const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
    std::deque<ChildProcess> running;
    std::vector<std::string> results;
    for (int next = 0; next < count || !running.empty();) {
        if (next < count && running.size() < processors) {
            running.emplace_back([&work, index = next++] { return work(index); });
        } else {
            // Waits for the oldest child, even if a later one is done sooner, so the results stay
            // in the order of their index.
            results.push_back(running.front().Wait());
            running.pop_front();
        }
    }
    return results;
}
