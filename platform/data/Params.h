// The parameters of a statement, which names each with a leading colon.
#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

struct Param {
    QString Name;
    QVariant Value = {}; ///< its type is the parameter's type
};

using Params = QList<Param>;

/// In order of appearance, repeats included. Quoted text holds no parameters.
QStringList ParamNames(const QString& statement);
