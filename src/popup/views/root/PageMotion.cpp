/*
 * Plays the fades and slides between the list and an item's page, with one shared curve. A view
 * that is null or explicitly hidden is skipped, so callers can pass whatever they have.
 */
#include "popup/views/root/PageMotion.h"

#include "settings/ThemePalette.h"
#include "ui/PopTransition.h"

#include <QLayout>
#include <QWidget>

namespace tovanel {

namespace {

// A view shown a moment ago has its place only once its parent's layout has run: the picture is taken there.
void settle(QWidget* widget)
{
    if (QWidget* parent = widget->parentWidget())
        if (QLayout* layout = parent->layout())
            layout->activate();
}

} // namespace

const MotionCurve& PageMotion::curve()
{
    // One instance for the whole run, so the returned reference stays valid.
    static const MotionCurve route {MotionCurve::Kind::easeOut, 0.09};
    return route;
}

void PageMotion::enterPage(QWidget* topBar, QWidget* body)
{
    if (topBar && !topBar->isHidden())
        PopTransition::play(topBar, PopTransition::Direction::enter, false, curve());
    if (body && !body->isHidden()) {
        // Settled before the slide, or the picture could show the body at its old place and size.
        // Leaving needs no such step: the body is already laid out.
        settle(body);
        PopTransition::slide(body, PopTransition::Direction::enter, kTravel, curve());
    }
}

void PageMotion::leavePage(QWidget* topBar, QWidget* body)
{
    if (topBar && !topBar->isHidden())
        PopTransition::play(topBar, PopTransition::Direction::exit, false, curve());
    if (body && !body->isHidden())
        PopTransition::slide(body, PopTransition::Direction::exit, kTravel, curve());
}

void PageMotion::returnToList(QWidget* filterBar, QWidget* content)
{
    if (filterBar && !filterBar->isHidden())
        PopTransition::play(filterBar, PopTransition::Direction::enter, false, curve());
    if (content && !content->isHidden()) {
        settle(content);
        // The negative travel mirrors enterPage: the list starts at -16 and the page at +16.
        PopTransition::slide(content, PopTransition::Direction::enter, -kTravel, curve());
    }
}

} // namespace tovanel
