// The suite's fixed "C:\" paths on a system that has no such drive.
#pragma once

#include <QString>

/// A "C:\" path becomes one under the folder of the setting UnidadC, each name matched without regard to case where
/// something of that name exists. Any other path comes back as it is.
QString NativePath(const QString& path);

/// What follows the last backslash, slash or colon of a name that came from outside, so that it can only mean a file
/// directly inside a folder. Raises when that is empty, "." or "..", or holds a control character.
QString SafeFileName(const QString& name);
