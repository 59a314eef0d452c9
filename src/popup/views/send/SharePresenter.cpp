/*
 * Offers the share services in a menu and carries out the one chosen. makePicker starts a flow and
 * marks it active; when the menu hides, the picker reports its choice through finish(). No choice
 * ends the flow at once, while a chosen service is performed and ends it later through
 * serviceDidShare or serviceDidFail. The presenter holds one current picker, and a choice from a
 * replaced one is ignored. The anchor view at the end records which widget a picker can hang from.
 */
#include "popup/views/send/SharePresenter.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"

#include <QEvent>
#include <QMenu>
#include <QTimer>

namespace tovanel {

namespace {

const log::Logger kShareLog(QStringLiteral("share"));

// A picker is released on a later turn: it may be the object whose signal is being delivered.
void releaseLater(SharePicker* picker)
{
    if (picker)
        picker->deleteLater();
}

} // namespace

SharePicker::SharePicker(ShareBundle bundle, QList<std::shared_ptr<ShareService>> services, SharePresenter& presenter)
    : m_bundle(std::move(bundle))
    , m_services(std::move(services))
    , m_presenter(&presenter)
    , m_menu(std::make_unique<QMenu>())
{
    m_menu->setObjectName(QStringLiteral("sharePicker"));
    for (const std::shared_ptr<ShareService>& service : m_services) {
        if (!service->isAvailable(m_bundle)) {
            // A way of sharing this desktop lacks is named with what it needs, not left out without a word.
            if (const QString note = service->unavailableNote(m_bundle); !note.isEmpty())
                m_menu->addAction(note)->setEnabled(false);
            continue;
        }
        QAction* action = m_menu->addAction(service->title());
        // The plain pointer stays valid because m_services shares ownership of the service for the
        // picker's lifetime.
        ShareService* raw = service.get();
        // Triggering only notes the choice. finish() is reached from the menu's hiding, which also
        // covers a menu closed without a choice.
        connect(action, &QAction::triggered, this, [this, raw] { m_chosen = raw; });
    }
    connect(m_menu.get(), &QMenu::aboutToHide, this, [this] {
        // The chosen action triggers after the hide, in the same turn.
        QTimer::singleShot(0, this, [this] { finish(m_chosen); });
    });
}

SharePicker::~SharePicker() = default;

QSize SharePicker::menuSize() const
{
    return m_menu->sizeHint();
}

void SharePicker::showAt(QPoint topLeft)
{
    m_menu->popup(topLeft);
}

void SharePicker::finish(ShareService* chosen)
{
    // A menu can hide more than once; only the first time counts.
    if (m_finished)
        return;
    m_finished = true;
    QPointer<SharePresenter> presenter = m_presenter;
    if (!presenter)
        return;
    QWidget* window = presenter->sourceWindow();
    // The bundle is copied and the service kept alive in locals, so performing does not depend on
    // this picker, which the presenter may release when the flow ends.
    const ShareBundle bundle = m_bundle;
    const std::shared_ptr<ShareService> keep = [&] {
        for (const auto& service : m_services) {
            if (service.get() == chosen)
                return service;
        }
        return std::shared_ptr<ShareService>();
    }();
    // Read before pickerDidChoose, which can clear the presenter's picker.
    const bool current = presenter->picker() == this;
    presenter->pickerDidChoose(this, chosen);
    // A replaced picker's choice is not carried out: its flow is no longer the presenter's.
    if (keep && current && presenter)
        keep->perform(bundle, window, *presenter);
}

SharePresenter::SharePresenter(QList<std::shared_ptr<ShareService>> services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_picker(nullptr, releaseLater)
{ }

SharePresenter::~SharePresenter() = default;

SharePicker* SharePresenter::makePicker(ShareBundle bundle, QWidget* sourceWindow, std::function<void()> onDidShare)
{
    // A picker still held from an earlier flow is released here, and its did-share callback is
    // overwritten below without being called.
    m_picker.reset(new SharePicker(std::move(bundle), m_services, *this));
    m_onDidShare = std::move(onDidShare);
    m_sourceWindow = sourceWindow;
    if (onFlowActiveChange)
        onFlowActiveChange(true);
    return m_picker.get();
}

void SharePresenter::pickerDidChoose(SharePicker* picker, ShareService* service)
{
    // When a service was chosen the flow stays active, as the service has yet to report how it
    // went.
    if (!m_picker || picker != m_picker.get() || service)
        return;
    endFlow();
}

void SharePresenter::serviceDidShare(qsizetype itemCount)
{
    if (diagnosticsEnabled())
        kShareLog.info(QStringLiteral("didShareItems: %1").arg(itemCount));
    // Taken out first because endFlow clears the member. It is called last, so the flow is already
    // marked inactive when the callback runs.
    std::function<void()> didShare = std::exchange(m_onDidShare, {});
    endFlow();
    if (didShare)
        didShare();
}

void SharePresenter::serviceDidFail(int errorCode)
{
    if (diagnosticsEnabled())
        kShareLog.info(QStringLiteral("didFailToShareItems: %1").arg(errorCode));
    // The did-share callback is dropped uncalled, so a failed share does not dismiss the popup.
    endFlow();
}

void SharePresenter::endFlow()
{
    m_picker.reset();
    m_onDidShare = {};
    if (onFlowActiveChange)
        onFlowActiveChange(false);
}

// An invisible layer that fills its parent, lies beneath its siblings and lets mouse events
// through, serving only as a rectangle to anchor to.
ShareAnchorView::ShareAnchorView(ShareAnchorStore& store, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_store.view = this;
    if (parent) {
        setGeometry(parent->rect());
        lower();
        parent->installEventFilter(this);
    }
}

void ShareAnchorView::showEvent(QShowEvent* event)
{
    // Views can share one store; the one created or shown last is the anchor.
    m_store.view = this;
    QWidget::showEvent(event);
}

bool ShareAnchorView::eventFilter(QObject* watched, QEvent* event)
{
    // No layout manages this view, so it follows its parent's size through the event filter. The
    // event itself is passed on.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace tovanel
