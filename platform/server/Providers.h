// The providers of the application server: the query that each one supplies, and the table that it lets clients write.
#pragma once

#include <QString>

struct Provider {
    /// Empty when the client sends the command text. May use `CurrentCompanyParam` beside the client's parameters.
    QString Query = {};
    /// Empty when the provider only reads.
    QString Table = {};
    /// The key column that the server fills in a new row, counting within the rest of the key.
    QString Counter = {};
    /// Runs in the transaction of a deletion, with the row's key columns as parameters.
    QString OnDelete = {};
    /// Selects, by a new row's key columns, the row that it belongs to. That one must exist until the new one is
    /// stored.
    QString Owner = {};

    /// Raises EDatabaseError for an unknown name.
    static const Provider& Named(const QString& name);
};

/// Bound by the server to the company being worked on.
inline constexpr auto CurrentCompanyParam = "EMPRESA_ACTUAL";
