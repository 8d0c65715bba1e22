// Running part of a test in a forked child, for faults that must not reach the test process: a file-size
// limit standing for a full disk, or privileges dropped so that a read-only directory stops writes.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace testing_support {

// Runs `body` in a child process and returns the text it returned, or a line
// starting with "child:" when the child did not finish normally.
inline std::string runInChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "child: no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        const std::string answer = body();
        size_t written = 0;
        while (written < answer.size()) {
            const ssize_t n = write(pipeFds[1], answer.data() + written, answer.size() - written);
            if (n <= 0) break;
            written += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(pipeFds[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child: ended with status " + std::to_string(status);
    return answer;
}

// In a child: files may grow to no more than `bytes` (writes past it fail with
// EFBIG, as on a full disk, instead of raising SIGXFSZ). Raising it again frees the "disk".
inline void limitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// In a child: a user whose writes the file modes stop. Root writes through any
// mode, so a child running as root takes the unprivileged "nobody" user; false
// when it cannot.
inline bool dropRootPrivileges() {
    if (geteuid() != 0) return true;
    constexpr uid_t kNobody = 65534;
    return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace testing_support
