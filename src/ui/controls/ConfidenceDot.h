#pragma once

#include "clipboard/OCRConfidence.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace tovanel {

// The dot's colour (success, warning, danger) and the words, translated, for each confidence.
QColor confidenceColor(OCRConfidence confidence);
QString confidenceText(OCRConfidence confidence);

// How confident text recognition was: a 7 pt dot of the confidence's colour in an 11 pt square of the same colour at
// 0.18, then 6 pt further the words in 11 pt medium tertiary ink.
class ConfidenceDot final : public QWidget {
    Q_OBJECT
public:
    explicit ConfidenceDot(OCRConfidence confidence, QWidget* parent = nullptr);

    void setConfidence(OCRConfidence confidence);
    OCRConfidence confidence() const { return m_confidence; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OCRConfidence m_confidence;
};

} // namespace tovanel
