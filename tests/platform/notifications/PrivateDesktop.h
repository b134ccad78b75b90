// A notification daemon of the tests' own: a virtual display, a private session bus and dunst on it. The real
// user's bus and daemon are never reached while it lives.
#pragma once
#include "platform/process/Program.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace mibble::fixtures {

class PrivateDesktop {
public:
    PrivateDesktop()
    {
        _display = ":" + Trim(Start({ "Xvfb", "-displayfd", "3", "-nolisten", "tcp" }, 3));
        _busAddress = Trim(Start({ "dbus-daemon", "--session", "--nofork", "--print-address=3" }, 3));
        Set("DISPLAY", _display);
        Set("DBUS_SESSION_BUS_ADDRESS", _busAddress);
        Start({ "dunst" }, -1);
        for (int tries = 0; Count() != 0; ++tries) {
            if (tries == 100)
                throw std::runtime_error("dunst did not come up on the private bus");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;
    ~PrivateDesktop()
    {
        for (auto it = _started.rbegin(); it != _started.rend(); ++it) {
            ::kill(*it, SIGTERM);
            ::waitpid(*it, nullptr, 0);
        }
        for (const auto& [name, value] : _previous)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

    // The notifications on screen now, or -1 when the daemon does not answer.
    int Count()
    {
        auto text = Trim(Run({ "dunstctl", "count", "displayed" }));
        return text.empty() ? -1 : std::stoi(text);
    }
    // What the daemon keeps of the notifications that have gone, as JSON.
    std::string History() { return Run({ "dunstctl", "history" }); }
    // Presses the newest notification, as a click on it would.
    void Press() { Run({ "dunstctl", "action", "0" }); }

private:
    static std::string Trim(std::string text)
    {
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        return text;
    }
    void Set(const std::string& name, const std::string& value)
    {
        const char* old = std::getenv(name.c_str());
        _previous.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    // Starts a program; with `outputFd` set, reads its first line from that descriptor.
    std::string Start(const std::vector<std::string>& arguments, int outputFd)
    {
        int pipeFds[2] = { -1, -1 };
        if (outputFd >= 0 && ::pipe2(pipeFds, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        pid_t pid = Spawn(arguments, outputFd >= 0 ? pipeFds[1] : -1, outputFd);
        _started.push_back(pid);
        if (outputFd < 0)
            return {};
        ::close(pipeFds[1]);
        std::string line;
        char c = 0;
        while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(pipeFds[0]);
        if (line.empty())
            throw std::runtime_error(arguments[0] + " did not start");
        return line;
    }

    // Runs a program to its end and gives what it wrote.
    static std::string Run(const std::vector<std::string>& arguments)
    {
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        pid_t pid = Spawn(arguments, pipeFds[1], 1);
        ::close(pipeFds[1]);
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
    }

    static pid_t Spawn(const std::vector<std::string>& arguments, int writeFd, int asFd)
    {
        std::vector<char*> argv = platform::ArgumentPointers(arguments);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (asFd != 1)
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        if (writeFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, writeFd, asFd);
        pid_t pid = 0;
        int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
            throw std::runtime_error("cannot start " + arguments[0]);
        return pid;
    }

    std::string _display;
    std::string _busAddress;
    std::vector<pid_t> _started;
    std::vector<std::pair<std::string, std::optional<std::string>>> _previous;
};

} // namespace mibble::fixtures
