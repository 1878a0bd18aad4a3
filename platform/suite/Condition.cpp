/*
 * Builds the text of a WHERE clause and its parameters from a list of conditions joined by AND; an
 * empty list gives an empty text. One Builder serves the whole list, because it numbers the
 * parameters P_QBE_1, P_QBE_2 and so on as it collects them. Texts are compared with LIKE, other
 * values by comparison or range, where a date-time at midnight counts as its whole day. Column
 * names enter the text as they stand, so they must be valid SQL.
 */
#include "Condition.h"

#include <QDateTime>
#include <QSet>

namespace {

bool IsWholeDay(const QVariant& value)
{
    const auto* moment = ValueIn<QDateTime>(value);
    return moment && moment->time() == QTime(0, 0);
}

/// The first value that `value` stands for. SQLite compares dates as texts, and one stored with no time comes first.
QVariant StartOf(const QVariant& value)
{
    return IsWholeDay(value) ? value.toDate().toString(Qt::ISODate) : value;
}

/// The last value that `value` stands for.
QVariant EndOf(const QVariant& value)
{
    // Midnight of the 5th becomes 23:59:59 of the 5th, the last moment of that day in the whole
    // seconds that ToSql writes.
    return IsWholeDay(value) ? value.toDateTime().addDays(1).addSecs(-1) : value;
}

QString EscapeWildcards(QString text)
{
    // The '!' has to be doubled first, or those put before % and _ would be doubled too. '50%_!'
    // becomes '50!%!_!!'.
    return text.replace('!', "!!").replace('%', "!%").replace('_', "!_");
}

class Builder
{
public:
    explicit Builder(bool ignoreCase)
        : m_ignoreCase(ignoreCase)
    {
    }

    Params Values;

    QString Term(const Condition& condition)
    {
        const QString& column = condition.Column;
        // The cast lets a column of any type be compared with ''. NULL counts as empty here, and
        // IsFilled leaves it out because NULL <> '' is not true.
        if (condition.Test == Comparison::IsEmpty)
            return QString("COALESCE(CAST(%1 AS TEXT), '') = ''").arg(column);
        if (condition.Test == Comparison::IsFilled)
            return QString("CAST(%1 AS TEXT) <> ''").arg(column);
        const QString test = ValueIn<QString>(condition.Value) ? TextTest(condition) : RangeTest(condition);
        // NOT of an unknown result is still unknown, so rows with NULL would drop out without the
        // first test.
        return condition.Test == Comparison::NotEqual ? QString("(%1 IS NULL OR NOT (%2))").arg(column, test) : test;
    }

private:
    QString Bound(const QVariant& value)
    {
        Values.append({QString("P_QBE_%1").arg(Values.size() + 1), value});
        return ':' + Values.last().Name;
    }

    QString RangeTest(const Condition& condition)
    {
        const QString& column = condition.Column;
        switch (condition.Test) {
        case Comparison::Less:
            // Less and AtLeast look at the start of a day, AtMost and Greater at its end, so
            // 'greater than the 5th' begins with the 6th.
            return column + " < " + Bound(StartOf(condition.Value));
        case Comparison::AtMost:
            return column + " <= " + Bound(EndOf(condition.Value));
        case Comparison::Greater:
            return column + " > " + Bound(EndOf(condition.Value));
        case Comparison::AtLeast:
            return column + " >= " + Bound(StartOf(condition.Value));
        default: {
            const QString from = Bound(StartOf(condition.Value));
            // Equal and NotEqual use Value for both ends, so a whole day matches any time within
            // it.
            const QString to = Bound(EndOf(condition.Test == Comparison::Between ? condition.Until : condition.Value));
            return column + " BETWEEN " + from + " AND " + to;
        }
        }
    }

    QString TextTest(const Condition& condition)
    {
        QString wanted = condition.Value.toString();
        // Unlike '=' on fixed-width columns, LIKE may count the padding, so trailing blanks are
        // cut first.
        QString column = QString("RTRIM(%1)").arg(condition.Column);
        if (m_ignoreCase)
            Capitalize(column, wanted);
        const bool anyStart = condition.Test == Comparison::Contains;
        const bool anyEnd = anyStart || condition.Test == Comparison::StartsWith;
        const QString pattern = (anyStart ? "%" : "") + EscapeWildcards(wanted) + (anyEnd ? "%" : "");
        return column + " LIKE " + Bound(pattern) + " ESCAPE '!'";
    }

    // UPPER knows only ASCII in SQLite and in a C-locale PostgreSQL, so the other letters sought are raised one by one.
    void Capitalize(QString& column, QString& wanted)
    {
        column = "UPPER(" + column + ')';
        QSet<QChar> raised;
        for (QChar& letter : wanted) {
            letter = letter.toUpper();
            // UPPER already deals with ASCII, and a letter needs replacing only once. Seeking
            // 'ñandú' wraps the column in two REPLACE calls, for ñ and for ú.
            if (letter.unicode() < 0x80 || letter == letter.toLower() || raised.contains(letter))
                continue;
            raised.insert(letter);
            const QString small = Bound(QString(letter.toLower()));
            column = QString("REPLACE(%1, %2, %3)").arg(column, small, Bound(QString(letter)));
        }
    }

    bool m_ignoreCase;
};

} // namespace

WhereClause ToWhereClause(const QList<Condition>& conditions, bool ignoreCase)
{
    Builder builder(ignoreCase);
    QStringList terms;
    for (const Condition& condition : conditions)
        terms.append(builder.Term(condition));
    return {terms.join(" AND "), builder.Values};
}
