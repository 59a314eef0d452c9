#include "collections/ui/ContextEditor.h"

#include "collections/ui/EditorKit.h"
#include "collections/ui/RuleBuilderSection.h"
#include "settings/ThemePalette.h"
#include "ui/AccessibleTree.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/FlowLayout.h"
#include "ui/controls/KitMenuStyle.h"
#include "ui/controls/SectionHeader.h"
#include "ui/controls/TovanelButton.h"
#include "ui/images/AppIconCache.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tovanel {

namespace {

ButtonStyle chipStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Capsule {};
    style.labelPadding = 0;
    style.hoverScale = 1.04;
    style.pressScale = 0.95;
    style.hoverBrighten = 0.05;
    return style;
}

std::optional<QIcon> appIconOf(const QString& bundleID)
{
    return bundleID.isEmpty() ? std::nullopt : AppIconCache::shared().icon(bundleID);
}

// The header of a section: the small upper-case title and its quiet caption, both in the tertiary ink.
QWidget* sectionHeaderRow(const QString& title, const QString& caption)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new SectionHeader(title, 10, SectionHeaderTint::faint, true), 0, Qt::AlignBaseline);
    layout->addWidget(makeTextLabel(caption, uiFont(10), EditorKit::tertiaryInk()), 0, Qt::AlignBaseline);
    layout->addStretch(1);
    return row;
}

// A menu swatch of a collection: an 8-point dot of its colour, the tertiary ink without one.
QIcon collectionSwatch(const std::optional<QString>& colorID, ColorScheme scheme)
{
    QPixmap pixmap(20, 20);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(CollectionColor::color(colorID).value_or(EditorKit::tertiaryInk().resolve(scheme)));
    painter.drawEllipse(QRectF(1, 1, 8, 8));
    return QIcon(pixmap);
}

} // namespace

