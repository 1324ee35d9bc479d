// Runs a piece of a unit test in a forked child process, so that a fault
// the code under test fails to catch ends the child, not the test runner.
#ifndef RAVIX_TESTS_UNIT_CHILD_PROCESS_HPP
#define RAVIX_TESTS_UNIT_CHILD_PROCESS_HPP

#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ravix_tests {

// What the child wrote, or how it died: "killed by signal N" or "exited
// with N" when it did not come back through the normal path.
inline std::string run_in_child(std::function<std::string()> const& body) {
    int fds[2];
    if (pipe(fds) != 0)
        return "pipe failed";
    pid_t const pid = fork();
    if (pid < 0)
        return "fork failed";
    if (pid == 0) {
        close(fds[0]);
        // A child that dies of a signal on purpose leaves no core file.
        rlimit const no_core = {0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        std::string report;
        try {
            report = body();
        } catch (...) {
            report = "exception escaped the child's body";
        }
        for (std::size_t done = 0; done < report.size();) {
            ssize_t const n = write(fds[1], report.data() + done, report.size() - done);
            if (n <= 0)
                _exit(3);
            done += static_cast<std::size_t>(n);
        }
        // _exit: the parent's buffered output and atexit work stay the parent's.
        _exit(0);
    }
    close(fds[1]);
    std::string report;
    char chunk[4096];
    for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;)
        report.append(chunk, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "exited with " + std::to_string(WEXITSTATUS(status));
    return report;
}

} // namespace ravix_tests

#endif
