#pragma once

#include <QApplication>
#include <memory>

// The application object as the program makes it: it reads no command line (Qt is handed
// only the program's name), carries the desktop id that names the program to the desktop,
// and the program icon. A missing display ends the program with one line.
std::unique_ptr<QApplication> StartApplication(int argc, char** argv);

// The name of the desktop entry, the AppStream component and the Wayland app id.
inline constexpr char kDesktopId[] = "org.example.veltor.Veltor";
