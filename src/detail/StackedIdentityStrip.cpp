/*
 * Builds a header row with the item's domain or type, a note button and the item's age, and
 * unfolds a compact note editor beneath it on demand. beginEditing() sets m_expanded, refresh()
 * creates the editor, and the focus follows one event loop turn later. When the field loses the
 * focus, m_expanded is cleared and a delayed refresh() commits and removes the editor if the strip
 * now counts as collapsed. That state is not stored but worked out from m_expanded, m_focused, the
 * entry's note and m_draft, so a change to one of them has to be followed by refresh().
 */
#include "detail/StackedIdentityStrip.h"

#include "core/TextHelpers.h"
#include "core/keys/KeyDisplay.h"
#include "detail/DetailStyle.h"
#include "detail/DomainCopyHeader.h"
#include "detail/model/DetailInformation.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/controls/Keycap.h"
#include "ui/controls/SectionHeader.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace tovanel {

namespace {

// Any face other than addNote gets "Edit note", save included, though the button is hidden then.
QString affordanceTitle(NoteAffordance face)
{
    return face == NoteAffordance::addNote ? QCoreApplication::translate("StackedIdentityStrip", "Add note")
                                           : QCoreApplication::translate("StackedIdentityStrip", "Edit note");
}

} // namespace

// The draft starts as the entry's note, because collapsed() needs it before an editor exists to
// report one. The editor itself is left to refresh() at the end.
StackedIdentityStrip::StackedIdentityStrip(const ClipboardEntry& entry, const PopupBindings& bindings,
    bool expandOnAppear, NoteEditorCallbacks callbacks, std::function<void(const QString&)> writeString,
    QWidget* parent)
    : QWidget(parent)
    , m_entry(entry)
    , m_bindings(bindings)
    , m_callbacks(std::move(callbacks))
    , m_draft(entry.note ? *entry.note : QString())
    , m_expandOnAppear(expandOnAppear)
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("detail.identity"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 3, 0, 3);
    row->setSpacing(8);
    // A link without a domain falls through to the plain type label. writeString is moved only in
    // the link branch, as only the domain header copies.
    if (entry.kind == ClipboardContentType::Link && entry.linkDomain) {
        m_domain = new DomainCopyHeader(*entry.linkDomain, std::move(writeString), header);
        row->addWidget(m_domain, 0);
    } else {
        row->addWidget(new SectionHeader(detailTypeLabel(entry), 11, SectionHeaderTint::muted, true, header));
    }
    row->addStretch(1);

    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = 3;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.1;
    m_button = new TovanelButton(style, header);
    const QString caps = displayKeyText(addNoteChordText(bindings));
    // The first function measures and the second paints, and their offsets have to match or the
    // key cap would be cut off. At scale 1 the title starts at 9 + 4 = 13 and the cap 4 after its
    // end; without a chord the cap and its gap take 0. Scales below 1 count as 1, so 0.8 is laid
    // out like 1. The title is asked for on each call, so it follows the current affordance.
    m_button->setContent(new PaintedView(
        [this, caps](const ViewEnvironment& env) {
            const double s = std::max(1.0, env.uiScale);
            const double title
                = QFontMetricsF(uiFont(10.5 * s, QFont::Medium)).horizontalAdvance(affordanceTitle(affordance()));
            const double cap = caps.isEmpty() ? 0 : 4 + keycapSize(caps, 9.5, 16, 16, 1).width();
            return QSizeF(9 * s + 4 + title + cap, 16);
        },
        [this, caps](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            const double s = std::max(1.0, env.uiScale);
            const QColor accent = env.theme.noteAccent;
            drawSymbol(painter, QRectF(rect.left(), rect.top(), 9 * s, rect.height()), QStringLiteral("text.quote"),
                9 * s, accent);
            const QFont font = uiFont(10.5 * s, QFont::Medium);
            const QString title = affordanceTitle(affordance());
            painter.setFont(font);
            painter.setPen(accent);
            const double x = rect.left() + 9 * s + 4;
            painter.drawText(
                QRectF(x, rect.top(), rect.width(), rect.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
            if (!caps.isEmpty()) {
                const QSizeF size = keycapSize(caps, 9.5, 16, 16, 1);
                const double capX = x + QFontMetricsF(font).horizontalAdvance(title) + 4;
                paintKeycap(painter, QRectF(capX, rect.center().y() - size.height() / 2, size.width(), size.height()),
                    caps, 9.5, 1, keycapColors(env.colorScheme, env.theme.selection, env.accent, false, false));
            }
        }));
    connect(m_button, &QAbstractButton::clicked, this, [this] { beginEditing(); });
    row->addWidget(m_button);
    // Takes the button's place while a note is being edited. It is a hint, not a control, so it
    // measures and paints the same way but has no click handler.
    m_saveHint = new PaintedView(
        [](const ViewEnvironment& env) {
            const double s = std::max(1.0, env.uiScale);
            const QString save = QCoreApplication::translate("StackedIdentityStrip", "Save");
            return QSizeF(keycapSize(QStringLiteral("↵"), 9.5, 16, 16, 1).width() + 4
                    + QFontMetricsF(uiFont(10 * s, QFont::Medium)).horizontalAdvance(save),
                16);
        },
        [](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            const double s = std::max(1.0, env.uiScale);
            const QSizeF cap = keycapSize(QStringLiteral("↵"), 9.5, 16, 16, 1);
            paintKeycap(painter, QRectF(rect.left(), rect.center().y() - cap.height() / 2, cap.width(), cap.height()),
                QStringLiteral("↵"), 9.5, 1,
                keycapColors(env.colorScheme, env.theme.selection, env.accent, false, false));
            painter.setFont(uiFont(10 * s, QFont::Medium));
            painter.setPen(env.theme.noteAccent);
            painter.drawText(QRectF(rect.left() + cap.width() + 4, rect.top(), rect.width(), rect.height()),
                Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("StackedIdentityStrip", "Save"));
        },
        header);
    // Clicks on the hint go to the widget beneath instead of being taken by it.
    m_saveHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_saveHint);
    const QString age = compactRowTimestamp(entry.copiedAt.toDateTime(), QDateTime::currentDateTime());
    // Both functions hold their own copy of the same age text. If the row gives less width than
    // was measured, the text is cut at its end with an ellipsis.
    m_age = new PaintedView(
        [age](const ViewEnvironment& env) {
            const QFont font = uiFont(11 * env.uiScale);
            return QSizeF(QFontMetricsF(font).horizontalAdvance(age), QFontMetricsF(font).height());
        },
        [age](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            painter.setFont(uiFont(11 * env.uiScale));
            painter.setPen(env.resolve(DetailStyle::faintText()));
            painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter,
                QFontMetricsF(painter.font()).elidedText(age, Qt::ElideRight, rect.width()));
        },
        header);
    row->addWidget(m_age);
    m_column->addWidget(header);
    refresh();
}

