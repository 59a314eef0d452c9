#pragma once

#include "storage/ClipColumns.h"
#include "storage/ClipRow.h"
#include "storage/DatabaseConnection.h"
#include "storage/DatabaseValue.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovanel {

// The column-sealing rule of the history database under one at-rest key: absent -> NULL; with a key the UTF-8 bytes
// (or thumbnail bytes) sealed as a BLOB; without one (or when sealing fails) TEXT (a thumbnail: a plain BLOB).
class ColumnSealer {
public:
    explicit ColumnSealer(std::optional<QByteArray> atRestKey);

    const std::optional<QByteArray>& key() const { return m_key; }

    DatabaseValue sealedText(const std::optional<QString>& text) const;
    DatabaseValue sealedData(const std::optional<QByteArray>& data) const;

    // The named arguments (":<column>") of the columns that the write binds, from the row, sealable ones sealed.
    NamedArguments arguments(const ClipRow& row, const ClipRowWrite& write) const;
    // The same values alone, in column order: for a statement that binds many rows by the parameter indexes it looked
    // up once, without a name made per value.
    StatementArguments values(const ClipRow& row, const ClipRowWrite& write) const;

private:
    // The value of each column the write binds, sealable ones sealed, in column order.
    template<typename Take> void forEachBoundValue(const ClipRow& row, const ClipRowWrite& write, Take&& take) const;

    std::optional<QByteArray> m_key;
};

} // namespace tovanel
