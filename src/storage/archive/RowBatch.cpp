/*
 * Runs one prepared insert from a row already laid out in a batch, binding its values one by one
 * by their stored type.
 */
#include "storage/archive/RowBatch.h"

namespace tovanel {

StorageResult<void> RowBatch::insert(Statement& statement, size_t row, const std::vector<int>& parameters) const
{
    const Value* values = this->row(row);
    for (size_t i = 0; i < parameters.size(); ++i) {
        const Value& value = values[i];
        StorageResult<void> bound;
        switch (value.type) {
        case DatabaseValue::Type::Null:
            bound = statement.bindAt(parameters[i], DatabaseValue());
            break;
        case DatabaseValue::Type::Integer:
            bound = statement.bindAt(parameters[i], DatabaseValue(value.integer));
            break;
        case DatabaseValue::Type::Real:
            bound = statement.bindAt(parameters[i], DatabaseValue(value.real));
            break;
        case DatabaseValue::Type::Text:
            // Text and blobs are bound to the batch's own bytes, so the batch must stay unchanged
            // until the statement has run.
            bound = statement.bindTextInPlace(parameters[i], bytes(value));
            break;
        case DatabaseValue::Type::Blob:
            bound = statement.bindBlobInPlace(parameters[i], bytes(value));
            break;
        }
        if (!bound) {
            // A value that fails to bind ends the row here, before the insert runs.
            statement.reset();
            return bound;
        }
    }
    auto ran = statement.run();
    statement.reset();
    return ran;
}

} // namespace tovanel