ContextEditor::ContextEditor(Inputs inputs, Callbacks callbacks, QWidget* parent)
    : EditorCard(parent)
    , m_inputs(std::move(inputs))
    , m_callbacks(std::move(callbacks))
    , m_state(ContextEditorState::seeded(m_inputs.seed, m_inputs.allCollections, m_inputs.collectionsKnown))
{
    setObjectName(QStringLiteral("context.editor"));
    onCancel = [this] {
        if (m_callbacks.onCancel)
            m_callbacks.onCancel();
    };

    auto* header = new QWidget;
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(8);
    const QString bundleID = m_inputs.seed.appBundleID;
    if (appIconOf(bundleID)) {
        headerLayout->addWidget(new PaintedView([](const ViewEnvironment&) { return QSizeF(16, 16); },
            [bundleID](QPainter& painter, const QRectF& rect, const ViewEnvironment&) {
                if (std::optional<QIcon> icon = appIconOf(bundleID))
                    icon->paint(&painter, rect.toRect());
            }));
    }
    //: Context editor title; %1 = the trigger app's name (verbatim).
    const QString title = QCoreApplication::translate("ContextEditor", "Context for %1").arg(m_inputs.seed.appName);
    const QFont titleFont = uiFont(15, QFont::DemiBold);
    auto* titleView = new PaintedView(
        [title, titleFont](const ViewEnvironment&) {
            return QSizeF(QFontMetricsF(titleFont).horizontalAdvance(title), QFontMetricsF(titleFont).height());
        },
        [title, titleFont](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            painter.setFont(titleFont);
            painter.setPen(env.resolve(EditorKit::primaryInk()));
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(titleFont).elidedText(title, Qt::ElideRight, rect.width()));
        });
    titleView->setObjectName(QStringLiteral("context.editor.title"));
    setAccessibleContainerRole(titleView, QAccessible::StaticText);
    titleView->setAccessibleName(title);
    titleView->setMinimumWidth(0);
    titleView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    headerLayout->addWidget(titleView, 1);
    TovanelButton* cancel = EditorKit::textButton(
        tr("Cancel"), uiFont(12), EditorKit::secondaryInk(), QStringLiteral("context.editor.cancel"));
    connect(cancel, &QAbstractButton::clicked, this, [this] { onCancel(); });
    headerLayout->addWidget(cancel);

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(12);
    auto* sources = new QWidget;
    auto* sourcesLayout = new QVBoxLayout(sources);
    sourcesLayout->setContentsMargins(0, 0, 0, 0);
    sourcesLayout->setSpacing(6);
    sourcesLayout->addWidget(sectionHeaderRow(
        //: Context editor: section header above the bound-collection chips; the chip row completes the sentence.
        QCoreApplication::translate("ContextEditor", "Show clips from"),
        //: Context editor: quiet caption beside the SHOW CLIPS FROM header — the source pills are a union (a clip
        //: matches ANY of them).
        QCoreApplication::translate("ContextEditor", "any of these")));
    m_chipBox = new QWidget;
    m_flow = new FlowLayout(6, 6, m_chipBox);
    m_flow->setContentsMargins(0, 0, 0, 0);
    sourcesLayout->addWidget(m_chipBox);
    contentLayout->addWidget(sources);

    m_ruleSection = new QWidget;
    auto* ruleLayout = new QVBoxLayout(m_ruleSection);
    ruleLayout->setContentsMargins(0, 0, 0, 0);
    ruleLayout->setSpacing(6);
    ruleLayout->addWidget(sectionHeaderRow(
        //: Context editor: section header for the extra-conditions builder.
        QCoreApplication::translate("ContextEditor", "Also require"),
        //: Context editor: quiet caption beside the ALSO REQUIRE header — the conditions are an AND (every one must
        //: hold).
        QCoreApplication::translate("ContextEditor", "all of these")));
    contentLayout->addWidget(m_ruleSection);
    contentLayout->addStretch(1);
    if (m_state.builderRevealed) {
        showBuilder();
    } else {
        //: Rule builder: button that appends a new blank condition row.
        const QString revealText = QCoreApplication::translate("ContextEditor", "Add condition");
        const QFont revealFont = uiFont(12, QFont::Medium);
        m_reveal = EditorKit::textButton(
            revealText, revealFont, EditorKit::secondaryInk(), QStringLiteral("context.editor.revealConditions"));
        m_reveal->setContent(new PaintedView(
            [revealText, revealFont](const ViewEnvironment&) {
                return QSizeF(
                    13 + QFontMetricsF(revealFont).horizontalAdvance(revealText), QFontMetricsF(revealFont).height());
            },
            [revealText, revealFont](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
                const QColor ink = env.resolve(EditorKit::secondaryInk());
                drawSymbol(painter, QRectF(rect.left(), rect.top(), 9, rect.height()), u"plus", 9, ink);
                painter.setFont(revealFont);
                painter.setPen(ink);
                painter.drawText(rect.adjusted(13, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, revealText);
            }));
        connect(m_reveal, &QAbstractButton::clicked, this, &ContextEditor::revealConditions);
        ruleLayout->addWidget(m_reveal, 0, Qt::AlignLeft);
    }

    auto* footer = new QWidget;
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    if (!m_inputs.isNew && m_callbacks.onDelete) {
        //: Context editor: destructive button deleting this app's context.
        m_remove = EditorKit::textButton(QCoreApplication::translate("ContextEditor", "Remove Context"),
            uiFont(12, QFont::Medium), EditorKit::errorRed(), QStringLiteral("context.editor.delete"));
        connect(m_remove, &QAbstractButton::clicked, this, [this] {
            if (m_callbacks.onDelete)
                m_callbacks.onDelete();
        });
        footerLayout->addWidget(m_remove);
    }
    footerLayout->addStretch(1);
    m_save = EditorKit::saveButton(m_inputs.isNew ? tr("Create") : tr("Save"), QStringLiteral("context.editor.save"));
    connect(m_save, &QAbstractButton::clicked, this, &ContextEditor::save);
    footerLayout->addWidget(m_save);

    rebuildChips();
    buildCard({header}, content, {EditorKit::divider(), footer}, m_state.initialContentHeight());
    refresh();
}

