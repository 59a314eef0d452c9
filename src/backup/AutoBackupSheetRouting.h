#pragma once

#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

class StorageSheetArbiter;

// A sheet the automatic-backup section asks for.
struct AutoBackupSheet {
    enum class Kind { destination, manage, picker, restore, exclusions };
    Kind kind = Kind::destination;
    bool enableOnSetup = false; // destination
    QString path; // manage and picker: the folder; restore: the archive

    static AutoBackupSheet destination(bool enableOnSetup) { return {Kind::destination, enableOnSetup, {}}; }
    static AutoBackupSheet manage(const QString& folder) { return {Kind::manage, false, folder}; }
    static AutoBackupSheet picker(const QString& folder) { return {Kind::picker, false, folder}; }
    static AutoBackupSheet restore(const QString& archive) { return {Kind::restore, false, archive}; }
    static AutoBackupSheet exclusions() { return {Kind::exclusions, false, {}}; }

    // Decides when a shown sheet is replaced: only a restore carries its payload ("restore:<path>").
    QString identity() const;
    bool operator==(const AutoBackupSheet&) const = default;
};

// Which of its sheets the section shows, and the one token it holds in the storage sheet arbiter while any is up.
// A chain of sheets (the picker handing over to the restore sheet) keeps that one token; the sheet on screen closing
// gives it back, while a sheet closing because another replaced it does not. Main thread.
class AutoBackupSheetRouting {
public:
    explicit AutoBackupSheetRouting(StorageSheetArbiter& arbiter);
    ~AutoBackupSheetRouting();
    AutoBackupSheetRouting(const AutoBackupSheetRouting&) = delete;
    AutoBackupSheetRouting& operator=(const AutoBackupSheetRouting&) = delete;

    const std::optional<AutoBackupSheet>& active() const { return m_active; }
    const std::optional<QUuid>& token() const { return m_token; }

    // Takes a token unless one is held, and makes the sheet the active one.
    void present(const AutoBackupSheet& sheet);
    // A sheet of that identity closed. True when it was the active one: the token went back and the archives are
    // counted again; false for a sheet already replaced by another.
    bool closed(const QString& identity);
    // The section goes: the token goes back whatever is up.
    void releaseAll();

private:
    StorageSheetArbiter& m_arbiter;
    std::optional<AutoBackupSheet> m_active;
    std::optional<QUuid> m_token;
};

} // namespace tovanel
