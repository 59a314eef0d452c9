#pragma once

#include "clipboard/ShareItems.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace tovanel {

class SharePresenter;

// What a share hands to a service: the items in order and, for each image among them, the name its file takes when a
// service needs one (the save plan's dated name with ".png").
struct ShareBundle {
    QList<ShareItem> items;
    QStringList imageFileNames;
};

// One way of sharing that the picker lists ("Copy", "Send by Email…"). A service reports back to the presenter:
// `didShare` with the number of items once it shared them, or `didFail` with an error code.
class ShareService {
public:
    virtual ~ShareService() = default;
    virtual QString title() const = 0;
    // Whether the picker lists the service for these items on this desktop.
    virtual bool isAvailable(const ShareBundle& bundle) const = 0;
    // When the service is not available: what the picker says in its place, as an entry that cannot be chosen (none:
    // the picker leaves it out).
    virtual QString unavailableNote(const ShareBundle&) const { return {}; }
    virtual void perform(const ShareBundle& bundle, QWidget* sourceWindow, SharePresenter& delegate) = 0;
};

// The picker of one share: a non-blocking menu of the services available for its items. Qt hides a menu before it
// triggers the chosen action, so the choice is read one turn after the menu hides: a dismissal is a hide that no
// choice followed.
class SharePicker final : public QObject {
    Q_OBJECT

public:
    SharePicker(ShareBundle bundle, QList<std::shared_ptr<ShareService>> services, SharePresenter& presenter);
    ~SharePicker() override;

    const ShareBundle& bundle() const { return m_bundle; }
    QMenu* menu() const { return m_menu.get(); }
    // The menu's size once filled, for the placement.
    QSize menuSize() const;
    // Opens the menu with its top-left corner at the global (y-down) point.
    void showAt(QPoint topLeft);
    // What the user picked: a service, or nothing (the menu closed without a choice). Tests call it directly.
    void finish(ShareService* chosen);

private:
    ShareBundle m_bundle;
    QList<std::shared_ptr<ShareService>> m_services;
    QPointer<SharePresenter> m_presenter;
    std::unique_ptr<QMenu> m_menu;
    ShareService* m_chosen = nullptr;
    bool m_finished = false;
};

// Follows one share at a time: tells its owner when a flow starts and ends, and runs the did-share closure once a
// service reports that it shared the items. A new picker replaces an open one; the replaced picker's later closing
// is ignored. Main thread only.
class SharePresenter final : public QObject {
    Q_OBJECT

public:
    explicit SharePresenter(QList<std::shared_ptr<ShareService>> services, QObject* parent = nullptr);
    ~SharePresenter() override;

    // Set by the owner, never cleared here: true when a flow starts, false when it ends.
    std::function<void(bool)> onFlowActiveChange;

    // A new picker for the items, not yet shown; reports the flow as active.
    SharePicker* makePicker(ShareBundle bundle, QWidget* sourceWindow, std::function<void()> onDidShare);

    // The picker closed: with a service the flow goes on until it reports; without one it ends here. A picker that
    // is not the current one is ignored.
    void pickerDidChoose(SharePicker* picker, ShareService* service);
    // The service reports: success ends the flow and then runs the did-share closure; failure only ends it.
    void serviceDidShare(qsizetype itemCount);
    void serviceDidFail(int errorCode);
    // The window a service works from; nothing once it is gone.
    QWidget* sourceWindow() const { return m_sourceWindow; }

    SharePicker* picker() const { return m_picker.get(); }
    bool hasDidShare() const { return static_cast<bool>(m_onDidShare); }
    const QList<std::shared_ptr<ShareService>>& services() const { return m_services; }

private:
    void endFlow();

    QList<std::shared_ptr<ShareService>> m_services;
    std::unique_ptr<SharePicker, void (*)(SharePicker*)> m_picker;
    std::function<void()> m_onDidShare;
    QPointer<QWidget> m_sourceWindow;
};

// The anchor of the picker on the detail page: the share button while it is on screen.
class ShareAnchorStore {
public:
    QPointer<QWidget> view;
};

// An invisible widget that registers itself in the store while it exists and lets every click through to what is
// beneath it. Given a parent it lies behind the parent's content and keeps its size, so the picker anchors at the
// parent (the detail page's Share button).
class ShareAnchorView final : public QWidget {
public:
    explicit ShareAnchorView(ShareAnchorStore& store, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShareAnchorStore& m_store;
};

} // namespace tovanel
