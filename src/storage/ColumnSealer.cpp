/*
 * Turns the columns of a clip row into values ready to bind, encrypting the sealable ones when a
 * key is held. The named and the positional forms both draw on one walk over the columns, so they
 * agree on which columns appear and in what order. The key is set at construction and no method
 * here changes it.
 */
#include "storage/ColumnSealer.h"

#include "storage/Sealing.h"

namespace tovanel {

ColumnSealer::ColumnSealer(std::optional<QByteArray> atRestKey)
    : m_key(std::move(atRestKey))
{ }

DatabaseValue ColumnSealer::sealedText(const std::optional<QString>& text) const
{
    if (!text) {
        return {};
    }
    if (m_key) {
        if (auto sealed = sealData(text->toUtf8(), *m_key)) {
            return DatabaseValue(std::move(*sealed));
        }
    }
    return DatabaseValue(*text);
}

DatabaseValue ColumnSealer::sealedData(const std::optional<QByteArray>& data) const
{
    if (!data) {
        return {};
    }
    if (m_key) {
        if (auto sealed = sealData(*data, *m_key)) {
            return DatabaseValue(std::move(*sealed));
        }
    }
    return DatabaseValue(*data);
}

template<typename Take>
void ColumnSealer::forEachBoundValue(const ClipRow& row, const ClipRowWrite& write, Take&& take) const
{
    // The field's own type picks the storage class, and only text and bytes are ever sealed: a
    // NULL or a number in a sealable column passes through as it is.
    ClipRow::forEachColumn(
        [&](ClipColumn column, const auto& field) {
            if (!write.binds(column)) {
                return;
            }
            DatabaseValue value(field);
            if (clipColumnInfo(column).sealable) {
                if (const QString* text = value.text()) {
                    value = sealedText(*text);
                } else if (const QByteArray* bytes = value.blob()) {
                    value = sealedData(*bytes);
                }
            }
            take(column, std::move(value));
        },
        row);
}

NamedArguments ColumnSealer::arguments(const ClipRow& row, const ClipRowWrite& write) const
{
    NamedArguments arguments;
    forEachBoundValue(row, write, [&](ClipColumn column, DatabaseValue&& value) {
        arguments.append({QByteArray(":") + clipColumnInfo(column).name, std::move(value)});
    });
    return arguments;
}

StatementArguments ColumnSealer::values(const ClipRow& row, const ClipRowWrite& write) const
{
    // A skipped column leaves no gap, so positions count bound columns only; the statement must be
    // built from the same write.
    StatementArguments values;
    values.reserve(kClipColumnCount);
    forEachBoundValue(row, write, [&](ClipColumn, DatabaseValue&& value) { values.append(std::move(value)); });
    return values;
}

} // namespace tovanel
