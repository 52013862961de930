// Runs the built vexlor-cli with arguments and collects its exit status and output.
#pragma once

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vexlor::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Slurp(int fd) {
    std::string s;
    char buf[65536];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) s.append(buf, static_cast<size_t>(n));
    return s;
}

struct CliOptions {
    unsigned alarmSeconds = 0;    // end a run that hangs with SIGALRM after this long
    std::optional<uid_t> user;    // run as this user (and its own group); needs root
};

// In a forked child: becomes the run's user, restores the signals a test runner may ignore,
// and executes vexlor-cli with `args`. Never returns.
[[noreturn]] inline void ExecCli(const std::vector<std::string>& args, const CliOptions& options) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(sig, SIG_DFL);
    if (options.user) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(*options.user) != 0 || ::setuid(*options.user) != 0)
            ::_exit(126);
    }
    if (options.alarmSeconds > 0) ::alarm(options.alarmSeconds);
    std::vector<char*> argv;
    std::string exe = VEXLOR_CLI_PATH;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
}

// Starts vexlor-cli with its output thrown away; the caller waits for the returned pid.
inline pid_t StartCli(const std::vector<std::string>& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ExecCli(args, {});
    }
    return pid;
}

inline CliResult RunCli(const std::vector<std::string>& args, const CliOptions& options = {}) {
    char outName[] = "/tmp/vexlor-cli-out-XXXXXX";
    char errName[] = "/tmp/vexlor-cli-err-XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    CliResult r;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        ExecCli(args, options);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    ::lseek(outFd, 0, SEEK_SET);
    ::lseek(errFd, 0, SEEK_SET);
    r.out = Slurp(outFd);
    r.err = Slurp(errFd);
    ::close(outFd);
    ::close(errFd);
    ::unlink(outName);
    ::unlink(errName);
    return r;
}

}  // namespace vexlor::test
