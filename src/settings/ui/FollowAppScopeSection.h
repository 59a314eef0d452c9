#pragma once

#include "core/rules/AppContext.h"
#include "core/rules/ContextAppSource.h"
#include "settings/FollowAppScopeSectionRules.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMessageBox;

namespace tovanel {

class AddAppPicker;
class AppSettings;
class FollowAppList;
class PaintedView;
class SegmentedControl;
class TovanelButton;

// What the follow-app section reads and asks for beyond the settings object. Missing functions do nothing.
struct FollowAppScopeServices {
    // The saved contexts, and the way to hear of their changes (the receiver ends the observation).
    std::function<QList<AppContext>()> contexts;
    std::function<void(QObject* receiver, std::function<void()> changed)> observeContexts;
    // Whether a backup restore is being applied: nothing is removed then.
    std::function<bool()> restoreInFlight;
    // Deletes a saved context.
    std::function<void(const QUuid& id)> removeContext;
    // Opens the context editor on a saved context, or on a new one for an application.
    std::function<void(const QUuid& id)> editContext;
    std::function<void(const ContextAppSource& app)> createContext;
    // The regular applications running now, answered later on the main thread (never read on it).
    std::function<void(QObject* receiver, std::function<void(QList<ContextAppSource>)> answer)> runningApplications;
    // The distinct source applications of the history, in history order.
    std::function<QList<ContextAppSource>()> historySources;
    // This application's identity, never offered.
    QString ownIdentity;
    // Lets the user pick an application's desktop entry; answers what it names, or nothing.
    std::function<void(QWidget* parent, std::function<void(std::optional<ContextAppSource>)> chosen)> browse;
};

// The block under the "Filter by the app you’re in" switch. While follow-app is on: the mode control, the footnote,
// the applications (added ones and those with a context) and "Add app…", which opens the add-app picker. While it is
// off: "Apps you've set a context for" and those applications only, or nothing at all (no space taken) when no
// application has a context. A guide rail runs down its left margin. Removing an application takes it off the list
// and deletes its context; with a context, the user confirms first. It writes only the settings; contexts are
// deleted through the services.
class FollowAppScopeSection final : public QWidget {
    Q_OBJECT
public:
    FollowAppScopeSection(AppSettings& settings, FollowAppScopeServices services, QWidget* parent = nullptr);
    ~FollowAppScopeSection() override;

    FollowAppScopeSectionRules::Face face() const { return m_section.face; }
    const QList<ContextAppSource>& rows() const { return m_section.rows; }
    FollowAppList* list() const { return m_list; }
    TovanelButton* foldButton() const { return m_fold; }
    TovanelButton* addButton() const { return m_add; }
    SegmentedControl* modeControl() const { return m_mode; }
    QString footnoteText() const;
    bool footnoteIsWarning() const { return m_footnoteWarning; }
    // The open removal confirmation, or none.
    QMessageBox* removalConfirmation() const;
    AddAppPicker* picker() const;

    // The remove button's action: at once without a context, else after the user confirms.
    void requestRemoval(const ContextAppSource& app);
    // Takes the application off the list and deletes its context; nothing while a restore is being applied.
    void removeApp(const ContextAppSource& app);
    // The edit button's action: the context editor on the application's context, or on a new one.
    void editApp(const ContextAppSource& app);
    // The picker's and the browser's action: appends the application unless it is listed already.
    void addApp(const ContextAppSource& app);
    // The "Add app…" button's action: opens the picker once the running applications are known, or closes it.
    void toggleAddPicker();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    // Cross-fades the changes the next refresh makes: the section when its rows come or go or fold, the footnote when
    // it turns into a warning or back; nothing under reduce motion.
    void animateChanges(qsizetype rowCount, bool warning);
    void recolor();
    std::optional<AppContext> contextFor(const QString& bundleID) const;

    AppSettings& m_settings;
    FollowAppScopeServices m_services;
    FollowAppScopeSectionRules::Section m_section;
    bool m_expanded = false;
    // What the shown content was built from, so that only a change of these animates.
    std::optional<qsizetype> m_shownRowCount;
    bool m_shownExpanded = false;
    bool m_footnoteWarning = false;
    SegmentedControl* m_mode;
    QWidget* m_footnote;
    PaintedView* m_footnoteSymbol;
    QLabel* m_footnoteText;
    QLabel* m_contextLabel;
    FollowAppList* m_list;
    TovanelButton* m_fold;
    PaintedView* m_foldLabel = nullptr;
    TovanelButton* m_add;
    QPointer<QMessageBox> m_confirmation;
    QPointer<AddAppPicker> m_picker;
    bool m_pickerPending = false;
};

} // namespace tovanel
