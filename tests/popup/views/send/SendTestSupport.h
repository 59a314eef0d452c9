#pragma once

// Fixtures of the sending commands' tests: the real history and popup model in memory, settings over in-memory
// defaults, a shown panel on the offscreen platform, and a host that records what the commands call.

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/model/PopupModelTestSupport.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/send/SendHost.h"
#include "popup/views/send/SharePresenter.h"
#include "settings/AppSettings.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace tovanel::testing {

// A service that reports only when the test says so.
class ManualService final : public ShareService {
public:
    QString title() const override { return QStringLiteral("Manual"); }
    bool isAvailable(const ShareBundle&) const override { return true; }
    void perform(const ShareBundle& bundle, QWidget* window, SharePresenter& delegate) override
    {
        performed.append(bundle.items.size());
        sourceWindow = window;
        this->delegate = &delegate;
    }
    QList<qsizetype> performed;
    QWidget* sourceWindow = nullptr;
    SharePresenter* delegate = nullptr;
};

class RecordingSendHost final : public SendHost {
public:
    // The model slot is read at every call, so a fixture may make a new model under the same host.
    RecordingSendHost(std::unique_ptr<PopupModel>& model, AppSettings& settings, PopupPanel& panel)
        : m_model(model)
        , m_settings(settings)
        , m_panel(&panel)
    { }

    PopupModel& model() override { return *m_model; }
    AppSettings& settings() override { return m_settings; }
    PopupPanel* panel() override { return m_panel; }
    QObject* deferralContext() override { return &context; }
    std::optional<ClipboardEntry> activeEntry() override
    {
        if (m_model->layers().route().detailID)
            return m_model->results().detailEntry(*m_model->layers().route().detailID);
        return m_model->selection().selectedEntry();
    }
    bool showsGrid() override { return grid; }
    RowAnchorSnapshot rowAnchor() override { return anchor; }
    ShareAnchorStore& detailShareAnchor() override { return shareAnchor; }
    void setSearchFocused(bool focused) override { focusChanges.append(focused); }
    void onPaste(const ClipboardEntry& entry) override { calls.append("paste:" + entry.text); }
    void onDismiss() override { dismissals += 1; }
    void copyTargets(const ClipboardEntry& entry) override { calls.append("copy:" + entry.text); }
    void copyTargetsAsPlainText(const ClipboardEntry& entry) override { calls.append("copyPlain:" + entry.text); }
    void pasteboardWriteAnyObjects(const QList<BulkPasteboardObject>& objects) override { written.append(objects); }

    void forgetPanel() { m_panel = nullptr; }
    // Forgets what was recorded and set, for the next case of a table.
    void reset(PopupPanel& panel)
    {
        m_panel = &panel;
        grid = false;
        anchor = {};
        focusChanges.clear();
        calls.clear();
        dismissals = 0;
        written.clear();
    }

    QObject context;
    bool grid = false;
    RowAnchorSnapshot anchor;
    ShareAnchorStore shareAnchor;
    QList<bool> focusChanges;
    QStringList calls;
    int dismissals = 0;
    QList<QList<BulkPasteboardObject>> written;

private:
    std::unique_ptr<PopupModel>& m_model;
    AppSettings& m_settings;
    PopupPanel* m_panel;
};

// A panel holding a search field, shown on the offscreen screen.
inline std::unique_ptr<PopupPanel> shownPanel()
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* field = new QLineEdit;
    field->setPlaceholderText(QStringLiteral("Search clipboard…"));
    layout->addWidget(field);
    layout->addStretch();
    auto panel = std::make_unique<PopupPanel>(content);
    panel->setGeometry(200, 150, 420, 600);
    panel->show();
    return panel;
}

class SendFixture : public PopupModelFixture {
protected:
    SendFixture() { makeModel(); }

    // The history (first item selected), and a fresh model and host over it.
    void useHistory(QList<ClipboardEntry> entries)
    {
        setHistory(std::move(entries));
        makeModel();
        host->reset(*panel);
        model->selection().setSelectedID(
            history.entries().isEmpty() ? std::nullopt : std::optional<QUuid>(history.entries().first().id));
    }

    std::optional<ToastState> toast() const { return model->toasts().toast(); }
    QString toastText() const { return model->toasts().toast() ? model->toasts().toast()->message : QString(); }

    InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    std::unique_ptr<PopupPanel> panel = shownPanel();
    std::unique_ptr<RecordingSendHost> host = std::make_unique<RecordingSendHost>(model, settings, *panel);
};

} // namespace tovanel::testing
