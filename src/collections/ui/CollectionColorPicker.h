#pragma once

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

class ColorDot;

// The row of colour dots with which a collection's colour is chosen: the no-colour dot, then the seven palette
// colours, 9 points apart. It shows a colour identifier (none for no colour) and hands every click to `onChange` with
// the dot's identifier, also for the dot already chosen; an identifier outside the palette selects no dot.
class CollectionColorPicker final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kSpacing = 9;

    CollectionColorPicker(const std::optional<QString>& colorID,
        std::function<void(const std::optional<QString>&)> onChange, QWidget* parent = nullptr);

    void setColorID(const std::optional<QString>& colorID);
    const std::optional<QString>& colorID() const { return m_colorID; }
    const QList<ColorDot*>& dots() const { return m_dots; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QString> m_colorID;
    std::function<void(const std::optional<QString>&)> m_onChange;
    QList<ColorDot*> m_dots;
};

} // namespace tovanel
