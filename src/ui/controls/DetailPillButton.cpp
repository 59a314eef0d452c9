/*
 * Assembles a fixed-height button from a painted symbol and title and, when there is a shortcut, a
 * key cap beside them. The constructor first reduces the caps to a usable value, then lays the
 * parts out in a row on the filled background and hands that row to the button as its content. The
 * help text is built from the stored title and caps, and its displayed form is given to the hint
 * once, at construction.
 */
#include "ui/controls/DetailPillButton.h"

#include "core/keys/KeyDisplay.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/controls/Keycap.h"
#include "ui/hover/HoverHint.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

namespace tovanel {

namespace {

constexpr double kSymbolSize = 11;
constexpr double kTitleSize = 12;
constexpr double kInnerGap = 6;
constexpr int kCapGap = 8;
constexpr int kHorizontalPadding = 10;
constexpr int kHeight = 28;
constexpr double kRadius = 7;

// The pill's own background behind its row.
class PillBackground final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ViewEnvironment::of(this).resolve(Palette::subtleFill()));
        painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    }
};

} // namespace

// Turns an empty string into no value, so later code tests only whether caps exist. An empty
// shortcut thus gives neither a key cap nor empty brackets.
std::optional<QString> detailPillCaps(const std::optional<QString>& caps)
{
    if (caps && !caps->isEmpty()) {
        return caps;
    }
    return std::nullopt;
}

QString detailPillHelpText(const QString& title, const std::optional<QString>& caps)
{
    if (const auto shown = detailPillCaps(caps)) {
        return title + QStringLiteral(" (") + *shown + QStringLiteral(")");
    }
    return title;
}

DetailPillButton::DetailPillButton(const QString& symbol, const QString& title, const std::optional<QString>& caps,
    const std::optional<QString>& accessibilityID, QWidget* parent, HoverArbiter* arbiter)
    : TovanelButton(ButtonStyle::bare(), parent, arbiter)
    , m_title(title)
    , m_caps(detailPillCaps(caps))
{
    setAccessibleName(title);
    setText(title);
    // The title stands in only when no identifier is given; an empty identifier is kept as it is.
    setObjectName(accessibilityID.value_or(title));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* background = new PillBackground;
    auto* row = new QHBoxLayout(background);
    row->setContentsMargins(kHorizontalPadding, 0, kHorizontalPadding, 0);
    row->setSpacing(kCapGap);
    // The size and the drawing each add up symbol, gap and title: the title starts 11 + 6 = 17
    // from the left. Both must use the same font and gaps, or the title no longer fits its space.
    row->addWidget(new PaintedView(
        [title](const ViewEnvironment&) {
            const QFontMetricsF metrics(uiFont(kTitleSize, QFont::Medium));
            return QSizeF(kSymbolSize + kInnerGap + metrics.horizontalAdvance(title), metrics.height());
        },
        [symbol, title](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            const QColor ink = environment.resolve(Palette::textPrimary());
            drawSymbol(painter, QRectF(rect.left(), rect.top(), kSymbolSize, rect.height()), symbol, kSymbolSize, ink);
            painter.setFont(uiFont(kTitleSize, QFont::Medium));
            painter.setPen(ink);
            painter.drawText(rect.adjusted(kSymbolSize + kInnerGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
        }));
    if (m_caps) {
        m_keycap = new Keycap(*m_caps, 11, 18, 18);
        row->addWidget(m_keycap);
    }
    setContent(background);
    setFixedHeight(kHeight);
    // The hint shows the shortcut as users read it here.
    m_hint = new HoverHint(this, shownHelpText());
}

// Converts only at this last step; helpText keeps the keys in their source form.
QString DetailPillButton::shownHelpText() const
{
    return displayKeyText(helpText());
}

QString DetailPillButton::helpText() const
{
    return detailPillHelpText(m_title, m_caps);
}

} // namespace tovanel
