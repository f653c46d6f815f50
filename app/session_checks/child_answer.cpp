/*
 * Forks a child to ask what might block, and waits on a pipe for its one byte. The time limit is
 * the parent's poll, so a stuck child can be killed.
 */
#include "app/session_checks/child_answer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

void EndChild(pid_t child) {
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

ChildAnswer AskInChild(void (*ask)(const char* argument, int answer), const char* argument,
                       bool keep) {
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) {
        return {ChildAnswer::kNotAsked, 0, 0};
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // A kept child goes with the program however it ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect sends no death signal, so a changed parent
        // pid ends the child here.
        if (getppid() != parent) {
            _exit(0);
        }
        close(pipe[0]);
        ask(argument, pipe[1]);
        _exit(0);
    }
    // Once this write end is closed, a child that exits without writing gives end of file, so read
    // returns 0 without the full wait.
    close(pipe[1]);
    char said = 0;
    bool answered = false;
    if (child > 0) {
        pollfd ready{pipe[0], POLLIN, 0};
        answered = poll(&ready, 1, kPatienceMs) == 1 && read(pipe[0], &said, 1) == 1;
        if (!(answered && keep)) {
            EndChild(child);
        }
    }
    close(pipe[0]);
    if (child < 0) {
        return {ChildAnswer::kNotAsked, 0, 0};
    }
    return {answered ? ChildAnswer::kAnswered : ChildAnswer::kSilent, said,
            answered && keep ? child : 0};
}
