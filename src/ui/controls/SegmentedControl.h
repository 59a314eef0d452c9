#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace tovanel {

class HoverArbiter;
class TovanelButton;

// One choice of a segmented control: the value it stands for and its label, already translated.
struct SegmentOption {
    QVariant value;
    QString label;
};

// The caller's chosen value: read to mark the selected option, written when the user clicks one.
struct SegmentBinding {
    std::function<QVariant()> read;
    std::function<void(const QVariant&)> write;
};

// The control's spoken name: its own label when present and not empty, else the settings row's label when present
// (even empty), else nothing.
QString segmentedAccessibleName(const std::optional<QString>& label, const std::optional<QString>& rowLabel);

// The application's single-choice segmented control: equal-width options on a rounded track, the chosen one marked
// by a light pill that slides to an option when it becomes the chosen one (0.2 s on the standard curve, at once
// under reduce motion). Each option is a button in the segment style, reachable by the keyboard like any button; a
// click writes its value into the binding every time, also when it is already chosen. A value that matches no option
// shows no pill. The owner calls selectionChanged() when the value changes from elsewhere.
//
// It asks for its preferred width (setPreferredWidth), or more when its longest choice needs more at equal widths (a
// longer language than English), and never for more than that; given less than its choices need side by side, it
// stacks them one under the other, each whole, rather than cutting them.
class SegmentedControl final : public QWidget {
    Q_OBJECT
public:
    SegmentedControl(QList<SegmentOption> options, SegmentBinding binding, QWidget* parent = nullptr,
        HoverArbiter* arbiter = nullptr);

    // The control's own spoken label; without one (or with an empty one) it takes the settings row's label.
    void setAccessibilityLabel(const std::optional<QString>& label);
    // The width to take when the choices fit in it side by side (the design's width); none: their own.
    void setPreferredWidth(int width);
    // The least width that shows every choice whole side by side.
    int sideBySideWidth() const;
    bool isStacked() const { return m_stacked; }

    // Re-reads the binding: moves the pill (sliding when it was on another option) and restyles the labels.
    void selectionChanged();

    // The option that equals the binding's value; -1 when none does.
    int selectedIndex() const { return m_selected; }
    int count() const { return static_cast<int>(m_segments.size()); }
    TovanelButton* segment(int index) const { return m_segments.at(index); }
    // Where the pill is drawn now, in the control's coordinates; empty without a pill.
    QRectF pillRect() const;
    bool isSliding() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void updateAccessibleName();
    QRectF segmentRect(int index) const;
    // The widest choice's segment with some room on each side of its text, and the height of one; the row of them.
    QSize segmentSize(double sidePadding) const;
    int rowWidth(double sidePadding) const;
    void placeSegments();

    QList<SegmentOption> m_options;
    SegmentBinding m_binding;
    std::optional<QString> m_accessibilityLabel;
    QList<TovanelButton*> m_segments;
    int m_selected = -1;
    int m_preferredWidth = 0;
    bool m_stacked = false;
    QRectF m_slideFrom;
    QRectF m_slideTo;
    QVariantAnimation* m_slide;
};

} // namespace tovanel
