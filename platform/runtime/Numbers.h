// Numbers and money as the user's locale writes them.
#pragma once

#include <QString>

/// Up to 15 significant digits and no grouping: an identification reads 1032456789.
QString FloatToStr(double value);
/// Two decimals, thousands grouped, behind whatever `pattern` has before its digits, as in "$ ###,##0.00".
QString FormatFloat(const QString& pattern, double value);
/// Two decimals in the locale's currency format, or behind a "$" where it has none.
QString FormatMoney(double value);

/// Takes the locale's separators and a currency sign. Raises EConvertError, also beyond 15 integer digits.
double StrToFloat(const QString& text);
/// Takes decimal digits with an optional sign. Raises EConvertError.
int StrToInt(const QString& text);

/// An amount as a whole number of cents: the form in which money is compared.
double Cents(double amount);
