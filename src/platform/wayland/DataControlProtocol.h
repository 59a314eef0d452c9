#pragma once

#include <cstdint>

struct wl_interface;
struct wl_proxy;

namespace tovanel {

// The two data-control families, ext_data_control_v1 and zwlr_data_control_v1, side by side: the same objects, the
// same messages in the same order with the same arguments, under two sets of names. The clipboard speaks to either
// through this table of the generated requests. Events are heard through the listeners below, whose layout is the
// generated listeners' of both families.
struct DataControlProtocol {
    const char* name;
    const wl_interface* manager;
    wl_proxy* (*createDataSource)(wl_proxy* manager);
    wl_proxy* (*getDataDevice)(wl_proxy* manager, wl_proxy* seat);
    void (*destroyManager)(wl_proxy* manager);
    void (*setSelection)(wl_proxy* device, wl_proxy* source);
    void (*destroyDevice)(wl_proxy* device);
    void (*offer)(wl_proxy* source, const char* mimeType);
    void (*destroySource)(wl_proxy* source);
    void (*receive)(wl_proxy* offer, const char* mimeType, int32_t fd);
    void (*destroyOffer)(wl_proxy* offer);

    static const DataControlProtocol& ext();
    static const DataControlProtocol& wlr();

    struct DeviceListener {
        void (*dataOffer)(void* data, wl_proxy* device, wl_proxy* offer);
        void (*selection)(void* data, wl_proxy* device, wl_proxy* offer);
        void (*finished)(void* data, wl_proxy* device);
        void (*primarySelection)(void* data, wl_proxy* device, wl_proxy* offer);
    };
    struct SourceListener {
        void (*send)(void* data, wl_proxy* source, const char* mimeType, int32_t fd);
        void (*cancelled)(void* data, wl_proxy* source);
    };
    struct OfferListener {
        void (*offer)(void* data, wl_proxy* offer, const char* mimeType);
    };

    // Adds one of the listeners above to a proxy of either family, as the generated add_listener functions do.
    template<typename Listener> static void listen(wl_proxy* proxy, const Listener& listener, void* data)
    {
        addListener(proxy, reinterpret_cast<void (**)(void)>(const_cast<Listener*>(&listener)), data);
    }

private:
    static void addListener(wl_proxy* proxy, void (**implementation)(void), void* data);
};

} // namespace tovanel
