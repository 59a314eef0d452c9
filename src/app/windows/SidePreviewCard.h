#pragma once

#include "popup/views/header/CalloutShape.h"
#include "popup/views/header/SidePreviewCardContent.h"
#include "settings/AccentPalette.h"
#include "settings/SchemeColor.h"
#include "settings/SettingsValueTypes.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace tovanel {

class BlobImage;
class FileContentPreview;

// Everything one card is built from: the item and how the popup shows it at the moment of showing.
struct SidePreviewCardInputs {
    ClipboardEntry entry;
    // The side facing the popup; none in the grid (a plain rounded card).
    std::optional<CalloutShape::BeakSide> beakSide;
    bool maskSensitive = false;
    bool maskLinks = false;
    QString query;
    ThemeID themeID = ThemeID::graphite;
    bool reduceTransparency = false;
    QFont::Weight titleWeight = QFont::DemiBold;
    // "→" in the list, the details chord's key-cap tokens in the grid.
    QString openDetailKeyLabel;
    // From the card's top to the beak's centre; none centres it.
    std::optional<double> beakCenterFromTop;
    AccentPalette accent = AccentPalette::defaultPalette();
    double uiScale = 1.0;
    ColorScheme scheme = ColorScheme::light;
};

// The side preview's card, painted, inside the transparent margin its shadows need: the outline (a callout with its
// beak toward the popup, or a rounded rectangle in the grid), two shadows, the surface, the one-point stroke, and the
// content column: title, main content by kind, the recognised-text line, the note and the footer. Only the picture
// and the media file's preview are child views, as they load later; neither changes the card's height. The card
// takes no input: its window lets every click through.
//
// Without a compositing manager (`translucent` false) it is drawn opaque without shadows, and the window takes its
// outline as its shape.
class SidePreviewCard final : public QWidget {
    Q_OBJECT
public:
    explicit SidePreviewCard(bool translucent, QWidget* parent = nullptr);
    ~SidePreviewCard() override;

    // A new item or new settings: the content is worked out again and the card laid out at its natural height.
    void setInputs(SidePreviewCardInputs inputs);
    const SidePreviewCardInputs& inputs() const { return m_inputs; }
    const SidePreviewCardContent& content() const { return m_content; }
    // Moves the beak only.
    void setBeakCenterFromTop(std::optional<double> fromTop);

    // The card's width without the margin: 380 × scale, plus the beak's depth with a beak.
    double cardWidth() const;
    // The card's natural height for its width, measured once per setInputs.
    double fittingHeight() const { return m_fittingHeight; }
    // Lays the card out `height` high (at most its natural height; the footer stays at the bottom and what does not
    // fit above it is cut) and sizes the widget to the card plus its margin.
    void setCardHeight(double height);
    double cardHeight() const { return m_cardHeight; }
    // The card's rectangle and outline in this widget.
    QRectF cardRect() const;
    QPainterPath outline() const;

    // The child views, for tests: the picture of an image, the preview of a media file.
    BlobImage* picture() const;
    FileContentPreview* mediaPreview() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Layout;
    void rebuildChildren(const ClipboardEntry& before);
    Layout layout(double height) const;
    double naturalHeight() const;
    void placeChildren();
    void paintSurface(QPainter& painter) const;
    void countLater();

    bool m_translucent;
    SidePreviewCardInputs m_inputs;
    SidePreviewCardContent m_content;
    double m_fittingHeight = 0;
    double m_cardHeight = 0;
    QPointer<BlobImage> m_picture;
    QPointer<FileContentPreview> m_media;
    quint64 m_statsRequest = 0; // the newest deferred count; an older one arriving late is dropped
    QWidget* m_border = nullptr; // the wells' border, over the picture
};

} // namespace tovanel
