#include "ui/MessageBoxTitleRoom.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace tovanel::MessageBoxTitleRoom {

namespace {

// The title bar's icon, its three buttons and the margins between them, with room to spare for the larger themes.
constexpr int kTitleBarChrome = 160;
// What stays free around the window on a screen it would fill.
constexpr int kScreenMargin = 32;

// A row of the box's grid with no height, as wide as the title needs.
class TitleRoomItem final : public QSpacerItem {
public:
    explicit TitleRoomItem(int width)
        : QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed)
    { }
};

// Puts the room into the box's grid, or resizes the one there: the box builds its grid anew when it gains its
// informative text, which drops what the old one held.
void applyRoom(QMessageBox* box)
{
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid)
        return;
    const int width = neededWidth(box->windowTitle(), box->screen());
    for (int index = 0; index < grid->count(); ++index) {
        if (auto* room = dynamic_cast<TitleRoomItem*>(grid->itemAt(index))) {
            if (room->sizeHint().width() != width) {
                room->changeSize(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
                grid->invalidate();
            }
            return;
        }
    }
    // In the buttons' row, across every column: no row of its own, so no spacing of one.
    grid->addItem(new TitleRoomItem(width), std::max(0, grid->rowCount() - 1), 0, 1, std::max(1, grid->columnCount()));
}

class TitleRoomKeeper final : public QObject {
public:
    explicit TitleRoomKeeper(QMessageBox* box)
        : QObject(box)
        , m_box(box)
    { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before the box's own handling: a show sizes the box, a new title comes before the text that resizes it.
        if (watched == m_box && (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange))
            applyRoom(m_box);
        return false;
    }

private:
    QMessageBox* m_box;
};

} // namespace

void keep(QMessageBox* box)
{
    if (!box)
        return;
    box->installEventFilter(new TitleRoomKeeper(box));
    applyRoom(box);
}

int neededWidth(const QString& title, const QScreen* screen)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int wanted = QFontMetrics(font).horizontalAdvance(title) + kTitleBarChrome;
    const QScreen* shown = screen ? screen : QGuiApplication::primaryScreen();
    if (!shown)
        return wanted;
    return std::min(wanted, std::max(0, shown->availableGeometry().width() - kScreenMargin));
}

} // namespace tovanel::MessageBoxTitleRoom
