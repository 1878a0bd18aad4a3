// Opening a file for the user. Off Windows it goes to the desktop's own viewer, as an argument and never through a
// command interpreter. Nothing waits for the viewer.
#pragma once

#include <QString>

/// Opens a document with the program of its type.
bool ShellExecuteW(const QString& path);
/// Understands the one command that the suite runs: "Notepad.exe", a blank and a path.
bool WinExec(const QString& commandLine);

/// Whether opening this file could run it: a program, script or shortcut of Windows or Linux. Windows goes by the name,
/// and other desktops may go by the content.
bool IsLaunchable(const QString& fileName, const QByteArray& content);
