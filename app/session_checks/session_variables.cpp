/*
 * Overrides environment variables while one map keeps, by name, the value before the first
 * override and the latest one. The scoped object puts back the former for every entry, then the
 * latter; a name given back loses its entry, so later swaps pass it by.
 */
#include "app/session_checks/session_variables.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Values {
    std::optional<QByteArray> session;
    std::optional<QByteArray> program;
};

// By name, each variable set for the program; it is read and written on the GUI thread only.
std::map<std::string, Values>& Changed() {
    static std::map<std::string, Values> changed;
    return changed;
}

std::optional<QByteArray> ValueOf(const char* name) {
    // Empty and unset stay distinct, so an empty variable comes back empty, not removed.
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

void Put(const std::string& name, const std::optional<QByteArray>& value) {
    if (value) {
        qputenv(name.c_str(), *value);
    } else {
        qunsetenv(name.c_str());
    }
}

}  // namespace

void SetForTheProgram(const char* name, const std::optional<QByteArray>& value) {
    auto [at, first] = Changed().try_emplace(name);
    if (first) {
        // Read before Put overwrites it, and only for a new entry: with 50 in the session, setting
        // 72 then 96 still keeps 50.
        at->second.session = ValueOf(name);
    }
    at->second.program = value;
    Put(name, value);
}

void GiveBackToTheSession(const char* name) {
    if (const auto at = Changed().find(name); at != Changed().end()) {
        // Put comes before erase, which destroys the name and value it reads.
        Put(at->first, at->second.session);
        Changed().erase(at);
    }
}

WithTheSessionsVariables::WithTheSessionsVariables() {
    for (const auto& [name, values] : Changed()) {
        Put(name, values.session);
    }
}

WithTheSessionsVariables::~WithTheSessionsVariables() {
    for (const auto& [name, values] : Changed()) {
        Put(name, values.program);
    }
}

void EndUnlessReadableFile(const char* name, const char* so) {
    const QByteArray path = qgetenv(name);
    struct stat info {};
    if (path.isEmpty() || stat(path.constData(), &info) != 0) {
        return;
    }
    // stat follows symbolic links, so a link to a readable regular file passes.
    if (!S_ISREG(info.st_mode) || access(path.constData(), R_OK) != 0) {
        std::fprintf(stderr, "veltor: cannot open a window: %s=%s is not a readable file, %s\n",
                     name, path.constData(), so);
        std::_Exit(EXIT_FAILURE);
    }
}
