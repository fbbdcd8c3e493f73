#pragma once
// A program started beside the test, with what it prints going to a file; stopped, if it still runs, when the
// object goes.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class BackgroundProcess
{
public:
    // Runs `arguments` (the program first, found on PATH) with the test's environment plus `settings`
    // ("NAME=value", taking the place of the test's own); standard output and error go to `output`. It inherits
    // the test's open descriptors that are not marked close-on-exec.
    BackgroundProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& settings,
                      const std::filesystem::path& output)
    {
        std::vector<std::string> environment = settings;
        for (char** entry = environ; *entry; ++entry) {
            std::string setting(*entry);
            std::string name = setting.substr(0, setting.find('=') + 1);
            bool replaced = false;
            for (const std::string& own : settings) {
                replaced = replaced || own.rfind(name, 0) == 0;
            }
            if (!replaced) {
                environment.push_back(setting);
            }
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::vector<char*> argv = pointers(arguments), envp = pointers(environment);
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~BackgroundProcess()
    {
        if (pid_ <= 0 || exitStatus()) {
            return;
        }
        // Asked first, so that it ends in good order; then told.
        ::kill(pid_, SIGTERM);
        for (int i = 0; i < 100 && !exitStatus(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!exitStatus()) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool started() const { return pid_ > 0; }

    // Its exit status once it has ended (-1 when a signal ended it); nothing while it runs.
    std::optional<int> exitStatus()
    {
        if (!status_ && pid_ > 0) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return status_;
    }

private:
    static std::vector<char*> pointers(const std::vector<std::string>& texts)
    {
        std::vector<char*> out;
        for (const std::string& text : texts) {
            out.push_back(const_cast<char*>(text.c_str()));
        }
        out.push_back(nullptr);
        return out;
    }

    pid_t pid_ = -1;
    std::optional<int> status_;
};
