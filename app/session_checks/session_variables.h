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
