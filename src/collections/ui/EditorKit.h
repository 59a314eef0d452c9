#pragma once

#include "settings/SchemeColor.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QVBoxLayout;

class QMenu;

namespace tovanel {

class PaintedView;
class TovanelButton;

// The pieces both editor cards are made of: their inks, their text buttons, the Save capsule, the filled field
// frames and the small pop-up pickers of the condition rows.
namespace EditorKit {

const SchemeColor& primaryInk();
const SchemeColor& secondaryInk();
const SchemeColor& tertiaryInk();
const SchemeColor& fieldFill();
const SchemeColor& dividerInk();
const SchemeColor& errorRed();

// A text button in the editors' standard style (a rounded 5-point surface, 3 points of padding, a slight press).
TovanelButton* textButton(const QString& text, const QFont& font, const SchemeColor& color, const QString& objectName,
    QWidget* parent = nullptr);
// The Save or Create capsule: the accent fill with its on-accent label, dimmed while disabled.
TovanelButton* saveButton(const QString& text, const QString& objectName, QWidget* parent = nullptr);
// A text field without a frame of its own, in the given font, placeholder in the tertiary ink.
QLineEdit* plainField(double fontSize, const QString& objectName, QWidget* parent = nullptr);
// Paints its children over a rounded fill of the field colour; the padding is the layout's margins.
class FieldFrame final : public QWidget {
    Q_OBJECT
public:
    FieldFrame(QWidget* content, double radius, int paddingX, int paddingY, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_radius;
};
// A field under its small upper-case label: the label 4 points above a framed field (padding 10 × 7, radius 7).
QWidget* labeledField(const QString& label, QWidget* field);
// A 1-point line in the divider ink.
QWidget* divider();

// A compact pop-up picker: the chosen option's text and a small chevron; a click opens a menu of the options with a
// tick on the chosen one, 4 points below the button's lower-left corner, and hands the picked index on.
class PopupPicker final : public QWidget {
    Q_OBJECT
public:
    PopupPicker(QStringList options, int current, std::function<void(int)> onPick, QWidget* parent = nullptr);
    void setCurrent(int index);
    int current() const { return m_current; }
    const QStringList& options() const { return m_options; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The menu a press opens: one checkable entry per option, the current one checked, each holding its index.
    std::unique_ptr<QMenu> buildMenu();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void open();

    QStringList m_options;
    int m_current;
    std::function<void(int)> m_onPick;
};

// Where a menu opened from `anchor` goes: 4 points below its lower-left corner, in global coordinates.
QPoint menuPoint(const QWidget* anchor);
// "&" doubled so that a menu shows names as they are.
QString menuText(const QString& text);

} // namespace EditorKit

} // namespace tovanel
