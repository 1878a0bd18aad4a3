// A prepared report as a file: a signature line, a line with the SHA-256 of the rest, and the pages as JSON.
#pragma once

#include "PreparedReport.h"

QByteArray Serialize(const PreparedReport& report);
/// Raises for anything but a whole and sound report.
PreparedReport Deserialize(const QByteArray& bytes);
