// A prepared report as Rich Text: each page becomes a table whose rows and cells lie where the page has its boxes.
#pragma once

#include "PreparedReport.h"

class Progress;
QByteArray ToRtf(const PreparedReport& report, const QString& creator, Progress& progress);
