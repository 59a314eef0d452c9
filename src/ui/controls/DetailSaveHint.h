#pragma once

#include "ui/controls/Keycap.h"

#include <QString>
#include <QWidget>

namespace tovanel {

// The two lines the save hint chooses from, in source form (the long one translated): "⌘↵ or click away to save"
// and "⌘↵".
QString saveHintLongText();
QString saveHintShortText();

// Which line shows in a width: the long one (0) when its whole natural width fits, else the short one (1), which is
// also what shows when neither fits. A line is never cut.
int saveHintChoice(double available, double longWidth);

// The faint line shown with an open editor that tells how to save: the long line when it fits whole, else the short
// one. Both are drawn as key text at 10 pt (key glyphs 11.5 pt medium) in the quaternary ink, with the keys as users
// read them on Linux ("Ctrl+↵ or click away to save").
class DetailSaveHint final : public QWidget {
    Q_OBJECT
public:
    explicit DetailSaveHint(QWidget* parent = nullptr);

    // The line shown at the current width, as displayed.
    QString shownText() const;
    static QList<TextRun> runsFor(const QString& sourceText);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tovanel
