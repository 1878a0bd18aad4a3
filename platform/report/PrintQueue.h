// Hands a finished document to a CUPS queue. Qt's printer would not tell what the queue answered.
#pragma once

#include <QMap>
#include <QString>

/// By their names in CUPS, such as "media" and "copies".
using JobOptions = QMap<QString, QString>;

/// Raises EInOutError, with the queue's reason, unless the queue has taken the whole job.
void SubmitJob(const QString& printer, const QString& title, const JobOptions& options, const QByteArray& pdf);
