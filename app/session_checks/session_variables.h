#pragma once

#include <QByteArray>
#include <optional>

// The program sets some of the session's variables for itself: Qt starts without an input
// method, a bus that does not answer is replaced for the run, a scale factor below 1 is
// taken as 1. Each is set here, which keeps the session's own value, so that what the program
// starts (the web browser About opens) gets the session's values back.

// Sets `name` to `value`, or unsets it when none, for the program; the session's value is
// kept from the first time.
void SetForTheProgram(const char* name, const std::optional<QByteArray>& value);
// Gives `name` the session's own value again, for good.
void GiveBackToTheSession(const char* name);

// While it lives (around starting another program), every variable set for the program has
// the session's own value.
class WithTheSessionsVariables {
  public:
    WithTheSessionsVariables();
    ~WithTheSessionsVariables();
    WithTheSessionsVariables(const WithTheSessionsVariables&) = delete;
    WithTheSessionsVariables& operator=(const WithTheSessionsVariables&) = delete;
};

// A variable that names a file a library reads as the program starts must, when it names
// something, name a regular file that can be read: a FIFO or a device such as /dev/zero is read
// forever. Otherwise one line, "NAME=value is not a readable file, `so`", and status 1. A name
// that is not there is left to the library, which goes without it.
void EndUnlessReadableFile(const char* name, const char* so);
