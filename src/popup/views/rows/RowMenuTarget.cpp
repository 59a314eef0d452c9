/*
 * Shows a row's menu as a QMenu and runs the callback of the chosen item. RowMenuTarget holds a
 * copy of the configuration, builds RowContextMenus from the model's entries and routes each
 * triggered action through perform. RowContextMenu draws the key caps itself and handles key
 * presses, including those meant for items of its submenus. Target and menus share the return
 * item, the Paste action whose Return cap shows only while nothing is highlighted. update has to
 * come before buildMenu, which reads the stored configuration.
 */
#include "popup/views/rows/RowMenuTarget.h"

#include "core/keys/KeyDisplay.h"
#include "settings/ThemePalette.h"
#include "ui/MenuKeySequence.h"
#include "ui/SystemSymbols.h"
#include "ui/ViewEnvironment.h"
#include "ui/hover/HoverArbiter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyleOptionMenuItem>

namespace tovanel {

namespace {

// Both sizes are in logical pixels; the device pixel ratio is applied when the images are made.
constexpr double kSymbolSize = 14;
constexpr double kSwatchSize = 12;
// The key cap an item draws after its title, as users read it.
constexpr const char* kKeyCapProperty = "tovanelKeyCap";

// Without a widget the primary screen decides, and without a screen the ratio is 1.
double devicePixelRatio(QWidget* widget)
{
    if (widget != nullptr) {
        return widget->devicePixelRatioF();
    }
    return QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
}

QIcon symbolIcon(const QString& name, QWidget* widget)
{
    // An unknown symbol gives a null icon, so the item simply shows none.
    if (name.isEmpty() || !symbolGlyph(name)) {
        return {};
    }
    const double ratio = devicePixelRatio(widget);
    // Rounded up so that the symbol is not cut: 14 at a ratio of 1.25 is 17.5, which gives 18
    // device pixels.
    QPixmap pixmap(QSize(qCeil(kSymbolSize * ratio), qCeil(kSymbolSize * ratio)));
    // Set before the painter starts, so that drawing below works in logical coordinates from 0 to
    // 14.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink
        = widget != nullptr ? widget->palette().color(QPalette::Text) : QApplication::palette().color(QPalette::Text);
    drawSymbol(painter, QRectF(0, 0, kSymbolSize, kSymbolSize), name, kSymbolSize, ink);
    // Painting must end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

} // namespace

// --- RowContextMenu ---

RowContextMenu::RowContextMenu(RowMenuTarget* target, QWidget* parent)
    : QMenu(parent)
    , m_target(target)
{
    // Covers a highlight arriving on an item; the key, mouse-move and leave handlers cover the
    // changes that leave nothing highlighted.
    connect(this, &QMenu::hovered, this, [this] { syncReturnHint(); });
}

// Kept in the order added, which is the order keyPressEvent tries them in.
void RowContextMenu::addKeyedAction(QAction* action, const RowMenuKey& key)
{
    m_keys.append({action, key});
}

void RowContextMenu::syncReturnHint()
{
    if (m_target && m_target->returnItem() != nullptr && menuAction() != nullptr) {
        m_target->setReturnHintShown(activeAction() == nullptr);
    }
}

void RowContextMenu::setItemKey(QAction* action, const std::optional<RowMenuKey>& key)
{
    // The cap first: the shortcut's change makes the menu lay the item out and draw it again.
    action->setProperty(kKeyCapProperty, key ? displayKeyText(key->tokens().join(QString())) : QString());
    // Qt's words for the shortcut neither show nor take room: the cap does (initStyleOption).
    action->setShortcutVisibleInContextMenu(false);
    // Ties the shortcut to the menu rather than to the window or the whole application.
    action->setShortcutContext(Qt::WidgetShortcut);
    using Mods = KeyChord::Modifiers;
    // No key sets an empty sequence, which clears an earlier shortcut. setReturnHintShown relies
    // on this, as it reads the hint's state back from the shortcut.
    action->setShortcut(key
            ? menuKeySequence(key->key, key->modifiers.contains(Mods::Command), key->modifiers.contains(Mods::Option),
                key->modifiers.contains(Mods::Control), key->modifiers.contains(Mods::Shift))
            : QKeySequence());
}

void RowContextMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    // Qt's own words for the shortcut give way to the key cap.
    if (action == nullptr || action->isSeparator() || action->menu() != nullptr)
        return;
    const QString cap = action->property(kKeyCapProperty).toString();
    // Menu styles draw what follows a tab in the shortcut column.
    option->text = cap.isEmpty() ? action->text() : action->text() + u'\t' + cap;
    // The key column, as wide as the widest cap, as Qt makes it for keys written after a tab in the items' texts.
    int column = 0;
    // Measured over all the items, so each one reserves the same width and the caps line up.
    for (const QAction* item : actions())
        column = std::max(column, fontMetrics().horizontalAdvance(item->property(kKeyCapProperty).toString()));
    option->reservedShortcutWidth = column;
}

// Goes through initStyleOption, so the result is what the style receives: title, tab and cap, with
// doubled "&" still in it.
QString RowContextMenu::drawnText(const QAction* action) const
{
    QStyleOptionMenuItem option;
    initStyleOption(&option, action);
    return option.text;
}

void RowContextMenu::keyPressEvent(QKeyEvent* event)
{
    const KeyChord press = KeyChord::fromKeyPress(event->key(), event->modifiers(), event->text());
    if (press.key.kind == KeyChord::Key::Kind::Return && press.modifiers.isEmpty() && activeAction() == nullptr
        && m_target && m_target->returnItem() != nullptr) {
        // Closing comes first: on the top menu it emits aboutToHide, so menuDidClose has run
        // before the paste callback starts.
        QAction* paste = m_target->returnItem();
        close();
        paste->trigger();
        return;
    }
    // Keys of the submenu's items work from here too, as they would from a menu bar.
    QList<QPair<QPointer<QAction>, RowMenuKey>> keys = m_keys;
    // The search is recursive, and the submenus' keys go after this menu's own, so on a duplicate
    // this menu's item wins.
    for (const RowContextMenu* submenu : findChildren<RowContextMenu*>()) {
        keys += submenu->m_keys;
    }
    for (const auto& [action, key] : keys) {
        // The QPointer is null once its action is deleted, and a disabled item does not answer to
        // its key.
        if (action && action->isEnabled() && key.matches(press)) {
            // Close the whole menu first, as a click on the item would, then act.
            QWidget* top = this;
            // fill makes each submenu a child of the menu holding it, so climbing the parents ends
            // at the outermost menu.
            while (auto* parentMenu = qobject_cast<QMenu*>(top->parentWidget())) {
                top = parentMenu;
            }
            top->close();
            close();
            action->trigger();
            return;
        }
    }
    // Other keys are left to QMenu. Arrow keys may move the highlight, so the hint is brought up
    // to date only afterwards.
    QMenu::keyPressEvent(event);
    syncReturnHint();
}

void RowContextMenu::mouseMoveEvent(QMouseEvent* event)
{
    // QMenu goes first because it updates the active action that syncReturnHint reads.
    QMenu::mouseMoveEvent(event);
    syncReturnHint();
}

void RowContextMenu::leaveEvent(QEvent* event)
{
    QMenu::leaveEvent(event);
    syncReturnHint();
}

// --- RowMenuTarget ---

RowMenuTarget::RowMenuTarget(QObject* parent)
    : QObject(parent)
{ }

// Does not rebuild a menu that already exists, but perform reads the stored copy, so its items
// call the latest callbacks.
void RowMenuTarget::update(const RowMenuConfiguration& configuration)
{
    m_configuration = configuration;
}

// A collection named "R&D" becomes "R&&D", which Qt draws as "R&D" again.
QString RowMenuTarget::itemText(const QString& title)
{
    // "&" would become a mnemonic: titles are shown as they are.
    return QString(title).replace(u'&', QStringLiteral("&&"));
}

// Calls itself for submenus, so any depth of entries works.
void RowMenuTarget::fill(RowContextMenu* menu, const QList<RowMenuEntry>& entries)
{
    for (const RowMenuEntry& entry : entries) {
        switch (entry.kind) {
        case RowMenuEntry::Kind::separator:
            menu->addSeparator();
            break;
        case RowMenuEntry::Kind::submenu: {
            // The parent owns the submenu, as addMenu does not take ownership; keyPressEvent also
            // depends on this parent chain.
            auto* submenu = new RowContextMenu(this, menu);
            submenu->setTitle(itemText(entry.title));
            submenu->setIcon(symbolIcon(entry.symbol, menu));
            fill(submenu, entry.children);
            menu->addMenu(submenu);
            break;
        }
        case RowMenuEntry::Kind::item: {
            QAction* action = menu->addAction(itemText(entry.title));
            RowContextMenu::setItemKey(action, entry.key);
            if (entry.isCollection) {
                action->setIcon(QIcon(QPixmap::fromImage(CollectionColor::menuSwatchImage(
                    entry.colorID, kSwatchSize, devicePixelRatio(menu), ViewEnvironment::application().colorScheme))));
                action->setCheckable(true);
                action->setChecked(entry.checked);
                // perform reads this text back into an id. Only collection items carry data.
                action->setData(entry.collectionID.toString(QUuid::WithoutBraces).toUpper());
            } else {
                action->setIcon(symbolIcon(entry.symbol, menu));
            }
            // Copied out because the entries are a temporary list in buildMenu, gone long before
            // the item is triggered.
            const RowMenuAction what = entry.action;
            connect(action, &QAction::triggered, this, [this, action, what] { perform(what, action->data()); });
            if (entry.key) {
                menu->addKeyedAction(action, *entry.key);
            }
            if (entry.isReturnItem) {
                m_returnItem = action;
            }
            break;
        }
        }
    }
}

RowContextMenu* RowMenuTarget::buildMenu(QWidget* parent)
{
    // Cleared before filling: a model without a return item would otherwise leave this pointing at
    // an earlier menu's action.
    m_returnItem = nullptr;
    auto* menu = new RowContextMenu(this, parent);
    fill(menu, buildRowMenuModel(m_configuration));
    // Connected for the top menu only, so opening a submenu does not announce another menu. The
    // caller disposes of the returned menu, or leaves that to the parent.
    connect(menu, &QMenu::aboutToShow, this, &RowMenuTarget::menuWillOpen);
    connect(menu, &QMenu::aboutToHide, this, &RowMenuTarget::menuDidClose);
    return menu;
}

void RowMenuTarget::setReturnHintShown(bool shown)
{
    if (!m_returnItem) {
        return;
    }
    const QKeySequence bareReturn(Qt::Key_Return);
    // Acts only on a real change, as this runs on every mouse move. If Return is already set and
    // shown is true, nothing happens.
    if ((m_returnItem->shortcut() == bareReturn) != shown) {
        RowContextMenu::setItemKey(
            m_returnItem, shown ? std::optional<RowMenuKey>(RowMenuKey {QStringLiteral("\r"), {}}) : std::nullopt);
    }
}

void RowMenuTarget::menuWillOpen()
{
    // Pairs with the call in menuDidClose.
    HoverArbiter::shared().menuWillOpen();
    if (m_configuration.onFocus) {
        m_configuration.onFocus();
    }
}

void RowMenuTarget::menuDidClose()
{
    HoverArbiter::shared().menuDidClose();
    // Puts the hint back, so that the same menu starts with it if opened again.
    setReturnHintShown(true);
}

void RowMenuTarget::perform(RowMenuAction action, const QVariant& data)
{
    const RowMenuConfiguration& c = m_configuration;
    // Callbacks the row did not set are skipped, since calling an empty std::function throws.
    const auto run = [](const RowMenuConfiguration::Action& callback) {
        if (callback) {
            callback();
        }
    };
    switch (action) {
    case RowMenuAction::none:
        break;
    case RowMenuAction::preview:
        run(c.onPreview);
        break;
    case RowMenuAction::searchWeb:
        run(c.onSearchWeb);
        break;
    case RowMenuAction::copyClip:
        run(c.onCopy);
        break;
    case RowMenuAction::copyPlainClip:
        run(c.onCopyPlain);
        break;
    case RowMenuAction::pasteClip:
        run(c.onPaste);
        break;
    case RowMenuAction::pastePlain:
        run(c.onPastePlain);
        break;
    case RowMenuAction::shareClip:
        run(c.onShare);
        break;
    case RowMenuAction::editContent:
        run(c.onEditContent);
        break;
    case RowMenuAction::togglePin:
        run(c.onTogglePin);
        break;
    case RowMenuAction::moveTop:
        run(c.onMoveTop);
        break;
    case RowMenuAction::moveUp:
        run(c.onMoveUp);
        break;
    case RowMenuAction::moveDown:
        run(c.onMoveDown);
        break;
    case RowMenuAction::moveBottom:
        run(c.onMoveBottom);
        break;
    case RowMenuAction::addNote:
        run(c.onAddNote);
        break;
    case RowMenuAction::saveClip:
        run(c.onSave);
        break;
    case RowMenuAction::deleteClip:
        run(c.onDelete);
        break;
    case RowMenuAction::newCollection:
        run(c.onNewManualCollection);
        break;
    case RowMenuAction::openAddPicker:
        run(c.onOpenAddPicker);
        break;
    case RowMenuAction::toggleMembership: {
        if (data.typeId() != QMetaType::QString) {
            return;
        }
        // Text that is not a valid id parses to a null QUuid, and then nothing is toggled.
        const QUuid id = QUuid::fromString(data.toString());
        if (!id.isNull() && c.onToggleMembership) {
            c.onToggleMembership(id);
        }
        break;
    }
    }
}

bool RowMenuTarget::opensMenu(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // On macOS Qt reports the Control key as MetaModifier, so this is Control-click. Other
    // modifiers held at the same time do not matter.
    return button == Qt::RightButton || (button == Qt::LeftButton && modifiers.testFlag(Qt::MetaModifier));
}

void RowMenuTarget::popUp(const RowMenuConfiguration& configuration, const QPoint& globalPosition, QWidget* parent)
{
    // The Target lives on the stack until the modal menu returns.
    RowMenuTarget target;
    target.update(configuration);
    // Declared after the target, so it is destroyed first, while the target it points to still
    // exists.
    std::unique_ptr<RowContextMenu> menu(target.buildMenu(parent));
    menu->exec(globalPosition);
}

} // namespace tovanel
