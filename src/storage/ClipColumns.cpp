/*
 * Builds the pieces of SQL that name the columns of the clip table, all from the single list
 * kClipColumns, so their order follows one source. ClipRowWrite gives each column a role;
 * insertSQL turns the roles into matching column and value lists, and binds tells which parameters
 * need a value. The free functions return column lists or fragments for conditions, assignments
 * and selects. Names, prefixes and fixed values enter the text unescaped, so they must be
 * constants of the program and not user data.
 */
#include "storage/ClipColumns.h"

#include "storage/Sealing.h"

#include <QStringList>

#include <algorithm>

namespace tovanel {

namespace {

// clipColumnInfo uses the enumerator as an index, so an entry out of place would silently give
// another column's name and type. Checking here turns that into a build error.
constexpr bool listedInOrder()
{
    for (int i = 0; i < kClipColumnCount; ++i) {
        if (static_cast<int>(kClipColumns[i].column) != i) {
            return false;
        }
    }
    return true;
}
static_assert(listedInOrder(), "kClipColumns lists every column at the position of its enumerator");

bool contains(std::initializer_list<ClipColumn> columns, ClipColumn column)
{
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

} // namespace

QString clipColumnName(ClipColumn column)
{
    return QString::fromLatin1(clipColumnInfo(column).name);
}

QList<ClipColumn> clipColumnsExcept(std::initializer_list<ClipColumn> except)
{
    QList<ClipColumn> columns;
    for (const ClipColumnInfo& info : kClipColumns) {
        if (!contains(except, info.column)) {
            columns.append(info.column);
        }
    }
    return columns;
}

QList<ClipColumn> sealableClipColumns()
{
    QList<ClipColumn> columns;
    for (const ClipColumnInfo& info : kClipColumns) {
        if (info.sealable) {
            columns.append(info.column);
        }
    }
    return columns;
}

QString clipPlaintextCondition()
{
    QStringList conditions;
    // A sealed value is a BLOB, so in a text column the type alone tells: plaintext gives 'text',
    // a sealed value 'blob' and a missing one 'null'. The thumbnail is a BLOB either way and needs
    // its first bytes compared.
    for (const ClipColumn column : sealableClipColumns()) {
        const QString name = clipColumnName(column);
        // The CAST is needed because SQLite never finds a BLOB equal to a TEXT value; without it
        // sealed thumbnails would match too.
        conditions.append(clipColumnInfo(column).type == ClipColumnInfo::Type::Blob
                ? QStringLiteral("(%1 IS NOT NULL AND typeof(%1) = 'blob' AND substr(%1, 1, %2) <> CAST('%3' AS BLOB))")
                      .arg(name)
                      .arg(kSealedPrefixLength)
                      .arg(QString::fromLatin1(sealedPrefix()))
                : QStringLiteral("typeof(%1) = 'text'").arg(name));
    }
    return conditions.join(QStringLiteral("\n   OR "));
}

QString clipAssignments(const QString& valuePrefix, const QList<ClipColumn>& columns)
{
    QStringList assignments;
    for (const ClipColumn column : columns) {
        const QString name = clipColumnName(column);
        // With the prefix ":" and the columns Title and Note the result is "title = :title, note =
        // :note". An empty list gives an empty string, which cannot stand in a SET clause.
        assignments.append(name + QStringLiteral(" = ") + valuePrefix + name);
    }
    return assignments.join(QStringLiteral(", "));
}

QString clipSelectList(std::initializer_list<ClipColumnValue> expressions)
{
    QStringList items;
    for (const ClipColumnInfo& info : kClipColumns) {
        // The alias keeps the column's name and position for readers: "NULL" given for Note yields
        // "NULL AS note". If a column is given twice, the first expression counts.
        const auto expression = std::find_if(expressions.begin(), expressions.end(),
            [&](const ClipColumnValue& value) { return value.column == info.column; });
        const QString name = QString::fromLatin1(info.name);
        items.append(expression == expressions.end()
                ? name
                : QString::fromLatin1(expression->sql) + QStringLiteral(" AS ") + name);
    }
    return items.join(QStringLiteral(", "));
}

ClipRowWrite::ClipRowWrite(std::initializer_list<ClipColumnValue> fixed, std::initializer_list<ClipColumn> omitted)
{
    for (int i = 0; i < kClipColumnCount; ++i) {
        m_roles[i] = contains(omitted, static_cast<ClipColumn>(i)) ? Role::Omitted : Role::Bound;
    }
    // Runs after the loop above, so a column both omitted and fixed ends up fixed. Only the
    // pointer is kept, so the SQL text must outlive this object, as a string literal does.
    for (const ClipColumnValue& value : fixed) {
        m_roles[static_cast<int>(value.column)] = Role::Fixed;
        m_fixed[static_cast<int>(value.column)] = value.sql;
    }
}

ClipRowWrite ClipRowWrite::bindingOnly(const QList<ClipColumn>& columns)
{
    ClipRowWrite write;
    for (int i = 0; i < kClipColumnCount; ++i) {
        // Every role is set again, whatever the default constructor chose. None becomes Fixed, so
        // the null entries of m_fixed are not read.
        write.m_roles[i] = columns.contains(static_cast<ClipColumn>(i)) ? Role::Bound : Role::Omitted;
    }
    return write;
}

bool ClipRowWrite::binds(ClipColumn column) const
{
    return m_roles[static_cast<int>(column)] == Role::Bound;
}

QString ClipRowWrite::insertSQL(const QString& conflictClause) const
{
    QStringList columns;
    QStringList values;
    // Both lists grow in the same pass, which keeps each value under its column. A bound Kind adds
    // "kind" and ":kind"; an omitted column adds to neither.
    for (int i = 0; i < kClipColumnCount; ++i) {
        if (m_roles[i] == Role::Omitted) {
            continue;
        }
        const QString name = QString::fromLatin1(kClipColumns[i].name);
        columns.append(name);
        values.append(m_roles[i] == Role::Fixed ? QString::fromLatin1(m_fixed[i]) : QLatin1Char(':') + name);
    }
    return QStringLiteral("INSERT INTO clip\n  (") + columns.join(QStringLiteral(", "))
        + QStringLiteral(")\nVALUES\n  (") + values.join(QStringLiteral(", ")) + QStringLiteral(")\n") + conflictClause;
}

} // namespace tovanel
