#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs a function in a copy of this process and brings back its text. Much of the game's state is process-wide, so
// this is how a run starts afresh: fork before the game has started here.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<std::string()>& work);
    // Kills a child that nobody waited for.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // What the function returned. Throws std::runtime_error when it threw or the child died.
    std::string Wait();

private:
    int _id = 0;
    int _pipe = -1;
};

// work(0) to work(count - 1), each in a child of its own, as many at once as there are processors.
std::vector<std::string> RunInChildProcesses(int count, const std::function<std::string(int)>& work);
