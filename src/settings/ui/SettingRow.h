#pragma once

#include "settings/ui/WrappingLabel.h"

#include <QLabel>
#include <QWidget>

#include <optional>

namespace tovanel {

// A subtitle of the settings: muted 11-point text that wraps onto as many lines as it needs, its key glyphs
// (↩ ⏎ ↵ → ← ↑ ↓ ⌫ ⌦ ⎋) in medium weight 1.5 points larger. The text is shown literally (never as markup) after the
// key tokens are put in the desktop's words.
class SettingsSubtitle final : public WrappingLabel {
    Q_OBJECT
public:
    explicit SettingsSubtitle(const QString& text = {}, QWidget* parent = nullptr);
    void setSubtitle(const QString& text);
    const QString& subtitle() const { return m_text; }

protected:
    bool event(QEvent* event) override;

private:
    void restyle();
    QString m_text;
};

// One row of a settings card: the title (13 pt) with an optional subtitle under it on the left, the control at the
// right end. The title reaches the control as its row label (the environment's controlLabel and the dynamic property
// "controlLabel"), which the control speaks when it has no label of its own.
class SettingRow final : public QWidget {
    Q_OBJECT
public:
    SettingRow(
        const QString& title, const std::optional<QString>& subtitle, QWidget* trailing, QWidget* parent = nullptr);

    // Shows, changes or removes the subtitle (no empty second line without one).
    void setSubtitle(const std::optional<QString>& subtitle);
    QString title() const { return m_title->text(); }
    QLabel* titleLabel() const { return m_title; }
    SettingsSubtitle* subtitleLabel() const { return m_subtitle; }
    QWidget* trailing() const { return m_trailing; }

protected:
    bool event(QEvent* event) override;

private:
    void restyle();
    QLabel* m_title;
    SettingsSubtitle* m_subtitle;
    QWidget* m_trailing;
};

} // namespace tovanel
