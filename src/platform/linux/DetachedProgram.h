#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tovanel {

// Starts a program detached from Tovanel with its arguments as bytes. QProcess takes QString arguments and writes
// them out as UTF-8, so a file's path that is not UTF-8 would reach the program as another path; these bytes reach it
// unchanged. The program is found in PATH first; a short-lived /bin/sh puts it in the background and leaves, so that
// it outlives nothing of ours and is reaped by the system (the shell itself is reaped on the pool). No shell parses
// the arguments: they are the shell's positional parameters. False when the program is not found or the shell cannot
// be started.
bool startDetachedProgram(const QString& program, const QList<QByteArray>& arguments);

} // namespace tovanel
