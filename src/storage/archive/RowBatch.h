#pragma once

#include "storage/DatabaseConnection.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace tovanel {

// Rows laid out ahead of their inserts by the threads that read and seal or open them: each value's bytes (UTF-8
// text, blob bytes) lie in one of the batch's piece buffers, so the inserting thread binds them in place, with nothing
// to convert, copy or free per value.
struct RowBatch {
    struct Value {
        DatabaseValue::Type type = DatabaseValue::Type::Null;
        quint16 piece = 0;
        quint32 length = 0;
        union {
            qint64 integer = 0;
            double real;
            qint64 offset;
        };
    };

    // Row after row, each row `columns` values.
    std::vector<Value> values;
    std::vector<QByteArray> pieces;
    size_t columns = 0;

    size_t rowCount() const { return columns == 0 ? 0 : values.size() / columns; }
    const Value* row(size_t index) const { return values.data() + index * columns; }
    Value* row(size_t index) { return values.data() + index * columns; }
    QByteArrayView bytes(const Value& value) const
    {
        return QByteArrayView(pieces[value.piece].constData() + value.offset, value.length);
    }

    // Puts the bytes at the end of the piece and points the value at them.
    void place(Value& value, quint16 piece, QByteArrayView data)
    {
        QByteArray& buffer = pieces[piece];
        value.piece = piece;
        value.offset = buffer.size();
        value.length = static_cast<quint32>(data.size());
        buffer.append(data);
    }

    // Binds the row's values to the statement's parameters (`parameters[i]`, 1-based, for the row's i-th value), runs
    // it and resets it.
    StorageResult<void> insert(Statement& statement, size_t row, const std::vector<int>& parameters) const;
};

} // namespace tovanel
