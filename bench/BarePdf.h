// The reference of the report benchmark: finished cells painted straight into a QPdfWriter.
#pragma once

#include "platform/report/PreparedReport.h"

void PaintBarePdf(const PreparedReport& cells, const QString& path);
