#pragma once

#include "core/rules/CollectionRule.h"
#include "history/StorageDeletePlan.h"
#include "platform/KeyedTask.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QDateTimeEdit;
class QLabel;

namespace tovanel {

class AppSettings;
class ClipboardStore;
class Clock;
class CollectionStore;
class EasedFlag;
class SegmentedControl;
class SettingsDivider;
class SettingsPicker;
class StorageKeepCollectionsList;
class TovanelButton;
class TovanelToggle;

// What the deletion form reaches beyond the settings object.
struct StorageDeleteServices {
    ClipboardStore* store = nullptr;
    // Absent until the collections are loaded: the form then keeps no collection and shows no list.
    CollectionStore* collections = nullptr;
    // The history's blobs folder, measured for the usage line.
    QString blobsDirectory;
    const Clock* clock = nullptr;
};

// The body of the "Delete clips" card: the time range, the kind group, the keep switch, the kept collections, the
// live count with the red "Delete…" button, and the confirmation. Counts come from the in-memory history on every
// change; the keep-rule matching, the database count and the usage measurement run in the background, each keyed by
// what decides it, and only the newest result is taken. The deletion's window is fixed when "Delete…" is pressed,
// and the dialog's "Delete" works only while the keep-rule matching is that of the current history.
class StorageDeleteSection final : public QWidget {
    Q_OBJECT
public:
    StorageDeleteSection(AppSettings& settings, StorageDeleteServices services, std::function<void()> onDeleted,
        QWidget* parent = nullptr);
    ~StorageDeleteSection() override;

    // The state the form decides with, and what it shows.
    const StorageDeletePlan::Inputs& inputs() const { return m_inputs; }
    StorageDeletePlan::Counts counts() const;
    bool smartKeepReady() const;
    std::optional<qint64> databaseWindowCount() const { return m_dbWindowCount; }
    QString breakdownText() const;

    SettingsPicker* presetPicker() const { return m_presetPicker; }
    SegmentedControl* kindControl() const { return m_kindControl; }
    TovanelToggle* keepToggle() const { return m_keepToggle; }
    QWidget* customRow() const { return m_customRow; }
    QDateTimeEdit* fromEdit() const { return m_fromEdit; }
    QDateTimeEdit* toEdit() const { return m_toEdit; }
    QLabel* breakdownLabel() const { return m_breakdown; }
    QLabel* countLabel() const { return m_countLabel; }
    TovanelButton* deleteButton() const { return m_deleteButton; }
    StorageKeepCollectionsList* keepList() const { return m_keepList; }
    QMessageBox* confirmation() const { return m_confirmation; }

    void setCustomRange(Timestamp from, Timestamp to);
    // The Delete button's action: fixes the window and asks.
    void requestDelete();

Q_SIGNALS:
    // The counts or texts changed (tests and the gallery wait on it).
    void refreshed();

private:
    QWidget* buildCustomRow();
    QWidget* buildFooter();
    void rebuildKeepSets();
    void refresh();
    void ensureTasks();
    void startKeepMatching(const KeyedTask::Run& run);
    void startDatabaseCount(const KeyedTask::Run& run, const DateBounds& bounds);
    void startUsage(const KeyedTask::Run& run);
    void updateConfirmation();
    void performDelete();
    void updateKeepListPresence();
    void reveal(QWidget* row, EasedFlag* flag, bool shown);
    Timestamp now() const;

    AppSettings& m_settings;
    StorageDeleteServices m_services;
    std::function<void()> m_onDeleted;

    StorageDeletePlan::Inputs m_inputs;
    QList<CollectionRule> m_keepRules;
    // The history version and rules the last completed matching was for.
    struct SmartKeepKey {
        qint64 version = 0;
        QList<CollectionRule> rules;
    };
    std::optional<SmartKeepKey> m_smartKeepKey;
    QMap<DeleteKindScope, StorageKindUsage::Bucket> m_kindUsage;
    StorageKindUsage::BlobSizes m_blobSizes;
    std::optional<qint64> m_confirmReclaimBytes;
    std::optional<qint64> m_dbWindowCount;
    qint64 m_deleteGeneration = 0;
    DateBounds m_pressedBounds;

    KeyedTask m_matchTask;
    KeyedTask m_countTask;
    KeyedTask m_usageTask;

    SettingsPicker* m_presetPicker = nullptr;
    QWidget* m_customRow = nullptr;
    QDateTimeEdit* m_fromEdit = nullptr;
    QDateTimeEdit* m_toEdit = nullptr;
    SegmentedControl* m_kindControl = nullptr;
    QLabel* m_breakdown = nullptr;
    TovanelToggle* m_keepToggle = nullptr;
    SettingsDivider* m_keepListDivider = nullptr;
    StorageKeepCollectionsList* m_keepList = nullptr;
    QLabel* m_countLabel = nullptr;
    TovanelButton* m_deleteButton = nullptr;
    EasedFlag* m_customShown = nullptr;
    EasedFlag* m_breakdownShown = nullptr;
    QPointer<QMessageBox> m_confirmation;
};

} // namespace tovanel
