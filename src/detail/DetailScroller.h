#pragma once

#include "detail/model/DetailScrollStep.h"
#include "popup/views/root/PopupRootState.h"

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QVariantAnimation;

namespace tovanel {

// What a keyboard scroll of the detail page moved.
enum class DetailScrollOutcome { none, contentColumn, metaColumn, editor };

// Scrolls the detail page's columns from the keyboard through the root view's scroll target: the meta column when it
// is the one in use and can move; else the large-document editor inside the content column while it can move, then
// the content column itself. Moves animate the scroll bar's value with an ease-out (a line in 0.12 s, a page or an
// edge in 0.2 s) or jump under reduce motion; a new step starts from where the running one stands. Main thread only.
class DetailScroller final : public QObject {
    Q_OBJECT
public:
    explicit DetailScroller(DetailScrollTarget& target, QObject* parent = nullptr);

    DetailScrollOutcome scroll(const DetailScrollStep& step, bool targetsMeta, bool instant, double lineUnit);

    // Steps one scroll area; false when it cannot move (no overflow, or at that end).
    bool step(QAbstractScrollArea* area, const DetailScrollStep& step, bool instant, double lineUnit);

    // The scroll value the area is heading for (its value when no animation runs).
    static double destination(QAbstractScrollArea* area);

private:
    DetailScrollTarget& m_target;
};

} // namespace tovanel
