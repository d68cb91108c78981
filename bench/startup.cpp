// Start-up to the first painted frame, and peak memory, of each program's real
// executable, as ratios to a bare Qt Widgets program with one label that is built
// in the same tree with the same flags. Every round starts the yardstick and each
// program once, in turn, so that all of them meet the same load on the machine.
//
// Usage: bench_startup ROUNDS BASELINE NAME=EXECUTABLE...

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Launch {
    bool ok = false;
    double startupMs = 0;
    long peakKiB = 0;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `exe` with the first-frame report asked for, reads the moment of its
// first frame, and collects its peak resident memory once it has ended.
Launch launch(const std::string& exe)
{
    Launch result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return result;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "ORVIK_FIRST_FRAME=", 18) != 0)
            env.emplace_back(*e);
    }
    env.emplace_back("ORVIK_FIRST_FRAME=1");
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = exe;
    char* argv[] = {path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t pid = 0;
    const long long started = monotonicNs();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return result;
    }

    std::string out;
    char buffer[256];
    pollfd watch{pipeFds[0], POLLIN, 0};
    const long long deadline = started + 30LL * 1000000000LL;
    for (;;) {
        const long long left = (deadline - monotonicNs()) / 1000000;
        if (left <= 0 || poll(&watch, 1, static_cast<int>(left)) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) { }
    long long frame = 0;
    const std::size_t at = out.find("first-frame ");
    if (at != std::string::npos)
        frame = std::atoll(out.c_str() + at + 12);
    result.ok = frame > started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.startupMs = static_cast<double>(frame - started) / 1e6;
    result.peakKiB = usage.ru_maxrss;
    return result;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Subject {
    std::string name;
    std::string exe;
    std::vector<double> startupMs;
    std::vector<double> peakKiB;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROUNDS BASELINE NAME=EXECUTABLE...\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<Subject> subjects{{"baseline (one QLabel)", argv[2], {}, {}}};
    for (int k = 3; k < argc; ++k) {
        const std::string arg = argv[k];
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos)
            return 2;
        subjects.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}});
    }

    // A first round that is not counted brings the libraries and fonts into the
    // page cache.
    for (Subject& s : subjects)
        launch(s.exe);
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        for (Subject& s : subjects) {
            const Launch l = launch(s.exe);
            if (!l.ok) {
                std::fprintf(stderr, "%s: no first frame reported\n", s.name.c_str());
                ++failures;
                continue;
            }
            s.startupMs.push_back(l.startupMs);
            s.peakKiB.push_back(static_cast<double>(l.peakKiB));
        }
    }

    const double baseStart = median(subjects[0].startupMs);
    const double basePeak = median(subjects[0].peakKiB);
    std::printf("| Program | Start-up to first frame, median (ms) | Ratio | Peak memory, median "
                "(MiB) | Ratio | Runs |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Subject& s : subjects) {
        const double start = median(s.startupMs);
        const double peak = median(s.peakKiB);
        std::printf("| %s | %.1f | %.2f | %.1f | %.2f | %zu |\n", s.name.c_str(), start,
                    baseStart > 0 ? start / baseStart : 0, peak / 1024,
                    basePeak > 0 ? peak / basePeak : 0, s.startupMs.size());
    }
    return failures == 0 ? 0 : 1;
}
