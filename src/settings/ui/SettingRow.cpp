/*
 * Lays out one settings row, a title over a wrapping subtitle with an optional control at the
 * right end, and keeps its text colours in step with the view environment. A subtitle passes
 * through displayKeyText(), is cut into font runs and reaches the label as escaped rich text,
 * while subtitle() still returns the string as given. Both classes set their ink in restyle(), run
 * at construction and again on an EnvironmentChangeEvent, because a palette holds a fixed colour
 * that would otherwise go stale.
 */
#include "settings/ui/SettingRow.h"

#include "core/keys/KeyDisplay.h"
#include "settings/ui/SettingsInk.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/Keycap.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tovanel {

namespace {

constexpr double kTitleSize = 13;
constexpr double kSubtitleSize = 11;

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// The runs as markup the label lays out and wraps: every character escaped, so the text stays literal.
QString subtitleMarkup(const QString& text)
{
    QString markup;
    for (const TextRun& run : mergedRuns(keycapAttributedText(text, kSubtitleSize))) {
        const QFont font = run.font();
        QString escaped = run.text.toHtmlEscaped();
        // Line breaks are put in after the escaping; the other way round the break tag itself
        // would be escaped and shown as text.
        escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        // The text is filled in last, so a place marker such as "%1" inside it is not taken for
        // one of the template's own.
        markup += QStringLiteral("<span style=\"font-size:%1pt; font-weight:%2\">%3</span>")
                      .arg(font.pointSizeF())
                      .arg(static_cast<int>(font.weight()))
                      .arg(escaped);
    }
    return markup;
}

} // namespace

SettingsSubtitle::SettingsSubtitle(const QString& text, QWidget* parent)
    : WrappingLabel(QString(), parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setFont(uiFont(kSubtitleSize));
    setTextInteractionFlags(Qt::NoTextInteraction);
    // With a Minimum vertical policy the size hint is also the least height, so a layout does not
    // squeeze the wrapped lines.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setSubtitle(text);
}

void SettingsSubtitle::setSubtitle(const QString& text)
{
    m_text = text;
    setText(subtitleMarkup(displayKeyText(text)));
    setAccessibleName(displayKeyText(text));
    restyle();
}

bool SettingsSubtitle::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        restyle();
    return WrappingLabel::event(event);
}

void SettingsSubtitle::restyle()
{
    setTextColor(this, ViewEnvironment::of(this).resolve(SettingsInk::muted()));
}

SettingRow::SettingRow(const QString& title, const std::optional<QString>& subtitle, QWidget* trailing, QWidget* parent)
    : QWidget(parent)
    , m_title(new WrappingLabel(title, this))
    , m_subtitle(new SettingsSubtitle(subtitle.value_or(QString()), this))
    , m_trailing(trailing)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(uiFont(kTitleSize));
    m_title->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    // No value hides the label, and a hidden label takes neither height nor the 2-point spacing;
    // an empty string would keep it shown.
    m_subtitle->setVisible(subtitle.has_value());
    // The stretch of 1 against the control's 0 gives the spare width to the texts and so pushes
    // the control to the right end.
    row->addLayout(texts, 1);
    // The layout's 12-point spacing keeps the control at least the flexible space's 8 points from the texts.
    if (m_trailing) {
        m_trailing->setParent(this);
        m_trailing->setProperty("controlLabel", title);
        ViewEnvironment::setOverride(
            m_trailing, [title](ViewEnvironment& environment) { environment.controlLabel = title; });
        row->addWidget(m_trailing, 0, Qt::AlignVCenter);
    }
    // Colours the title only; the subtitle has already set its own ink in its constructor.
    restyle();
}

void SettingRow::setSubtitle(const std::optional<QString>& subtitle)
{
    m_subtitle->setSubtitle(subtitle.value_or(QString()));
    m_subtitle->setVisible(subtitle.has_value());
}

bool SettingRow::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        restyle();
    return QWidget::event(event);
}

void SettingRow::restyle()
{
    setTextColor(m_title, ViewEnvironment::of(this).resolve(SettingsInk::primary()));
}

} // namespace tovanel