TovanelButton* ContextEditor::makeChip(const ContextSourceChip& chip)
{
    auto* button = new TovanelButton(chipStyle(), m_chipBox);
    const QFont font = uiFont(12, QFont::Medium);
    const QString text = chip.text;
    const bool allClips = chip.kind == ContextSourceChip::Kind::allClips;
    const bool appChip = chip.kind == ContextSourceChip::Kind::ownApp || chip.kind == ContextSourceChip::Kind::app;
    QString symbol;
    std::optional<QColor> symbolColor;
    if (allClips)
        symbol = QStringLiteral("rectangle.stack");
    else if (chip.kind == ContextSourceChip::Kind::kind)
        symbol = contentTypeSymbolName(chip.contentType);
    else if (chip.kind == ContextSourceChip::Kind::collection) {
        symbol = chip.collectionKind == CollectionKind::smart ? QStringLiteral("line.3.horizontal.decrease.circle")
                                                              : QStringLiteral("tray.full");
        symbolColor = CollectionColor::color(chip.colorID);
    }
    const QString bundleID = chip.bundleID;
    const bool hasIcon = appChip && appIconOf(bundleID).has_value();
    const double lead = !symbol.isEmpty() ? 12 : (hasIcon ? 12 : 0);
    button->setContent(new PaintedView(
        [font, text, lead](const ViewEnvironment&) {
            const double width
                = 9 + (lead > 0 ? lead + 5 : 0) + QFontMetricsF(font).horizontalAdvance(text) + 5 + 8 + 9;
            return QSizeF(std::min(width, 260.0), 24);
        },
        [font, text, lead, symbol, symbolColor, bundleID, hasIcon](
            QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath capsule;
            capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
            painter.fillPath(capsule, env.resolve(EditorKit::fieldFill()));
            double x = rect.left() + 9;
            if (!symbol.isEmpty()) {
                drawSymbol(painter, QRectF(x, rect.top(), lead, rect.height()), symbol, 10,
                    symbolColor.value_or(env.resolve(EditorKit::secondaryInk())));
                x += lead + 5;
            } else if (hasIcon) {
                if (std::optional<QIcon> icon = appIconOf(bundleID))
                    icon->paint(&painter, QRect(int(x), int(rect.center().y() - 6), 12, 12));
                x += lead + 5;
            }
            const double textRight = rect.right() - 9 - 8 - 5;
            painter.setFont(font);
            painter.setPen(env.resolve(EditorKit::primaryInk()));
            painter.drawText(QRectF(x, rect.top(), textRight - x, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(font).elidedText(text, Qt::ElideRight, textRight - x));
            drawSymbol(painter, QRectF(rect.right() - 9 - 8, rect.top(), 8, rect.height()), u"xmark", 8,
                env.resolve(EditorKit::tertiaryInk()));
        }));
    button->setObjectName(chip.objectName);
    //: VoiceOver label of a bound-collection chip in the context editor; activating removes the binding. %1 = the
    //: collection name.
    button->setAccessibleName(allClips ? text : QCoreApplication::translate("ContextEditor", "Remove %1").arg(text));
    connect(button, &QAbstractButton::clicked, this, [this, chip] {
        m_state.removeChip(chip);
        rebuildChips();
        refresh();
    });
    return button;
}

void ContextEditor::rebuildChips()
{
    for (TovanelButton* chip : m_chips) {
        m_flow->removeWidget(chip);
        chip->hide();
        chip->deleteLater();
    }
    m_chips.clear();
    if (m_addChip) {
        m_flow->removeWidget(m_addChip);
        m_addChip->hide();
        m_addChip->deleteLater();
    }
    for (const ContextSourceChip& chip : m_state.sourceChips(m_inputs.seed, m_inputs.allCollections)) {
        TovanelButton* button = makeChip(chip);
        m_chips.append(button);
        m_flow->addWidget(button);
    }
    m_addChip = new TovanelButton(chipStyle(), m_chipBox);
    //: Context editor: chip that opens the add-source menu (apps, types, collections).
    const QString addText = QCoreApplication::translate("ContextEditor", "Add…");
    const QFont font = uiFont(12, QFont::Medium);
    m_addChip->setContent(new PaintedView(
        [addText, font](const ViewEnvironment&) {
            return QSizeF(9 + 9 + 4 + QFontMetricsF(font).horizontalAdvance(addText) + 9, 24);
        },
        [addText, font](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath capsule;
            capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
            painter.fillPath(capsule, env.resolve(EditorKit::fieldFill()));
            const QColor ink = env.resolve(EditorKit::secondaryInk());
            drawSymbol(painter, QRectF(rect.left() + 9, rect.top(), 9, rect.height()), u"plus", 9, ink);
            painter.setFont(font);
            painter.setPen(ink);
            painter.drawText(rect.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, addText);
        }));
    m_addChip->setObjectName(QStringLiteral("context.editor.addSource"));
    m_addChip->setAccessibleName(addText);
    connect(m_addChip, &QAbstractButton::clicked, this, &ContextEditor::openAddMenu);
    m_flow->addWidget(m_addChip);
}

QMenu* ContextEditor::buildAddMenu(QWidget* parent)
{
    AddSourceMenu::Inputs inputs;
    if (m_inputs.historyAppTallies)
        inputs.tallies = m_inputs.historyAppTallies();
    inputs.ownBundleID = m_inputs.seed.appBundleID;
    inputs.ownName = m_inputs.seed.appName;
    inputs.includeOwnClips = m_state.includeOwnClips;
    inputs.includeAllClips = m_state.includeAllClips;
    inputs.extraApps = m_state.extraApps;
    inputs.kinds = m_state.kinds;
    inputs.boundIDs = m_state.boundIDs;
    inputs.allCollections = m_inputs.allCollections;
    inputs.collectionsKnown = m_inputs.collectionsKnown;
    const AddSourceMenu model = AddSourceMenu::build(inputs);
    const ColorScheme scheme = ViewEnvironment::of(this).colorScheme;

    auto* menu = new QMenu(parent);
    QPointer<ContextEditor> self(this);
    const auto after = [self] {
        if (!self)
            return;
        self->rebuildChips();
        self->refresh();
    };
    //: Context editor: the chip meaning the context shows the whole history (only the rule narrows).
    QAction* all = menu->addAction(QCoreApplication::translate("ContextEditor", "All Clips"));
    all->setCheckable(true);
    all->setChecked(model.allClipsChecked);
    connect(all, &QAction::triggered, this, [this, after] {
        m_state.toggleAllClips();
        after();
    });
    menu->addSeparator();
    if (!model.apps.isEmpty()) {
        //: Context editor add-source menu: top row (singular noun) that opens the submenu of apps seen in
        //: clipboard history.
        QMenu* apps = menu->addMenu(QCoreApplication::translate("ContextEditor", "App"));
        apps->setObjectName(QStringLiteral("context.editor.addSource.app"));
        for (const AddSourceMenu::AppRow& row : model.apps) {
            const std::optional<QIcon> icon = appIconOf(row.bundleID);
            const QString title
                = EditorKit::menuText(row.name) + (row.count > 0 ? QStringLiteral("\t%1").arg(row.count) : QString());
            QAction* action = icon ? apps->addAction(QIcon(icon->pixmap(14, 14)), title) : apps->addAction(title);
            action->setCheckable(true);
            action->setChecked(row.checked);
            action->setObjectName(row.objectName);
            connect(action, &QAction::triggered, this, [this, after, row] {
                m_state.togglePickedApp(row.bundleID, row.name, m_inputs.seed.appBundleID);
                after();
            });
        }
    }
    //: Context editor add-source menu: top row (singular noun) that opens the content-type submenu.
    QMenu* types = menu->addMenu(QCoreApplication::translate("ContextEditor", "Type"));
    types->setObjectName(QStringLiteral("context.editor.addSource.type"));
    for (const AddSourceMenu::KindRow& row : model.kinds) {
        QAction* action = types->addAction(contentTypeLocalizedName(row.kind));
        action->setCheckable(true);
        action->setChecked(row.checked);
        action->setObjectName(row.objectName);
        connect(action, &QAction::triggered, this, [this, after, kind = row.kind] {
            m_state.togglePickedKind(kind);
            after();
        });
    }
    if (!model.collections.isEmpty()) {
        //: Context editor add-source menu: top row (singular noun) that opens the collections submenu.
        QMenu* collections = menu->addMenu(QCoreApplication::translate("ContextEditor", "Collection"));
        collections->setObjectName(QStringLiteral("context.editor.addSource.collection"));
        for (const AddSourceMenu::CollectionRow& row : model.collections) {
            QAction* action = collections->addAction(
                collectionSwatch(row.colorID, scheme), EditorKit::menuText(collectionDisplayName(row.name)));
            action->setCheckable(true);
            action->setChecked(row.checked);
            connect(action, &QAction::triggered, this, [this, after, id = row.id] {
                m_state.includeAllClips = false;
                m_state.toggleBound(id);
                after();
            });
        }
    }
    // The kit's look, as the editors' other menus, for it and its submenus.
    KitMenuStyle::apply(menu, this);
    return menu;
}

void ContextEditor::openAddMenu()
{
    if (!m_addChip || !m_addChip->window())
        return;
    QMenu* menu = buildAddMenu(this);
    const QPoint at = EditorKit::menuPoint(m_addChip);
    QPointer<QMenu> guard(menu);
    menu->exec(at);
    if (guard)
        guard->deleteLater();
}

void ContextEditor::showBuilder()
{
    RuleBuilderSection::Host host;
    host.onChanged = [this](GroupOperator op, const QList<EditCondition>& conditions) {
        m_state.groupOp = op;
        m_state.conditions = conditions;
        refresh();
    };
    host.newConditionKind = [this] { return m_state.newConditionKind(); };
    host.onRegexChosen = [this] { m_state.regexMemory = true; };
    host.onRegexCleared = [this] { m_state.regexMemory = false; };
    host.onFieldShown = [this](const EditorField& field, QWidget* widget) { registerField(field, widget); };
    host.onFieldGone = [this](const EditorField& field) { unregisterField(field); };
    m_builder = new RuleBuilderSection(m_state.groupOp, m_state.conditions, m_inputs.knownApps, std::move(host));
    m_ruleSection->layout()->addWidget(m_builder);
    m_builder->show(); // at once, so that a focus request can reach its first field now
}

void ContextEditor::revealConditions()
{
    if (m_state.builderRevealed)
        return;
    m_state.builderRevealed = true;
    if (m_reveal) {
        m_reveal->hide();
        m_reveal->deleteLater();
        m_reveal = nullptr;
    }
    showBuilder();
    refresh();
    for (const EditCondition& condition : m_state.conditions) {
        if (condKindTakesText(condition.kind)) {
            setDesiredFocus(condition.field());
            applyDesiredFocus();
            break;
        }
    }
}

void ContextEditor::refresh()
{
    m_save->setEnabled(m_state.canSave());
    syncNav();
}

void ContextEditor::syncNav()
{
    EditorNav& navigation = nav();
    navigation.isNew = false;
    navigation.kind = CollectionKind::smart;
    navigation.isAdvanced = true;
    const QList<EditorField> fields = m_state.conditionFields();
    if (fields != navigation.conditionFields) {
        navigation.conditionFields = fields;
        const std::optional<EditorField> repaired = repairFocus(desiredFocus(), fields);
        if (repaired != desiredFocus())
            setDesiredFocus(repaired);
    }
    syncNavFocus();
}

void ContextEditor::save()
{
    if (!m_state.canSave())
        return;
    if (m_callbacks.onSave)
        m_callbacks.onSave(m_state.built(m_inputs.seed, m_inputs.allCollections, m_inputs.collectionsKnown));
}

void ContextEditor::showEvent(QShowEvent* event)
{
    EditorCard::showEvent(event);
    if (m_appeared)
        return;
    m_appeared = true;
    syncNav();
    // It opens with the keyboard on the first control of its body (the first source's chip), so that a screen reader
    // names where the keyboard is as the editor opens; the header's Cancel, before it in reading order, would close
    // the editor on a Space. On the next turn: the popup takes its own focus back from its field as the editor opens,
    // on this one.
    QTimer::singleShot(0, this, [this] {
        const QWidget* keyboard = QApplication::focusWidget();
        if (!isVisible() || (keyboard && card()->isAncestorOf(keyboard)))
            return;
        const QList<QWidget*> chain = focusChain();
        const auto inBody = std::find_if(chain.cbegin(), chain.cend(),
            [this](const QWidget* control) { return scrollArea()->widget()->isAncestorOf(control); });
        if (inBody != chain.cend())
            (*inBody)->setFocus(Qt::TabFocusReason);
    });
}

void ContextEditor::performCommand(EditorNav::Command command)
{
    if (command == EditorNav::Command::nextField)
        cycleFocus(1);
    else if (command == EditorNav::Command::prevField)
        cycleFocus(-1);
}

} // namespace tovanel
