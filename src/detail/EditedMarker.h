#pragma once

#include <QDateTime>
#include <QWidget>

namespace tovanel {

// The quiet note that an item's content was edited: a pencil and "Edited 5m" when it fits the width it is given,
// else the pencil alone, in the faint ink. The time is taken when it is made; nothing refreshes it.
class EditedMarker final : public QWidget {
    Q_OBJECT
public:
    EditedMarker(const QDateTime& editedAt, const QDateTime& now, QWidget* parent = nullptr);

    void setTimes(const QDateTime& editedAt, const QDateTime& now);
    // "Edited " and the compact age.
    QString text() const { return m_text; }
    // Whether the wide variant shows at the current width.
    bool showsWide() const;
    double wideWidth() const;
    double narrowWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString m_text;
};

} // namespace tovanel
