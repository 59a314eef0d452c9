#include "popup/views/root/PopupRootView.h"

#include "history/ClipboardStore.h"
#include "paste/PasteTargetTracker.h"
#include "popup/model/PopupKeyResolver.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PaintedEdgeProbe.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/WindowDragHandle.h"
#include "popup/views/root/PopupEventMonitors.h"
#include "popup/views/root/PopupModelPort.h"
#include "popup/views/root/PopupRootEnvironmentImpl.h"
#include "popup/views/root/PopupRootKeyState.h"
#include "popup/views/root/RowsStandIn.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

namespace tovanel {

namespace {

// The rim: a one-point line inside the card's border, its colour a gradient from top to bottom. Transparent for the
// mouse; the topmost layer.
class RimLayer final : public QWidget {
public:
    explicit RimLayer(PopupRootView& root)
        : QWidget(&root)
        , m_root(root)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const PopupRootChrome chrome = m_root.chrome();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double half = PopupRootChrome::rimWidth / 2;
        const QRectF inner = QRectF(rect()).adjusted(half, half, -half, -half);
        QLinearGradient gradient(inner.topLeft(), inner.bottomLeft());
        gradient.setColorAt(0, chrome.rimTop());
        gradient.setColorAt(1, chrome.rimBottom());
        painter.setPen(QPen(QBrush(gradient), PopupRootChrome::rimWidth));
        painter.setBrush(Qt::NoBrush);
        const double radius = PopupRootChrome::cornerRadius - half;
        painter.drawRoundedRect(inner, radius, radius);
    }

private:
    PopupRootView& m_root;
};

bool isTextView(QWidget* widget)
{
    return qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
}

bool textViewIsReadOnly(QWidget* widget)
{
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return edit->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->isReadOnly();
    return false;
}

bool textViewHasSelection(QWidget* widget)
{
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return edit->textCursor().hasSelection();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->textCursor().hasSelection();
    return false;
}

} // namespace

// What the root view does for the popup actions until they are given: the focus rules in full, single-clip copies
// and pastes through the controller, pin and delete through the model; the menus, find, marking, sharing, saving
// and web search do nothing yet.
class PopupRootView::StandInActions final : public PopupRootActions {
public:
    explicit StandInActions(PopupRootView& root)
        : m_root(root)
    { }

    bool filterMenuOpen() const override { return false; }
    void closeFilterMenu(bool, bool refocusSearch) override
    {
        if (refocusSearch)
            m_root.setSearchFocused(true);
    }
    void toggleCollectionsMenu() override { }
    void moveFilterMenuHighlight(int) override { }
    void commitFilterMenuHighlight() override { }
    void pickFilterMenuCollection(int) override { }
    void stepFilterMenuCollection(int) override { }
    void openDetailFind() override { }
    void closeDetailFind() override { }
    void extendMarksFromSelection(int) override { }
    void copySelection() override
    {
        if (const std::optional<ClipboardEntry> active = PopupModelPort::activeEntryOf(m_root.model()))
            copyEntries(*active);
    }
    void copyEntries(const ClipboardEntry& entry) override
    {
        if (m_root.callbacks().onCopyClip)
            m_root.callbacks().onCopyClip(entry);
    }
    void copyEntriesAsPlainText(const ClipboardEntry& entry) override { copyEntries(entry); }
    void copyClipPlainText(const ClipboardEntry& entry) override { copyEntries(entry); }
    void bulkPaste(const QList<QUuid>&, const ClipboardEntry& active) override
    {
        if (m_root.callbacks().onPaste)
            m_root.callbacks().onPaste(active);
    }
    bool bulkPasteInFlight() const override { return false; }
    void searchWeb(const ClipboardEntry&) override { }
    void saveToFile(const ClipboardEntry&) override { }
    void shareActiveEntry() override { }
    void togglePinActiveEntry() override
    {
        if (const std::optional<ClipboardEntry> active = PopupModelPort::activeEntryOf(m_root.model()))
            m_root.model().togglePinTargets(active->id);
    }
    void deleteActiveEntry() override
    {
        if (const std::optional<ClipboardEntry> active = PopupModelPort::activeEntryOf(m_root.model()))
            m_root.model().deleteTargets(active->id);
    }
    void showRowActions() override { }
    void endTextEditing() override { m_root.endTextEditingStandIn(); }
    bool searchRefocusAllowed() const override { return m_root.searchRefocusAllowedStandIn(); }
    void refocusSearch() override { m_root.refocusSearchStandIn(); }

private:
    PopupRootView& m_root;
};