// An open editor gets the entry as well, since its note decides what a commit skips. The refresh
// is needed because the note also decides whether the strip is collapsed.
void StackedIdentityStrip::setEntry(const ClipboardEntry& entry)
{
    m_entry = entry;
    if (m_editor)
        m_editor->setEntry(entry);
    refresh();
}

bool StackedIdentityStrip::collapsed() const
{
    return identityNoteCollapsed(
        m_expanded, m_focused, m_entry.note ? std::optional<QString>(*m_entry.note) : std::nullopt, m_draft);
}

NoteAffordance StackedIdentityStrip::affordance() const
{
    return identityNoteAffordance(collapsed(), m_expanded, m_focused);
}

// m_expanded has to be set first, as refresh() decides from it whether to build the editor. The
// focus waits one turn, and by then the strip may be gone or folded again, hence both checks.
void StackedIdentityStrip::beginEditing()
{
    m_expanded = true;
    refresh();
    QPointer<StackedIdentityStrip> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->m_editor)
            self->m_editor->focusField();
    });
}

// Without an editor there is nothing open: refresh() commits before it drops one.
void StackedIdentityStrip::commitNote()
{
    if (m_editor)
        m_editor->commitNote();
}

// Creates or removes the editor to match collapsed(), then brings the button and the hint in line.
// If an editor is already there and still wanted, it is kept together with its draft and cursor.
void StackedIdentityStrip::refresh()
{
    if (!collapsed() && !m_editor) {
        NoteEditorCallbacks callbacks = m_callbacks;
        // Two callbacks are wrapped so that the strip learns of drafts and focus before its owner
        // does; setNote goes through unchanged. m_draft has to follow the typing because
        // collapsed() reads it.
        callbacks.draftChange = [this](const QString& text) {
            m_draft = text;
            if (m_callbacks.draftChange)
                m_callbacks.draftChange(text);
        };
        callbacks.focusChange = [this](bool focused) {
            // m_expanded is cleared only on a loss of focus, so gaining it leaves the strip as it
            // was opened.
            m_focused = focused;
            if (!focused)
                m_expanded = false;
            if (m_callbacks.focusChange)
                m_callbacks.focusChange(focused);
            // Folding deletes the editor whose focus handler is running: on the next turn.
            QPointer<StackedIdentityStrip> self(this);
            // The refresh judges the state as it is on that later turn, so a focus regained in
            // between is taken into account.
            QTimer::singleShot(0, this, [self] {
                if (self)
                    self->refresh();
            });
        };
        m_editor = new NoteEditor(m_entry, true, m_bindings, std::move(callbacks), this);
        m_column->addWidget(m_editor);
    } else if (collapsed() && m_editor) {
        // The commit has to come first, as the editor writes nothing by itself when it is let go.
        // It is hidden at once because deleteLater() leaves it alive until control returns to the
        // event loop, and the pointer is cleared so that the next unfolding builds a new editor.
        m_editor->commitNote();
        m_editor->hide();
        m_editor->deleteLater();
        m_editor = nullptr;
    }
    // Makes the editor count as active from the moment it is unfolded, before the delayed focus
    // reaches its field.
    if (m_editor)
        m_editor->setEditingSession(m_expanded);
    const NoteAffordance face = affordance();
    // Exactly one of the hint and the button is visible, so they share one place in the row.
    m_saveHint->setVisible(face == NoteAffordance::save);
    m_button->setVisible(face != NoteAffordance::save);
    m_button->setObjectName(
        face == NoteAffordance::addNote ? QStringLiteral("detail.note.add") : QStringLiteral("detail.note.edit"));
    m_button->setAccessibleName(affordanceTitle(face));
    // The title may have changed from "Add note" to "Edit note" or back, which changes the
    // measured width. The content has to drop its old size before the button asks the row for a
    // new layout.
    if (auto* content = qobject_cast<PaintedView*>(m_button->content()))
        content->invalidate();
    m_button->updateGeometry();
}

void StackedIdentityStrip::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_appeared) {
        // Set on the first show whether or not the strip unfolds, so a later show does not open
        // the editor again.
        m_appeared = true;
        if (m_expandOnAppear)
            beginEditing();
    }
}

} // namespace tovanel
