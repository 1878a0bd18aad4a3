/*
 * Quoted text and double colons are matched first and capture nothing, so "x::int = :id" yields
 * only "id".
 */
#include "Params.h"

#include <QRegularExpression>

QStringList ParamNames(const QString& statement)
{
    static const QRegularExpression token(R"('[^']*'|"[^"]*"|::|:([A-Za-z_]\w*))");
    QStringList names;
    for (const auto& match : token.globalMatch(statement)) {
        if (match.hasCaptured(1))
            names.append(match.captured(1));
    }
    return names;
}
