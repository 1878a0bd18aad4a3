// Whole files, read and written with a Spanish message when it fails.
#pragma once

#include <QFileDevice>

#include <optional>

/// Raises EInOutError.
QByteArray ReadWholeFile(const QString& path);

/// The new file takes the place of `path` only when it is complete: after a failure there is no partial file and an
/// earlier one is untouched. Raises EInOutError.
void WriteWholeFile(const QString& path, const QByteArray& content,
                    std::optional<QFileDevice::Permissions> permissions = {});

[[noreturn]] void RaiseWriteError(const QFileDevice& file);
