#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace tovanel {

class AppSettings;
class PasteTargetTracker;

// One key hint of the footer: a key cap and a verb, optionally followed by an application's icon. It keeps its
// natural size, is read as one label ("Paste: Return"), and shows the application's name as its tooltip.
class FooterHint : public QWidget {
    Q_OBJECT

public:
    static constexpr double kSpacing = 6;
    static constexpr double kCapFont = 11.5;
    static constexpr double kCapSize = 20;
    static constexpr double kVerbSize = 12;
    static constexpr double kIconSize = 20;

    FooterHint(const QString& cap, const QString& label, QWidget* parent = nullptr);

    void setHint(const QString& cap, const QString& label, const QIcon& appIcon = QIcon(),
        const std::optional<QString>& appName = std::nullopt);
    const QString& cap() const { return m_cap; }
    const QString& label() const { return m_label; }
    const std::optional<QString>& appName() const { return m_appName; }
    bool hasAppIcon() const { return !m_appIcon.isNull(); }

    static QSizeF naturalSize(const QString& cap, const QString& label, bool hasIcon, double uiScale);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString m_cap;
    QString m_label;
    QIcon m_appIcon;
    std::optional<QString> m_appName;
    bool m_hasHint = false;
};

// The Return hint: what Return does with the selected item and, when it pastes into an application whose icon is
// known, that application's icon and name. It follows the "Return copies" setting and the paste target.
class PrimaryConfirmHint final : public FooterHint {
    Q_OBJECT

public:
    PrimaryConfirmHint(AppSettings& settings, PasteTargetTracker* tracker, QWidget* parent = nullptr);

    void refresh();

private:
    AppSettings& m_settings;
    QPointer<PasteTargetTracker> m_tracker;
};

// The thin vertical rule between two hints: 1 point wide, 14 × scale high, the primary ink at 0.14.
class FooterSeparator final : public QWidget {
    Q_OBJECT

public:
    explicit FooterSeparator(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tovanel
