#pragma once

// What the screenshot galleries share: the themed panel their pictures stand on, and the set-up every one repeats.

#include "clipboard/ClipboardEntry.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

namespace gallery {

// A plain panel in the theme's background, standing in for popup content.
class Panel final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

// Pins the interface fonts, so that pictures compare across machines, and makes the folder the pictures go to: the
// first argument, or else a new temporary folder that is kept after the run. TOVANEL_GALLERY_LANGUAGE names the
// interface language of the pictures (a language setting's code, "de"); English without it.
QString prepareOutput(int argc, char** argv);

// A photo-like picture as encoded PNG data, standing in for a stored image.
QByteArray samplePicture();

// A clip of the kind and text copied the given minutes ago; its id follows from the text, so reruns match.
tovanel::ClipboardEntry copiedClip(tovanel::ClipboardContentType kind, const QString& text, int minutesAgo);

} // namespace gallery
