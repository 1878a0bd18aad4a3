// The conditions of a query by example and the SQL that they become. Values are always parameters, never text.
#pragma once

#include "platform/data/FieldDef.h"
#include "platform/data/Params.h"

enum class Comparison {
    Equal,
    NotEqual,
    Less,
    AtMost,
    Greater,
    AtLeast,
    Between,
    Contains,
    StartsWith,
    IsEmpty,
    IsFilled,
};

struct Condition {
    QString Column;
    Comparison Test = Comparison::Equal;
    /// Of the column's type. A date with no time stands for the whole day.
    QVariant Value = {};
    QVariant Until = {}; ///< the other end of `Between`
};

struct WhereClause {
    QString Text; ///< without the word WHERE
    Params Values;
};

/// All of `conditions` at once.
WhereClause ToWhereClause(const QList<Condition>& conditions, bool ignoreCase);
