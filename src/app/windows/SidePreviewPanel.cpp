#include "app/windows/SidePreviewPanel.h"

#include "app/windows/SidePreviewCard.h"

#include <QCoreApplication>
#include <QRegion>

namespace tovanel {

SidePreviewPanel::SidePreviewPanel(bool translucent, QWidget* parent)
    : QWidget(parent,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
            | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint)
    , m_translucent(translucent)
    , m_card(new SidePreviewCard(translucent, this))
{
    setProperty("tovanelRole", QStringLiteral("sidePreview"));
    setObjectName(QStringLiteral("sidePreviewPanel"));
    //: Window title of the card beside the popup that previews the pointed item, as window lists name it
    setWindowTitle(QCoreApplication::translate("SidePreview", "Preview"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setFocusPolicy(Qt::NoFocus);
    resize(320, 200);
}

void SidePreviewPanel::fitCard()
{
    m_card->move(0, 0);
    resize(m_card->size());
    if (m_translucent) {
        clearMask();
        return;
    }
    // Without compositing the margin and the corners would show black: the window takes the card's outline.
    setMask(QRegion(m_card->outline().toFillPolygon().toPolygon()));
}

} // namespace tovanel
