// An item's Copy (its row or tile menu, its hover button) over the real root view: a lone picture goes on the clipboard
// as the picture, as Ctrl+C puts it there; texts, pictures without a stored file and marked sets keep their copies.

#include "RootViewTestSupport.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/views/grid/EntryGrid.h"

#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

ClipboardEntry picture(const QString& name, const QString& blob, const QString& recognised = QString())
{
    ClipboardEntry entry = item(name, false, ClipboardContentType::Image);
    if (!blob.isEmpty())
        entry.blobFilename = blob;
    if (!recognised.isEmpty())
        entry.ocrText = recognised;
    return entry;
}

class ItemCopyTest : public RootViewFixture {
protected:
    ClipboardEntry entryNamed(const QString& name) const
    {
        for (const ClipboardEntry& entry : model->results().filteredEntries())
            if (entry.text == name)
                return entry;
        return {};
    }
};

TEST_F(ItemCopyTest, AnItemsCopyPutsALonePictureThereAsThePicture)
{
    struct Case {
        const char* name;
        QStringList marked;
        QString copied;
        QString expected; // a line the copy logs, or none
        QString absent; // a line it must not log, or none
    };
    const QList<Case> cases {
        {"a picture", {}, "sunset", "onCopyImage(sunset)", {}},
        {"a text", {}, "alpha", "write(alpha)", "onCopyImage(alpha)"},
        {"a picture with no stored file: its recognised text", {}, "scan", "write(invoice 42)", "onCopyImage(scan)"},
        {"a marked picture with a marked text: both, never the picture alone", {"sunset", "alpha"}, "sunset", {},
            "onCopyImage(sunset)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setHistory({picture("sunset", "sunset.png"), item("alpha"), picture("scan", QString(), "invoice 42")});
        drainMainThread();
        model->marks().clear();
        for (const QString& name : c.marked)
            model->actionTargets().toggleMark(entryNamed(name).id);
        log.lines.clear();
        root->listCallbacks().onCopyEntry(entryNamed(c.copied));
        drainMainThread();
        if (!c.expected.isEmpty()) {
            EXPECT_TRUE(log.lines.contains(c.expected)) << log.lines.join(u'|').toStdString();
        }
        if (!c.absent.isEmpty()) {
            EXPECT_FALSE(log.lines.contains(c.absent)) << log.lines.join(u'|').toStdString();
        }
    }
}

// The grid's tile menu, as PopupHost wires it: Copy chosen in the menu, or its Ctrl+C, copies the picture.
TEST_F(ItemCopyTest, TheTileMenusCopyPutsThePictureThere)
{
    auto* grid = new EntryGrid(model.get(), &settings);
    grid->setCallbacks(root->gridCallbacks());
    root->setGrid(grid);
    settings.setGridViewEnabled(true);
    setHistory({picture("sunset", "sunset.png"), picture("harbour", "harbour.png")});
    model->search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
    show();
    ASSERT_TRUE(grid->isVisibleTo(panel.get()));
    ASSERT_GE(grid->geometry().tileCount, 2);

    enum class Choice { click, copyKey };
    for (const Choice choice : {Choice::click, Choice::copyKey}) {
        SCOPED_TRACE(choice == Choice::click ? "a click on Copy" : "Ctrl+C in the menu");
        log.lines.clear();
        bool found = false;
        QTimer::singleShot(0, [this, &found, choice] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (action->text().section(u'\t', 0, 0) != QStringLiteral("Copy"))
                    continue;
                found = true;
                if (choice == Choice::click) {
                    // The pointer comes over the item (a menu takes no click before the pointer has moved), then
                    // clicks it.
                    const QPointF at = menu->actionGeometry(action).center();
                    const QPointF global = menu->mapToGlobal(at);
                    for (int step = 0; step < 8; ++step) {
                        QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                        QApplication::sendEvent(menu, &move);
                    }
                    QMouseEvent down(
                        QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(menu, &down);
                    QMouseEvent up(
                        QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(menu, &up);
                } else {
                    key(menu, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
                }
                return;
            }
            menu->close();
        });
        QWidget* viewport = grid->viewport();
        const QPointF at = grid->tileRect(1).center();
        QMouseEvent down(
            QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &down);
        drainMainThread();
        EXPECT_TRUE(found);
        EXPECT_TRUE(log.lines.contains(QStringLiteral("onCopyImage(harbour)"))) << log.lines.join(u'|').toStdString();
    }
}

} // namespace
} // namespace tovanel::testing
