/*
 * Fills the two tables through which the clipboard drives either data-control family, and hands
 * its listeners to libwayland. Each entry casts plain wl_proxy pointers to the family's generated
 * types, calls the generated request and casts a returned object back. The compile-time checks
 * guard the other direction, where libwayland calls the shared listener structs as if they were
 * the generated ones. A proxy made through one table must go back through the same table, as the
 * casts hide its family from the compiler.
 */
#include "platform/wayland/DataControlProtocol.h"

#include "ext-data-control-v1-client-protocol.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <cstddef>
#include <type_traits>

namespace tovanel {

namespace {

// The listeners are handed to libwayland as the generated ones would be: same members, same order.
template<typename Ours, typename Generated> constexpr bool sameLayout()
{
    // Size and standard layout are compared, not the order of the members: two swapped function
    // pointers would still pass, so their order has to be kept by hand.
    return sizeof(Ours) == sizeof(Generated) && std::is_standard_layout_v<Ours>;
}
static_assert(sameLayout<DataControlProtocol::DeviceListener, ext_data_control_device_v1_listener>());
static_assert(sameLayout<DataControlProtocol::DeviceListener, zwlr_data_control_device_v1_listener>());
static_assert(sameLayout<DataControlProtocol::SourceListener, ext_data_control_source_v1_listener>());
static_assert(sameLayout<DataControlProtocol::SourceListener, zwlr_data_control_source_v1_listener>());
static_assert(sameLayout<DataControlProtocol::OfferListener, ext_data_control_offer_v1_listener>());
static_assert(sameLayout<DataControlProtocol::OfferListener, zwlr_data_control_offer_v1_listener>());
// Pins the last callback behind dataOffer, selection and finished: with 8-byte pointers both
// offsets must be 24.
static_assert(offsetof(ext_data_control_device_v1_listener, primary_selection)
    == offsetof(DataControlProtocol::DeviceListener, primarySelection));
static_assert(offsetof(zwlr_data_control_device_v1_listener, primary_selection)
    == offsetof(DataControlProtocol::DeviceListener, primarySelection));

// The generated object types are opaque structs that libwayland handles as wl_proxy, so only the
// pointer's type changes and null stays null.
template<typename T> T* as(wl_proxy* proxy)
{
    return reinterpret_cast<T*>(proxy);
}

template<typename T> wl_proxy* proxy(T* object)
{
    return reinterpret_cast<wl_proxy*>(object);
}

} // namespace

// libwayland keeps the pointer to the listener rather than a copy, so the listener has to outlive
// the proxy.
void DataControlProtocol::addListener(wl_proxy* proxy, void (**implementation)(void), void* data)
{
    wl_proxy_add_listener(proxy, implementation, data);
}

const DataControlProtocol& DataControlProtocol::ext()
{
    // Entries match the struct's fields by position. The four destroy entries share one signature,
    // so two of them swapped would still compile and send the wrong request.
    static const DataControlProtocol protocol {
        "ext-data-control",
        &ext_data_control_manager_v1_interface,
        [](wl_proxy* manager) {
            return proxy(ext_data_control_manager_v1_create_data_source(as<ext_data_control_manager_v1>(manager)));
        },
        [](wl_proxy* manager, wl_proxy* seat) {
            return proxy(ext_data_control_manager_v1_get_data_device(
                as<ext_data_control_manager_v1>(manager), as<wl_seat>(seat)));
        },
        [](wl_proxy* manager) { ext_data_control_manager_v1_destroy(as<ext_data_control_manager_v1>(manager)); },
        [](wl_proxy* device, wl_proxy* source) {
            ext_data_control_device_v1_set_selection(
                as<ext_data_control_device_v1>(device), as<ext_data_control_source_v1>(source));
        },
        [](wl_proxy* device) { ext_data_control_device_v1_destroy(as<ext_data_control_device_v1>(device)); },
        [](wl_proxy* source, const char* mimeType) {
            // The protocol wants every type offered before the source is passed to setSelection.
            ext_data_control_source_v1_offer(as<ext_data_control_source_v1>(source), mimeType);
        },
        [](wl_proxy* source) { ext_data_control_source_v1_destroy(as<ext_data_control_source_v1>(source)); },
        [](wl_proxy* offer, const char* mimeType, int32_t fd) {
            // libwayland sends a duplicate of the descriptor, so the caller still has to close its
            // own: a write end left open would keep the pipe's reader from ever seeing the end of
            // the data.
            ext_data_control_offer_v1_receive(as<ext_data_control_offer_v1>(offer), mimeType, fd);
        },
        [](wl_proxy* offer) { ext_data_control_offer_v1_destroy(as<ext_data_control_offer_v1>(offer)); },
    };
    return protocol;
}

const DataControlProtocol& DataControlProtocol::wlr()
{
    static const DataControlProtocol protocol {
        "wlr-data-control",
        &zwlr_data_control_manager_v1_interface,
        [](wl_proxy* manager) {
            return proxy(zwlr_data_control_manager_v1_create_data_source(as<zwlr_data_control_manager_v1>(manager)));
        },
        [](wl_proxy* manager, wl_proxy* seat) {
            return proxy(zwlr_data_control_manager_v1_get_data_device(
                as<zwlr_data_control_manager_v1>(manager), as<wl_seat>(seat)));
        },
        [](wl_proxy* manager) { zwlr_data_control_manager_v1_destroy(as<zwlr_data_control_manager_v1>(manager)); },
        [](wl_proxy* device, wl_proxy* source) {
            zwlr_data_control_device_v1_set_selection(
                as<zwlr_data_control_device_v1>(device), as<zwlr_data_control_source_v1>(source));
        },
        [](wl_proxy* device) { zwlr_data_control_device_v1_destroy(as<zwlr_data_control_device_v1>(device)); },
        [](wl_proxy* source, const char* mimeType) {
            zwlr_data_control_source_v1_offer(as<zwlr_data_control_source_v1>(source), mimeType);
        },
        [](wl_proxy* source) { zwlr_data_control_source_v1_destroy(as<zwlr_data_control_source_v1>(source)); },
        [](wl_proxy* offer, const char* mimeType, int32_t fd) {
            zwlr_data_control_offer_v1_receive(as<zwlr_data_control_offer_v1>(offer), mimeType, fd);
        },
        [](wl_proxy* offer) { zwlr_data_control_offer_v1_destroy(as<zwlr_data_control_offer_v1>(offer)); },
    };
    return protocol;
}

} // namespace tovanel
