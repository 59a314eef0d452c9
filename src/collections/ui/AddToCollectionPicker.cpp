/*
 * Shows the add-to-collection picker: a dimming layer with a panel that holds a filter field, the
 * collection rows and, when offered, a row that creates one. The query and the highlight live in
 * the model's CollectionEditing; typing writes there, and its signals, like those of the store,
 * lead back to refresh(). refresh() works out the wanted face of each row, fillSlots() puts the
 * faces on reusable buttons, over several event-loop turns for a long list, and place() sizes the
 * panel from the number of faces.
 */
#include "collections/ui/AddToCollectionPicker.h"

#include "collections/CollectionStore.h"
#include "collections/ui/FilterFieldStyle.h"
#include "collections/ui/MenuDivider.h"
#include "collections/ui/RowsScrollArea.h"
#include "popup/model/PopupModel.h"
#include "popup/model/layers/PopupLayers.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/DropdownPanelChrome.h"
#include "ui/controls/DropdownRow.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kHeaderHeight = 40;
constexpr double kRowHeight = 30;
constexpr double kLead = 15;
constexpr double kSpacing = 8;
constexpr double kInset = 8;
// Milliseconds after the first show. The attempts are independent of each other, and one that
// finds the field focused changes nothing.
constexpr int kFocusDelaysMs[] = {0, 50, 150, 300};
// Rows made for the first frame (more than the tallest list shows), and per later event-loop turn.
constexpr qsizetype kFirstBatch = 40;
// A first list of 150 rows is made as 40 at once, then up to 100, then up to 150.
constexpr qsizetype kLaterBatch = 60;

QString createTitle(const QString& trimmedQuery)
{
    //: Add-to-collection picker: create-and-add row. %1 = typed name.
    return QCoreApplication::translate("AddToCollectionPicker", "Create “%1”").arg(trimmedQuery);
}

} // namespace

AddToCollectionPicker::AddToCollectionPicker(PopupModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_panel(new DropdownPanelChrome(AddPickerLayout::kPanelWidth, this))
{
    setObjectName(QStringLiteral("addPicker"));
    setAttribute(Qt::WA_TranslucentBackground);
    QVBoxLayout* layout = m_panel->contentLayout();
    // The margins keep the content clear of the strip in which the panel's shadow is drawn.
    layout->setContentsMargins(DropdownPanelChrome::shadowMargins());
    layout->setSpacing(0);

    auto* header = new QWidget;
    header->setFixedHeight(int(kHeaderHeight));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 0, 12, 0);
    headerLayout->setSpacing(6);
    headerLayout->addWidget(makeSymbolLabel(QStringLiteral("tray.and.arrow.down"), 11, Palette::textQuaternary()));
    m_filter = new QLineEdit;
    m_filter->setObjectName(QStringLiteral("addPicker.filter"));
    //: Add-to-collection keyboard picker: filter field placeholder.
    m_filter->setPlaceholderText(QCoreApplication::translate("AddToCollectionPicker", "Add to collection…"));
    // Takes over a query the model already holds. This cannot loop back, because textEdited,
    // unlike textChanged, is not emitted for setText().
    m_filter->setText(model.collectionEditing().addPickerQuery());
    headerLayout->addWidget(m_filter, 1);
    connect(m_filter, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.collectionEditing().setAddPickerQuery(text);
        // The old highlight was a position in the previous list, so each edit starts again at the
        // first row.
        m_model.collectionEditing().setAddPickerHighlight(0);
    });
    layout->addWidget(header);
    layout->addWidget(new MenuDivider);

    m_rowsBox = new QWidget;
    m_rowsBox->setObjectName(QStringLiteral("addPicker.rows"));
    m_rowsLayout = new QVBoxLayout(m_rowsBox);
    m_rowsLayout->setContentsMargins(6, 6, 6, 6);
    m_rowsLayout->setSpacing(1);
    //: Add-to-collection picker: empty state.
    m_empty = new QLabel(
        QCoreApplication::translate("AddToCollectionPicker", "No manual collections — type a name to create one."));
    m_empty->setObjectName(QStringLiteral("addPicker.empty"));
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setWordWrap(true);
    m_empty->setFont(uiFont(11));
    m_empty->setContentsMargins(10, 8, 10, 8);
    m_rowsLayout->addWidget(m_empty);
    auto* slot = new QWidget;
    // A holder of its own for the list, so that place() can exchange the bare rows box for a
    // scroll area without touching the rest of the panel.
    m_listSlot = new QVBoxLayout(slot);
    m_listSlot->setContentsMargins(0, 0, 0, 0);
    m_listSlot->addWidget(m_rowsBox);
    layout->addWidget(slot);

    applyEnvironment();
    connect(&model.collectionEditing(), &CollectionEditing::addPickerQueryChanged, this, [this] {
        // When the change came from typing, the texts are already equal; calling setText() anyway
        // would move the cursor to the end in the middle of an edit.
        if (m_filter->text() != m_model.collectionEditing().addPickerQuery())
            m_filter->setText(m_model.collectionEditing().addPickerQuery());
        refresh();
    });
    connect(&model.collectionEditing(), &CollectionEditing::addPickerHighlightChanged, this,
        &AddToCollectionPicker::refresh);
    // Without a store the rows follow the query and the highlight only.
    if (CollectionStore* store = model.collections()) {
        connect(store, &CollectionStore::collectionsChanged, this, &AddToCollectionPicker::refresh);
        connect(store, &CollectionStore::manualMembershipVersionChanged, this, &AddToCollectionPicker::refresh);
    }
    refresh();
}

