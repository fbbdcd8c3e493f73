#pragma once
// Runs a shell command line as a user would and keeps its exit status and what it printed.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

struct Outcome
{
    int status = -1;
    std::vector<std::string> lines;
};

// Runs a shell command line and collects what it printed, line by line.
inline Outcome run(const std::string& command)
{
    Outcome result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::string line;
    while (fgets(buffer.data(), buffer.size(), pipe)) {
        line += buffer.data();
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            result.lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty()) {
        result.lines.push_back(line);
    }
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
