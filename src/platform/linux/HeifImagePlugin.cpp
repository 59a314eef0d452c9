#include "platform/linux/HeifImagePlugin.h"

#include "platform/linux/HeifImageHandler.h"

// moc writes this entry of a plugin built into the program (the build defines QT_STATICPLUGIN for this library).
extern const QStaticPlugin qt_static_plugin_HeifImagePlugin();

namespace tovanel {

QImageIOPlugin::Capabilities HeifImagePlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    if (format == "heic" || format == "heif") {
        return CanRead;
    }
    // Asked with no format, for every picture whose format Qt judges from its bytes: only the first bytes are looked
    // at, and libheif stays unopened for anything else.
    if (!format.isEmpty() || device == nullptr || !device->isOpen()) {
        return {};
    }
    return HeifImageHandler::canRead(device) ? CanRead : Capabilities();
}

QImageIOHandler* HeifImagePlugin::create(QIODevice* device, const QByteArray& format) const
{
    auto* handler = new HeifImageHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}

void registerHeifImagePlugin()
{
    static const bool registered = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_HeifImagePlugin());
        return true;
    }();
    (void)registered;
}

} // namespace tovanel
