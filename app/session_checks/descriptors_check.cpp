/*
 * Raises a short soft limit to exactly kDescriptorsNeeded, or exits; a limit that cannot be read
 * passes.
 */
#include "app/session_checks/descriptors_check.h"

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

void CheckDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kDescriptorsNeeded) {
        return;
    }
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= kDescriptorsNeeded) {
        // The hard limit stays as it was, so no privilege is needed: soft 16, hard 4096 becomes 32
        // and 4096.
        limit.rlim_cur = kDescriptorsNeeded;
        if (setrlimit(RLIMIT_NOFILE, &limit) == 0) {
            return;
        }
    }
    std::fprintf(stderr,
                 "veltor: cannot start: the session allows %llu open files (ulimit -n); the "
                 "game needs %u\n",
                 static_cast<unsigned long long>(limit.rlim_max), kDescriptorsNeeded);
    std::_Exit(EXIT_FAILURE);
}
