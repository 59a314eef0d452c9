#pragma once

#include "settings/ThemePalette.h"
#include "ui/controls/TovanelButton.h"

#include <QFont>
#include <QString>

#include <functional>

namespace tovanel {

struct ViewEnvironment;

// The plain text buttons of the backup rows and sheets ("Change…", "Manage…", "Choose Folder…"): the label at 12 pt
// (or the given size) in the given weight and ink, on the rounded surface of radius 5 with 3 of padding, pressing to
// 0.97 and brightening by 0.1 under the pointer, with no hover fill of its own.
class BackupTextButton final : public TovanelButton {
    Q_OBJECT
public:
    using Ink = std::function<QColor(const ViewEnvironment&)>;

    BackupTextButton(const QString& text, Ink ink, QFont::Weight weight = QFont::Medium, QWidget* parent = nullptr,
        double pointSize = 12);

    QString text() const { return m_text; }
    void setText(const QString& text);
    static ButtonStyle style(double pressScale = 0.97);

    // Inks by name: the accent's base, a scheme colour, one fixed colour.
    static Ink accent();
    static Ink scheme(const SchemeColor& color);
    static Ink fixed(const QColor& color);

private:
    QString m_text;
    Ink m_ink;
    QFont::Weight m_weight;
    double m_pointSize = 12;
};

} // namespace tovanel
