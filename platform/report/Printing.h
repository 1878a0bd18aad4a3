// Printing: the whole document is made first, and then goes to its queue or its file in one step.
#pragma once

#include "PreparedReport.h"

class QPrinter;

/// Prints as the settings of `printer` ask, within the printable area of the report's paper, or of the queue's own
/// where it lacks that one. Raises on failure, and `Cancelled` when the user stops it; nothing is printed then.
void Print(const PreparedReport& report, QPrinter& printer);
