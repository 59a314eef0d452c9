#include "app/windows/CheatSheetPanel.h"

#include "onboarding/CheatSheetCard.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QRegion>

namespace tovanel {

CheatSheetPanel::CheatSheetPanel(bool translucent, QWidget* parent)
    : QWidget(parent,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
            | Qt::NoDropShadowWindowHint)
    , m_translucent(translucent)
{
    setProperty("tovanelRole", QStringLiteral("cheatSheet"));
    setObjectName(QStringLiteral("cheatSheetPanel"));
    //: Window title of the keyboard cheat sheet, as window lists and screen readers name it
    setWindowTitle(QCoreApplication::translate("CheatSheet", "Keyboard shortcuts", "cheat sheet"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setFocusPolicy(Qt::NoFocus);
    resize(520, 460);
}

void CheatSheetPanel::setCard(CheatSheetCard* card)
{
    if (m_card == card)
        return;
    // Later, not now: the old card may be the one whose "All shortcuts" button asked for the new one.
    if (m_card) {
        m_card->hide();
        m_card->deleteLater();
    }
    m_card = card;
    if (card) {
        card->setParent(this);
        card->setTranslucent(m_translucent);
        card->move(0, 0);
        card->show();
    }
}

void CheatSheetPanel::fitCard(const QSize& maximum)
{
    if (!m_card)
        return;
    const QSize fitting = m_card->sizeHint();
    m_card->resize(fitting);
    resize(fitting.boundedTo(maximum));
    if (m_translucent) {
        clearMask();
        return;
    }
    // Without compositing the window's corners would show black: the window takes the card's rounded outline.
    setMask(QRegion(m_card->outline().toFillPolygon().toPolygon()));
}

} // namespace tovanel
