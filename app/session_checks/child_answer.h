#pragma once

// How long a part of the session may take to answer the program as it starts: a bus or a
// display on a loaded machine, or one that starts its services on demand, answers within a
// second or two; one that has not in four will not (docs/design.md, "How long a start may
// wait").
inline constexpr int kPatienceMs = 4000;

#include <sys/types.h>

// What a question asked in a child process met.
struct ChildAnswer {
    enum Kind { kAnswered, kSilent, kNotAsked } kind;
    char said;    // the child's byte, when it answered
    pid_t child;  // the child kept, or 0
};

// Asks `ask(argument, answer)` in a child process, which writes one byte to the descriptor
// `answer`; a child that has said nothing within kPatienceMs is ended. For the libraries that
// wait without a limit of their own (a TCP host that drops packets, a peer that goes silent),
// which a thread could not be taken back from. kNotAsked when no child could be made.
//
// A child that has answered is ended at once, or with `keep` left running, holding what it
// opened, until EndChild (or the program's end, which ends it too).
ChildAnswer AskInChild(void (*ask)(const char* argument, int answer), const char* argument,
                       bool keep = false);
void EndChild(pid_t child);