// A slot belongs to a position, not to a collection. Painting and clicking both look up
// m_slotFaces by index when they run, so fillSlots() can give the button another row without
// connecting anything again.
TovanelButton* AddToCollectionPicker::makeSlot(int index)
{
    auto* button = new TovanelButton(ButtonStyle::menuRow(), m_rowsBox);
    // The content asks for just 2 * 8 + 15 = 31 in width; the expanding policy lets the layout
    // stretch the row across the panel.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* view = new PaintedView(
        [](const ViewEnvironment& env) { return QSizeF(2 * kInset + kLead, kRowHeight * env.uiScale); },
        [this, index](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            // value() gives a default face for an index that has no entry, which is the case until
            // fillSlots() has appended one for a new button.
            const RowFace face = m_slotFaces.value(index);
            painter.setRenderHint(QPainter::Antialiasing);
            if (face.highlighted) {
                QPainterPath path;
                path.addRoundedRect(rect, 6, 6);
                painter.fillPath(path, env.resolve(DropdownRow::hoverFill()));
            }
            const QColor accent = env.resolve(env.accent.base);
            const double midY = rect.center().y();
            double x = rect.left() + kInset;
            double right = rect.right() - kInset;
            const QRectF lead(x, rect.top(), kLead, rect.height());
            const bool create = face.row.kind == AddPickerRow::Kind::create;
            if (create) {
                drawSymbol(painter, lead, u"plus.circle.fill", 12, accent);
            } else if (const std::optional<QColor> colour = CollectionColor::color(face.colorID)) {
                // A dot 9 across, centred in the lead column of 15. A collection whose colorID
                // yields no colour gets the tray symbol instead.
                painter.setPen(Qt::NoPen);
                painter.setBrush(*colour);
                painter.drawEllipse(QRectF(lead.center().x() - 4.5, midY - 4.5, 9, 9));
            } else {
                drawSymbol(painter, lead, u"tray.full", 11, env.resolve(Palette::textQuaternary()));
            }
            x += kLead + kSpacing;
            if (face.checked) {
                const QRectF mark(right - 12, rect.top(), 12, rect.height());
                drawSymbol(painter, mark, u"checkmark", 10, accent);
                // The check mark takes 12 + 8 from the title: text ends 34 before the row's right
                // edge when checked, 14 when not.
                right -= 12 + kSpacing;
            }
            right -= 6;
            const QFont font = uiFont(13 * env.uiScale);
            // Never negative, even when the row is narrower than its fixed parts.
            const double room = std::max(0.0, right - x);
            painter.setFont(font);
            painter.setPen(create ? accent : env.resolve(Palette::textPrimary()));
            painter.drawText(QRectF(x, rect.top(), room + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(font).elidedText(face.title, Qt::ElideRight, room));
        });
    button->setContent(view);
    connect(button, &QAbstractButton::clicked, this, [this, index] {
        if (index < m_slotFaces.size())
            m_model.collectionEditing().activateAddPickerRow(m_slotFaces.at(index).row);
    });
    return button;
}

QList<TovanelButton*> AddToCollectionPicker::rowButtons() const
{
    // The two lists can differ in either direction. After a filter leaves 3 faces for 5 slots, the
    // 2 surplus buttons are hidden and not returned; while 150 faces are still being filled, only
    // the 40 slots made so far are.
    return m_slots.mid(0, std::min<qsizetype>(m_slots.size(), m_faceList.size()));
}

