#pragma once

#include "clipboard/ClipboardEntry.h"
#include "paste/UnfocusedPasteHotKeys.h"
#include "platform/FrontmostApplication.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

// What one press of a numbered chord does.
struct UnfocusedChordAction {
    enum class Kind { Paste, Copy, Swallow };

    Kind kind = Kind::Swallow;
    std::optional<ClipboardEntry> entry; // the item to paste or copy; none for Swallow

    static UnfocusedChordAction paste(ClipboardEntry entry) { return {Kind::Paste, std::move(entry)}; }
    static UnfocusedChordAction copy(ClipboardEntry entry) { return {Kind::Copy, std::move(entry)}; }
    static UnfocusedChordAction swallow() { return {}; }

    bool operator==(const UnfocusedChordAction&) const = default;
};

// The controller's side of the numbered chords: they are armed exactly while the setting is on, the popup is kept
// on top, its panel is visible and another window has the keyboard; a press is checked against that again, takes
// the item at its position in the popup's list and pastes it into the application in front, copies it, or does
// nothing. Logs in the category "unfocusedPaste".
//
// Main thread only. The host reaches the popup, the settings and the orchestrator, which live above or beside the
// paste pipeline.
class UnfocusedPasteChords final : public QObject {
    Q_OBJECT

public:
    using Partition = UnfocusedPasteHotKeys::Partition;

    struct Host {
        std::function<bool()> settingOn; // "unfocusedNumberPaste"
        std::function<bool()> keepWindowOpen;
        std::function<bool()> panelVisible; // the panel exists and is visible
        std::function<bool()> panelIsKey;
        std::function<bool()> enterCopiesInsteadOfPastes;
        // The popup shows its list (no detail page), and whether a modal layer is open over it.
        std::function<bool()> listShown;
        std::function<bool()> modalOverlayOpen;
        // The number-th unpinned (Recent) or pinned (Pinned) row of the popup's current results, from 1.
        std::function<std::optional<ClipboardEntry>(Partition partition, int number)> entryAt;
        std::function<std::optional<RunningApplication>()> frontmost;
        // Queues a copy job; adopts the application as paste target and queues a paste into it.
        std::function<void(const ClipboardEntry& entry)> copy;
        std::function<void(const ClipboardEntry& entry, const RunningApplication& application)> paste;
    };

    // Without a registrar, the chords go through the global hot keys.
    explicit UnfocusedPasteChords(Host host, UnfocusedPasteHotKeys::Registrar registrar = {},
        QString ownBundleIdentifier = FrontmostApplication::ownBundleIdentifier(), QObject* parent = nullptr);
    ~UnfocusedPasteChords() override;

    bool shouldArm() const;
    // Arms or disarms the chords to match shouldArm (the chords object is made at the first sync).
    void sync();
    // The same, one turn of the main event loop later, when the event under way has finished (shown, hidden,
    // the panel became or stopped being key, a setting changed).
    void scheduleSync();
    // A chord was pressed.
    void perform(Partition partition, int number);

    bool isArmed() const { return m_hotKeys && m_hotKeys->isArmed(); }

    // The decision for one press, first rule that applies: no list or a modal layer open, or no item there:
    // swallow; copying chosen: copy; no application in front with an identity, ours, or not a regular application:
    // swallow; else paste.
    static UnfocusedChordAction decide(const std::optional<ClipboardEntry>& entry, bool isList, bool enterCopies,
        const std::optional<QString>& frontIdentifier, bool frontIsRegular, const QString& ownIdentifier,
        bool overlayOpen);

    // "⌘" for the recent items, "⌃" for the pinned ones.
    static QString slotLabel(Partition partition);

private:
    Host m_host;
    UnfocusedPasteHotKeys::Registrar m_registrar;
    QString m_ownBundleIdentifier;
    std::unique_ptr<UnfocusedPasteHotKeys> m_hotKeys;
};

} // namespace tovanel
