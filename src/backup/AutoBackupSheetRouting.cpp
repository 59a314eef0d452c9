/*
 * Tracks one active sheet and one arbiter token together: present sets both, closed and releaseAll
 * clear both, and destruction gives back a token still held.
 */
#include "backup/AutoBackupSheetRouting.h"

#include "backup/StorageSheetArbiter.h"

namespace tovanel {

QString AutoBackupSheet::identity() const
{
    switch (kind) {
    case Kind::destination:
        return QStringLiteral("destination");
    case Kind::manage:
        return QStringLiteral("manage");
    case Kind::picker:
        return QStringLiteral("picker");
    case Kind::restore:
        return QStringLiteral("restore:") + path;
    case Kind::exclusions:
        return QStringLiteral("exclusions");
    }
    // Reached only if kind holds a value outside the enumeration.
    return {};
}

AutoBackupSheetRouting::AutoBackupSheetRouting(StorageSheetArbiter& arbiter)
    : m_arbiter(arbiter)
{ }

AutoBackupSheetRouting::~AutoBackupSheetRouting()
{
    releaseAll();
}

void AutoBackupSheetRouting::present(const AutoBackupSheet& sheet)
{
    if (!m_token)
        m_token = m_arbiter.acquire();
    m_active = sheet;
}

bool AutoBackupSheetRouting::closed(const QString& identity)
{
    // After a picker hands over to a restore sheet, the picker's late close brings "picker" while
    // the active identity is "restore:<path>", so the token stays held.
    if (!m_active || m_active->identity() != identity)
        return false;
    m_arbiter.release(m_token);
    m_token.reset();
    m_active.reset();
    return true;
}

void AutoBackupSheetRouting::releaseAll()
{
    if (m_token)
        m_arbiter.release(m_token);
    m_token.reset();
    m_active.reset();
}

} // namespace tovanel
