/*
 * Declares the one object that stands between the popup's root view and its commands. It has three
 * faces: the dispatch calls it through PopupRootActions, and the helpers it owns call it back as
 * PopupActionsHost and SendHost. A command therefore usually enters through the first face, passes
 * to a helper, and returns through a host method for state or output. The port keeps little
 * itself: the services, the helpers and the detail page's share anchor.
 */
#pragma once

#include "popup/views/actions/PopupActionsHost.h"
#include "popup/views/root/PopupRootPorts.h"
#include "popup/views/root/PopupRootServices.h"
#include "popup/views/send/SendHost.h"
#include "popup/views/send/SharePresenter.h"

#include <memory>

namespace tovanel {

// Forward declarations are enough for references and unique_ptr members, but the destructor must
// then be defined where the helper types are complete.
class FilterMenuSession;
class PopupActions;
class PopupRootView;
class PopupSendingOut;

// The root view's side of the popup actions and of sending clips out: it is their host (the state, the focus, the
// controller's closures and the pipeline's writes) and hands the dispatch's calls on to them. The detail page's find
// is a seam its own view fills.
class PopupActionsPort final : public PopupRootActions, public PopupActionsHost, public SendHost {
public:
    // The root and the session are kept by reference and must outlive the port; the services are
    // taken by value and owned.
    PopupActionsPort(PopupRootView& root, FilterMenuSession& session, PopupRootServices services);
    ~PopupActionsPort() override;

    // Const applies to the port only: the helper returned can still be changed.
    PopupActions& handlers() const { return *m_actions; }
    PopupSendingOut& sending() const { return *m_sending; }
    const PopupRootServices& services() const { return m_services; }

    // PopupRootActions
    bool filterMenuOpen() const override;
    void closeFilterMenu(bool animated, bool refocusSearch) override;
    void toggleCollectionsMenu() override;
    void moveFilterMenuHighlight(int delta) override;
    void commitFilterMenuHighlight() override;
    void pickFilterMenuCollection(int position) override;
    void stepFilterMenuCollection(int step) override;
    void openDetailFind() override;
    // Closing remembers the text as the last needle, which the next open may start from.
    void closeDetailFind() override;
    void extendMarksFromSelection(int step) override;
    void copySelection() override;
    void copyEntries(const ClipboardEntry& entry) override;
    void copyEntriesAsPlainText(const ClipboardEntry& entry) override;
    void copyClipPlainText(const ClipboardEntry& entry) override;
    // `targets` is ignored by the implementation, which derives the entries from `active`.
    void bulkPaste(const QList<QUuid>& targets, const ClipboardEntry& active) override;
    bool bulkPasteInFlight() const override;
    void searchWeb(const ClipboardEntry& entry) override;
    void saveToFile(const ClipboardEntry& entry) override;
    void shareActiveEntry() override;
    void togglePinActiveEntry() override;
    void deleteActiveEntry() override;
    void showRowActions() override;
    void endTextEditing() override;
    bool searchRefocusAllowed() const override;
    void refocusSearch() override;

    // PopupActionsHost
    PopupModel& model() override;
    AppSettings& settings() override;
    FilterMenuSession& menuSession() override;
    PasteTargetTracker* pasteTracker() override;
    PopupPanel* panel() override;
    QObject* deferralContext() override;
    // Empty when the model has no active entry.
    std::optional<ClipboardEntry> activeEntry() override;
    bool searchFocused() const override;
    void setSearchFocused(bool focused) override;
    bool collectionMenuFocused() const override;
    void setCollectionMenuFocused(bool focused) override;
    bool detailFindFocused() const override;
    bool textEditorHasFocus() const override;
    void onPaste(const ClipboardEntry& entry) override;
    void onDismiss() override;
    void pasteboardWriteString(const QString& text) override;
    void pasteboardWriteObjects(const QList<PasteboardItemData>& items) override;
    void pasteboardWriteAnyObjects(const QList<BulkPasteboardObject>& objects) override;
    std::optional<RunningApplication> rememberedPasteTarget() override;
    bool applicationHasEnded(const RunningApplication& application) override;
    void perfLogOpen(const QString& name) override;
    void perfLogMark(const QString& step) override;

    // SendHost (the rest is shared with the popup actions' host)
    bool showsGrid() override;
    RowAnchorSnapshot rowAnchor() override;
    ShareAnchorStore& detailShareAnchor() override;
    void copyTargets(const ClipboardEntry& entry) override;
    void copyTargetsAsPlainText(const ClipboardEntry& entry) override;

private:
    PopupRootView& m_root;
    FilterMenuSession& m_session;
    PopupRootServices m_services;
    // Members are destroyed in reverse order, so the sending helper goes first, then the share
    // anchor, then the actions. Both helpers were given this port as their host; keep them below
    // the references and the services, so that those still exist while the helpers are built and
    // torn down.
    std::unique_ptr<PopupActions> m_actions;
    ShareAnchorStore m_detailShareAnchor;
    std::unique_ptr<PopupSendingOut> m_sending;
};

} // namespace tovanel
