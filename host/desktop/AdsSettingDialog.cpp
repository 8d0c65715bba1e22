// The ads setting's message box in a child process, and reading its answer without blocking.
#include "desktop/AdsSettingDialog.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"

// Runs the ads settings screen as a child process and carries its answer back through a pipe. The
// parent spawns a program with standard output redirected into the pipe and wraps the process id
// and read end in a question object. Its owner polls that object, which collects output without
// blocking and settles on a choice once the child has exited. The child's side shows the message
// box and prints one word, which the parent matches as text.
extern char** environ;

namespace host {
namespace {

constexpr const char* kDialogOption = "--ads-setting-dialog";

// The line break is part of the match, so a cut-off "allow" counts as Keep, as do "keep" and the
// empty output of a child that died early.
AdsChoice choiceFromAnswer(const std::string& answer) {
    if (answer == "allow\n") return AdsChoice::Allow;
    if (answer == "opt-out\n") return AdsChoice::OptOut;
    return AdsChoice::Keep;
}

class ChildQuestion final : public AdsQuestion {
public:
    ChildQuestion(pid_t pid, int answerFd) : pid_(pid), answerFd_(answerFd) {}

    ~ChildQuestion() override {
        if (pid_ > 0) {
            // The application ends while the screen is open: close it with it.
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (answerFd_ >= 0) ::close(answerFd_);
    }

    AdsChoice poll() override {
        if (pid_ <= 0) return choice_;
        readAvailable();
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == 0) return AdsChoice::Pending;
        // Zero makes later polls return the stored choice and stops the destructor from signalling
        // a reaped id, which the system may have given to another process.
        pid_ = 0;
        // The child may have written between the first read and its exit; now that it has ended,
        // its whole answer is in the pipe.
        readAvailable();
        choice_ = choiceFromAnswer(answer_);
        return choice_;
    }

private:
    void readAvailable() {
        char buffer[64];
        ssize_t got;
        while (answerFd_ >= 0 && (got = ::read(answerFd_, buffer, sizeof buffer)) > 0 &&
               answer_.size() < 64) {
            answer_.append(buffer, static_cast<size_t>(got));
        }
    }

    pid_t pid_;
    int answerFd_;
    std::string answer_;
    AdsChoice choice_ = AdsChoice::Keep;
};

}  // namespace

std::unique_ptr<AdsQuestion> startAdsQuestion(const std::vector<std::string>& argv) {
    int fds[2];
    if (argv.empty() || ::pipe2(fds, O_CLOEXEC) != 0) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot show the ads settings (%s)",
                     argv.empty() ? "no program" : std::strerror(errno));
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on standard output loses the close-on-exec flag, so it alone survives into the
    // child's program.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno, and takes argv[0] as a path
    // without searching PATH.
    const int error = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (error != 0) {
        ::close(fds[0]);
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot show the ads settings: '%s' (%s)",
                     argv[0].c_str(), std::strerror(error));
        return nullptr;
    }
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    return std::make_unique<ChildQuestion>(pid, fds[0]);
}

std::unique_ptr<AdsQuestion> askAdsSettingInDialog(const std::string& program, bool allowedNow) {
    if (!engine::MessageBox::canShow()) {
        engine::logf(engine::LogLevel::Info, "BRIDGE",
                     "no ads settings screen under a headless video driver");
        return nullptr;
    }
    return startAdsQuestion(
        {program, std::string(kDialogOption) + "=" + (allowedNow ? "allowed" : "opted-out")});
}

int runAdsSettingDialog(bool allowedNow) {
    const std::string message =
        std::string("Interest-based ads with the advertising id are ") +
        (allowedNow ? "allowed" : "opted out") +
        " on this computer.\n\nLunadex's consent popups wait until this setting matches your answer: "
        "allow them after agreeing, opt out after disagreeing.";
    const int keep = allowedNow ? 1 : 0;
    const std::optional<int> pressed = engine::MessageBox::show(
        "Ads settings", message, {"Opt out of interest-based ads", "Allow interest-based ads"}, keep, keep);
    // Button 0 opts out and button 1 allows. With ads allowed now, keep is 1: button 1 prints
    // "keep" and button 0 "opt-out".
    const char* answer = !pressed || *pressed == keep ? "keep" : *pressed == 1 ? "allow" : "opt-out";
    std::printf("%s\n", answer);
    return 0;
}

}  // namespace host
