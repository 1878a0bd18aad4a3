// The ANSI code page of the suite's text files: Windows-1252.
#pragma once

#include <QByteArray>
#include <QString>

/// A character that the code page lacks becomes "?".
QByteArray ToAnsi(const QString& text);