PopupRootView::PopupRootView(PopupModel& model, AppSettings& settings, PopupRootCallbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_settings(settings)
    , m_callbacks(std::move(callbacks))
    , m_modelPort(std::make_unique<PopupModelPort>(model))
    , m_standInActions(std::make_unique<StandInActions>(*this))
    , m_actions(m_standInActions.get())
{
    m_state.settings = &settings;
    m_state.model = &model;
    m_environment = std::make_unique<PopupRootEnvironmentImpl>(
        settings, [this] { return showsGrid(); }, [this] { return m_state.reduceMotion; });
    m_dispatch = std::make_unique<PopupRootDispatch>(m_state, *m_modelPort, *m_actions, *m_environment, m_callbacks);
    m_dispatch->onStateChange = [this](RootStateChange change) { Q_EMIT stateChanged(change); };
    m_router = std::make_unique<PopupKeyRouter>(*this, m_state, *m_actions);
    m_monitors = std::make_unique<PopupEventMonitors>(*this);

    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumSize(PopupRootChrome::minimumSize);
    setFocusPolicy(Qt::NoFocus);

    // The main column: header, content and footer bands with no spacing.
    m_column = new QWidget(this);
    m_columnLayout = new QVBoxLayout(m_column);
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(0);

    auto* header = new QWidget(m_column);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(16, 6, 16, 8);
    headerLayout->setSpacing(4);
    auto* handle = new WindowDragHandle(header);
    handle->setFixedHeight(12);
    headerLayout->addWidget(handle);
    auto* field = new QLineEdit(header);
    field->setPlaceholderText(tr("Search clipboard…"));
    field->setText(model.query());
    headerLayout->addWidget(field);
    connect(field, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.setQuery(text); });
    connect(&model, &PopupModel::queryChanged, field, [this, field] {
        if (field->text() != m_model.query())
            field->setText(m_model.query());
    });
    m_columnLayout->addWidget(header);
    m_header = header;
    m_searchField = field;

    m_content = new RowsStandIn(model, m_column);
    m_columnLayout->addWidget(m_content, 1);
    m_footer = new QWidget(m_column);
    m_footer->setFixedHeight(28);
    m_columnLayout->addWidget(m_footer);

    new PaintedEdgeProbe(this);
    m_rim = new RimLayer(*this);

    m_wasList = model.route().isList();
    m_seenStoreVersion = model.effectiveStoreVersion();
    m_editingWasOpen = model.editing().has_value();
    m_contextEditorWasOpen = model.editingContext().has_value();
    connectModel();
    connect(&settings, &AppSettings::reduceTransparencyChanged, this, [this] {
        updateWindowShape();
        update();
        m_rim->update();
    });
    connect(&settings, &AppSettings::themeIDChanged, this, [this] { update(); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { onFocusWindowChanged(); });
    layoutLayers();
}

PopupRootView::~PopupRootView()
{
    m_monitors->remove();
}

void PopupRootView::setPasteTracker(PasteTargetTracker* tracker)
{
    m_state.pasteTracker = tracker;
    m_environment->setPasteTracker(tracker);
}

void PopupRootView::setActions(PopupRootActions* actions)
{
    m_actions = actions ? actions : m_standInActions.get();
    m_dispatch = std::make_unique<PopupRootDispatch>(m_state, *m_modelPort, *m_actions, *m_environment, m_callbacks);
    m_dispatch->onStateChange = [this](RootStateChange change) { Q_EMIT stateChanged(change); };
    m_router = std::make_unique<PopupKeyRouter>(*this, m_state, *m_actions);
}

// --- Bands and layers ---

namespace {

void replaceInLayout(QVBoxLayout* layout, QPointer<QWidget>& slot, QWidget* widget, int stretch)
{
    const int index = slot ? layout->indexOf(slot) : -1;
    if (slot)
        slot->deleteLater();
    slot = widget;
    if (widget)
        layout->insertWidget(index < 0 ? layout->count() : index, widget, stretch);
}

} // namespace

void PopupRootView::setHeader(QWidget* header)
{
    replaceInLayout(m_columnLayout, m_header, header, 0);
}

void PopupRootView::setContent(QWidget* content)
{
    replaceInLayout(m_columnLayout, m_content, content, 1);
}

void PopupRootView::setFooter(QWidget* footer)
{
    replaceInLayout(m_columnLayout, m_footer, footer, 0);
}

void PopupRootView::setSearchField(QLineEdit* field)
{
    m_searchField = field;
}

void PopupRootView::setLayerWidget(Layer layer, QWidget* widget)
{
    QPointer<QWidget>& slot = m_layers[int(layer)];
    if (slot && slot != widget)
        slot->deleteLater();
    slot = widget;
    if (widget)
        widget->setParent(this);
    layoutLayers();
}

QWidget* PopupRootView::layerWidget(Layer layer) const
{
    return m_layers[int(layer)];
}

bool PopupRootView::layerShown(Layer layer) const
{
    switch (layer) {
    case Layer::toast:
        return m_model.toast().has_value();
    case Layer::collectionEditor:
        return m_model.editing().has_value();
    case Layer::contextEditor:
        return m_model.editingContext().has_value();
    case Layer::addPicker:
        return m_model.addPickerOpen();
    case Layer::filterDropdown:
        return m_actions->filterMenuOpen();
    case Layer::hintBubble:
        return true; // the bubble decides itself what it draws
    }
    return false;
}

void PopupRootView::layoutLayers()
{
    m_column->setGeometry(rect());
    // Back to front, each raised above the one before; the rim above them all.
    for (int index = 0; index < kLayerCount; ++index) {
        QWidget* layer = m_layers[index];
        if (!layer)
            continue;
        layer->setGeometry(rect());
        layer->raise();
    }
    m_rim->setGeometry(rect());
    m_rim->raise();
    refreshLayers();
}

void PopupRootView::refreshLayers()
{
    for (int index = 0; index < kLayerCount; ++index)
        if (QWidget* layer = m_layers[index])
            layer->setVisible(layerShown(Layer(index)));
    // While a modal layer is open, clicks reach only that layer.
    m_column->setAttribute(Qt::WA_TransparentForMouseEvents, m_model.hasModalOverlay());
}

// --- Chrome ---

void PopupRootView::setCompositingAvailable(bool available)
{
    m_compositing = available;
    updateWindowShape();
    update();
}

PopupRootChrome PopupRootView::chrome() const
{
    PopupRootChrome chrome;
    chrome.scheme = m_state.scheme;
    chrome.theme = m_settings.themeID();
    chrome.opaque = m_settings.reduceTransparency() || !m_compositing;
    return chrome;
}

void PopupRootView::updateWindowShape()
{
    // Without a compositing manager the window's corners would show black: the window itself is shaped instead.
    QWidget* window = this->window();
    if (!window || window == this)
        return;
    if (m_compositing) {
        window->clearMask();
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(window->rect()), PopupRootChrome::cornerRadius, PopupRootChrome::cornerRadius);
    window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void PopupRootView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    chrome().paint(painter, QRectF(rect()));
}

void PopupRootView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLayers();
    updateWindowShape();
}

