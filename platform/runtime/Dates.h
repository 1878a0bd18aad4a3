// Dates and times. The suite's date-times are readings of the wall clock, with no zone. They are held as UTC, where
// every reading exists and no time-zone table is consulted.
#pragma once

#include <QDateTime>

struct TFormatSettings {
    QString ShortDateFormat;
};

/// Shared by every module of the process; starts from the locale, with a four-digit year.
TFormatSettings& FormatSettings();

QDateTime WallClock(QDate date, QTime time = QTime(0, 0));
/// To the second.
QDateTime Now();
/// Whole calendar years; 29 February becomes the 28th where it must. Raises EConvertError outside years 1 to 9999.
QDateTime IncYear(const QDateTime& moment, int years);

QString DateToStr(QDate date);
QString TimeToStr(QTime time);
/// The date alone at midnight.
QString DateTimeToStr(const QDateTime& moment);
/// Day, month and year in the order of `format`, with any separator and an optional time. Raises EConvertError.
QDateTime StrToDateTime(const QString& typed, const QString& format = FormatSettings().ShortDateFormat);