TovanelButton* AddToCollectionPicker::rowButton(const AddPickerRow& row) const
{
    const QList<TovanelButton*> shown = rowButtons();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (m_slotFaces.at(i).row == row)
            return shown.at(i);
    }
    // Also the answer for a listed row whose slot a later batch has yet to make.
    return nullptr;
}

bool AddToCollectionPicker::showsEmptyState() const
{
    // isHidden() reports the label's own state, so the answer holds even while the picker itself
    // is not on screen; isVisible() would be false then.
    return !m_empty->isHidden();
}

void AddToCollectionPicker::refresh()
{
    const QList<SmartCollection> listed = m_model.collectionEditing().addPickerCollections();
    const qint64 highlight = m_model.collectionEditing().addPickerHighlight();
    QList<RowFace> faces;
    faces.reserve(listed.size() + 1);
    for (qsizetype index = 0; index < listed.size(); ++index) {
        const SmartCollection& collection = listed.at(index);
        RowFace face;
        face.row = AddPickerRow::collection(collection.id);
        face.title = collection.name;
        face.colorID = collection.colorID;
        face.checked = m_model.collectionEditing().addPickerClipIsMember(collection.id);
        face.highlighted = highlight == index;
        faces.append(face);
    }
    if (m_model.collectionEditing().addPickerOffersCreate()) {
        RowFace face;
        face.row = AddPickerRow::create();
        face.title = createTitle(CollectionEditing::trimmedPickerQuery(m_model.collectionEditing().addPickerQuery()));
        // The highlight counts through the collections and on to the create row: with 3
        // collections, positions 0 to 2 are theirs and 3 is this row.
        face.highlighted = highlight == listed.size();
        faces.append(face);
    }
    m_faceList = faces;
    // Makes a batch still waiting for the previous list do nothing when its timer fires.
    ++m_generation;
    m_empty->setVisible(faces.isEmpty());
    // Rows are slots by position: a new list reuses them in place. Slots that do not exist yet are made for what the
    // first frame can show, the rest a batch per event-loop turn.
    fillSlots(std::max<qsizetype>(m_slots.size(), kFirstBatch));
    place();
}

void AddToCollectionPicker::fillSlots(qsizetype upTo)
{
    const qsizetype total = m_faceList.size();
    const qsizetype made = std::min(total, upTo);
    while (m_slots.size() < made) {
        TovanelButton* button = makeSlot(int(m_slots.size()));
        m_slots.append(button);
        // Keeps m_slotFaces as long as m_slots; the loops here and rowButton() use one index for
        // both.
        m_slotFaces.append(RowFace {});
        m_rowsLayout->addWidget(button);
    }
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        TovanelButton* button = m_slots.at(i);
        if (i >= total) {
            // Surplus slots are hidden, not deleted, so a list that grows again finds them ready.
            if (!button->isHidden())
                button->hide();
            continue;
        }
        const RowFace& face = m_faceList.at(i);
        // An unchanged face costs no repaint. The name test covers a new slot, which has to be set
        // up once even if its wanted face equals the default one it was given.
        if (m_slotFaces.at(i) != face || button->objectName().isEmpty()) {
            m_slotFaces[i] = face;
            button->setObjectName(face.row.accessibleIdentifier());
            button->setAccessibleName(face.title);
            button->setAccessibleSelected(face.checked);
            button->content()->update();
        }
        if (button->isHidden())
            button->show();
    }
    // Each batch queues the next until there is a slot for every face. A refresh() in between
    // raises the generation and queues its own batches if slots are still lacking, so two chains
    // never fill side by side.
    if (m_slots.size() < total) {
        QPointer<AddToCollectionPicker> self(this);
        QTimer::singleShot(0, this, [self, generation = m_generation] {
            if (self && self->m_generation == generation)
                self->fillSlots(self->m_slots.size() + kLaterBatch);
        });
    }
}

double AddToCollectionPicker::rowsHeight() const
{
    const double s = ViewEnvironment::of(this).uiScale;
    // Counts faces, not slots, so the panel has its final height from the start while later
    // batches are still being made.
    const qsizetype rows = m_faceList.size();
    if (rows == 0)
        return 12 + m_empty->heightForWidth(int(AddPickerLayout::kPanelWidth * s) - 12);
    // 12 is the rows box's top and bottom margin of 6 each. Four rows at scale 1 with spacing 1
    // give 12 + 120 + 3 = 135.
    return 12 + rows * kRowHeight * s + (rows - 1) * m_rowsLayout->spacing();
}

