#pragma once

#include <QImageIOPlugin>

namespace tovanel {

// Qt's image reader for HEIF pictures (.heic and .heif: the photographs of phones and many cameras), which Qt itself
// lacks: every QImageReader of the program reads them once the plugin is registered, the copied picture's measure,
// thumbnails, previews, the full-size window and text recognition alike. It is built into the program rather than
// found as a file: Qt opens every image plugin at the first picture read or written, whatever its format, so the
// boundary that keeps libheif out of a launch is inside the plugin (HeifFunctions), which opens it at the first
// HEIF picture.
class HeifImagePlugin final : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "HeifImagePlugin.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};

// Makes the plugin known to Qt; once is enough, and the call may come before the application object exists.
void registerHeifImagePlugin();

} // namespace tovanel
