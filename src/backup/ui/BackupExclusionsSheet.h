#pragma once

#include "backup/BackupExclusionRules.h"
#include "backup/ui/BackupAppsDropdown.h"
#include "backup/ui/BackupSheet.h"

#include <QPointer>

#include <functional>

class QLabel;

namespace tovanel {

class BackupCheckListView;
class BackupNoteRow;
class BackupPrimaryButton;
class BackupScheduler;
class CollectionStore;
class SegmentedControl;
class TovanelButton;

// What the what's-included sheet reaches: the scheduler, the collections (absent until loaded) and the history's
// source applications (read on the GUI thread at each opening).
struct BackupExclusionsServices {
    BackupScheduler* scheduler = nullptr;
    CollectionStore* collections = nullptr;
    std::function<QList<BackupAppOption>()> historyApps;
};

// "What’s Included": which content types, collections and source applications automatic backups keep. Every click
// is written through the scheduler at once; the sheet keeps no draft and redraws from the configuration. A note under
// each section says in words what is backed up, amber when nothing would be or when "Only these" has nothing checked.
// "Done" is off while every content type is left out; Escape always closes.
class BackupExclusionsSheet final : public BackupSheet {
    Q_OBJECT
public:
    BackupExclusionsSheet(BackupExclusionsServices services, QWidget* parent);

    const QList<BackupAppOption>& appOptions() const { return m_appOptions; }
    BackupCheckListView* kindGrid() const { return m_kinds; }
    BackupCheckListView* collectionList() const { return m_collections; }
    QWidget* collectionSection() const { return m_collectionSection; }
    QWidget* appSection() const { return m_appSection; }
    SegmentedControl* kindScopeControl() const { return m_kindScope; }
    SegmentedControl* collectionScopeControl() const { return m_collectionScope; }
    BackupNoteRow* kindNote() const { return m_kindNote; }
    BackupNoteRow* collectionNote() const { return m_collectionNote; }
    BackupNoteRow* appNote() const { return m_appNote; }
    TovanelButton* appsButton() const { return m_appsButton; }
    BackupAppsDropdown* appsDropdown() const { return m_dropdown; }
    BackupPrimaryButton* doneButton() const { return m_done; }
    QString appsSummary() const;

    void toggleAppsOpen();

private:
    QWidget* scopeRow(const QString& label, SegmentedControl* control, QWidget* parent);
    QList<BackupCollectionOption> collectionOptions() const;
    void refresh();
    void refreshApps();

    BackupExclusionsServices m_services;
    BackupScheduler& m_scheduler;
    QList<BackupAppOption> m_appOptions;
    BackupCheckListView* m_kinds = nullptr;
    SegmentedControl* m_kindScope = nullptr;
    BackupNoteRow* m_kindNote = nullptr;
    QWidget* m_collectionSection = nullptr;
    SegmentedControl* m_collectionScope = nullptr;
    BackupCheckListView* m_collections = nullptr;
    BackupNoteRow* m_collectionNote = nullptr;
    QWidget* m_appSection = nullptr;
    TovanelButton* m_appsButton = nullptr;
    BackupNoteRow* m_appNote = nullptr;
    QPointer<BackupAppsDropdown> m_dropdown;
    BackupPrimaryButton* m_done = nullptr;
};

} // namespace tovanel