void AddToCollectionPicker::place()
{
    const double maxList = AddPickerLayout::maxListHeight(height());
    const bool scrolling = AddPickerLayout::scrolls(rowsHeight(), maxList);
    // Wraps or unwraps only when the need changes. std::exchange() clears m_scroll as the old area
    // is handed over, so the lines below already see the unscrolled state.
    if (scrolling && !m_scroll)
        m_scroll = wrapRowsInScrollArea(m_listSlot, m_rowsBox, QStringLiteral("addPicker.scroll"));
    else if (!scrolling && m_scroll)
        unwrapRowsFromScrollArea(m_listSlot, m_rowsBox, std::exchange(m_scroll, nullptr));
    // Set on every call, because the limit follows the picker's height even while the list stays
    // scrolled.
    if (m_scroll)
        m_scroll->setFixedHeight(int(std::floor(maxList)));
    const double s = ViewEnvironment::of(this).uiScale;
    const int panelWidth = int(std::lround(AddPickerLayout::kPanelWidth * s));
    // The header row, the divider, and the rows at their natural height or the scroll area's.
    const double list = m_scroll ? std::floor(maxList) : std::ceil(rowsHeight());
    // Centred across, with m_rise pushing the panel down during the entry animation. Four
    // unscrolled rows at scale 1 give a height of 40 + 1 + 135 = 176.
    m_panel->setPanelGeometry(QPoint((width() - panelWidth) / 2, int(std::lround(AddPickerLayout::kTopSpace + m_rise))),
        int(kHeaderHeight + 1 + list));
}

void AddToCollectionPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.28f));
}

// Accepting the press keeps it from travelling on to the parent widget.
void AddToCollectionPicker::mousePressEvent(QMouseEvent* event)
{
    // The panel takes its own presses; what reaches here fell on the dimming layer.
    event->accept();
    m_model.collectionEditing().closeAddToCollectionPicker();
}

void AddToCollectionPicker::resizeEvent(QResizeEvent*)
{
    // The width decides the centring and the height decides the list's limit, so both are worked
    // out again.
    place();
}

void AddToCollectionPicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again; the fade and the focus attempts
    // belong to the first one only.
    if (m_focusStarted)
        return;
    m_focusStarted = true;
    appear();
    for (const int delay : kFocusDelaysMs) {
        QPointer<AddToCollectionPicker> self(this);
        QTimer::singleShot(delay, this, [self] {
            if (self)
                self->focusAttempt();
        });
    }
}

void AddToCollectionPicker::appear()
{
    // The layer fades in; under reduce motion too, as the fade alone. The panel also rises the last 6 points unless
    // motion is reduced. Nothing animates while the popup's animations are not armed.
    const ViewEnvironment env = ViewEnvironment::of(this);
    if (!env.animationsArmed)
        return;
    auto* effect = new QGraphicsOpacityEffect(this);
    // Set before the animation starts, so no frame shows the picker at full strength first.
    effect->setOpacity(0);
    setGraphicsEffect(effect);
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(Motion::menu().durationMilliseconds());
    animation->setEasingCurve(Motion::menu().easingCurve());
    const bool slide = !env.reduceMotion;
    connect(animation, &QVariantAnimation::valueChanged, this, [this, effect, slide](const QVariant& value) {
        const double progress = value.toDouble();
        effect->setOpacity(progress);
        // Counts down from 6 to 0: at progress 0.25 the panel still sits 4.5 too low.
        m_rise = slide ? 6 * (1 - progress) : 0;
        place();
    });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        // Removing the effect also deletes it, so this has to wait until no further valueChanged
        // can use the captured pointer.
        setGraphicsEffect(nullptr);
        m_rise = 0;
        place();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void AddToCollectionPicker::focusAttempt()
{
    ++m_focusAttempts;
    // The last attempt comes 300 ms after the show; the layer test stops it from taking the
    // keyboard once the picker has been closed.
    if (m_model.layers().addPickerOpen() && !m_filter->hasFocus())
        m_filter->setFocus(Qt::OtherFocusReason);
}

bool AddToCollectionPicker::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType()) {
        applyEnvironment();
        // The scale enters both the row heights and the panel width, so the geometry has to follow
        // the new environment.
        place();
    }
    return QWidget::event(event);
}

// Rows receive the environment with each paint, but the field's style and the label's palette hold
// resolved values. They are therefore set once by the constructor and again on every environment
// change.
void AddToCollectionPicker::applyEnvironment()
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    applyFilterFieldStyle(m_filter, 13 * env.uiScale, env);
    QPalette palette = m_empty->palette();
    palette.setColor(QPalette::WindowText, env.resolve(Palette::textQuaternary()));
    m_empty->setPalette(palette);
}

} // namespace tovanel