// --- Keys ---

void PopupRootView::perform(const PopupKeyAction& action)
{
    m_dispatch->perform(action);
}

bool PopupRootView::showsGrid() const
{
    return m_settings.gridViewEnabled() && m_model.isGridEligible();
}

PopupKeyState PopupRootView::keyState()
{
    KeyStateFocusFacts facts;
    facts.menuOpen = m_actions->filterMenuOpen();
    facts.detailFindFocused = m_state.detailFindFocused;
    facts.showsGrid = showsGrid();
    facts.textEditorHasFocus = textEditorHasFocus();
    facts.readOnlyTextHasSelection = readOnlyTextHasSelection();
    facts.keyWindowComposing = searchFieldComposing();
    // Approximation: Qt tells whether the input method's panel shows, not which window it serves.
    facts.inputMethodPanelVisible = QGuiApplication::inputMethod()->isVisible();
    return popupRootKeyState(m_model, facts);
}

bool PopupRootView::textEditorHasFocus() const
{
    if (m_model.route().isList())
        return false;
    QWidget* focused = QApplication::focusWidget();
    if (isTextView(focused))
        return m_state.detailNoteFocused || !textViewIsReadOnly(focused);
    return m_state.detailNoteFocused;
}

bool PopupRootView::readOnlyTextHasSelection() const
{
    QWidget* focused = QApplication::focusWidget();
    return isTextView(focused) && textViewIsReadOnly(focused) && textViewHasSelection(focused);
}

const PopupBindings& PopupRootView::bindings() const
{
    return m_settings.popupBindings();
}

void PopupRootView::copyReadOnlySelection()
{
    QWidget* focused = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QTextEdit*>(focused))
        edit->copy();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused))
        plain->copy();
}

void PopupRootView::keyPressEvent(QKeyEvent* event)
{
    // Keys the monitor let through that reached the popup's views unhandled.
    RoutedKeyPress press;
    press.window = KeyWindowRole::popupPanel;
    press.qtKey = event->key();
    press.modifiers = event->modifiers();
    press.text = event->text();
    press.nativeScanCode = event->nativeScanCode();
    const std::optional<PopupKeyAction> action
        = resolvePopupKeyAction(press.chord(), keyState(), m_settings.popupBindings());
    if (!action) {
        event->ignore();
        return;
    }
    perform(*action);
    event->accept();
}

} // namespace tovanel
