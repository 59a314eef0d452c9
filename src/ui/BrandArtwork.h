#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

namespace tovanel {

// One of the logos, drawn as a template: the single-colour artwork is rendered as an alpha mask and filled with the
// foreground, fitted into the widget's rectangle with its proportions kept and centred. The foreground is the one set
// here, else the brand colour of the scheme around it (bone on dark, ink on light). It reads "Tovanel" to assistive
// technology.
class BrandArtwork : public QWidget {
    Q_OBJECT

public:
    // The artwork's resource path and its natural size (the viewBox), which gives the aspect ratio.
    BrandArtwork(const QString& resource, QWidget* parent = nullptr);

    void setForeground(const std::optional<QColor>& color);
    QColor foreground() const;
    // The rectangle the artwork fills inside `bounds`: the largest of its aspect ratio, centred.
    QRectF fittedRect(const QRectF& bounds) const;
    QSizeF naturalSize() const { return m_natural; }
    // The artwork as a tinted image of the given size in device pixels.
    QImage render(const QSize& pixels, const QColor& color) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void setResource(const QString& resource);

private:
    QString m_resource;
    QSizeF m_natural;
    std::optional<QColor> m_foreground;
};

} // namespace tovanel
