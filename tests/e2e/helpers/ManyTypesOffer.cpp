// e2e-many-types-offer: another Wayland client's copy with a great many types, as some applications make, for the
// end-to-end tests on the headless sway session. It takes the seat's selection through data control (the wlr family,
// which sway offers) with the given number of made-up types and a plain text, serves the text to whoever asks, and
// ends once another client's copy replaces it (or after a minute).
//
//   e2e-many-types-offer <count> <text>
//
// It writes "offered" on stdout once the compositor has the selection.

#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <wayland-client.h>

namespace {

zwlr_data_control_manager_v1* gManager = nullptr;
wl_seat* gSeat = nullptr;
bool gCancelled = false;
std::string gText;

void onGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0) {
        gManager = static_cast<zwlr_data_control_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, version < 2 ? version : 2));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && gSeat == nullptr) {
        gSeat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
}

void onGlobalRemove(void*, wl_registry*, uint32_t) { }

void onSend(void*, zwlr_data_control_source_v1*, const char* mimeType, int32_t fd)
{
    if (std::strncmp(mimeType, "text/plain", 10) == 0) {
        const ssize_t written = write(fd, gText.data(), gText.size());
        (void)written;
    }
    close(fd);
}

void onCancelled(void*, zwlr_data_control_source_v1*)
{
    gCancelled = true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: e2e-many-types-offer <count> <text>\n");
        return 2;
    }
    const int count = std::atoi(argv[1]);
    gText = argv[2];
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "e2e-many-types-offer: no Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener registryListener {&onGlobal, &onGlobalRemove};
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (gManager == nullptr || gSeat == nullptr) {
        std::fprintf(stderr, "e2e-many-types-offer: the compositor offers no data control\n");
        return 1;
    }
    zwlr_data_control_device_v1* device = zwlr_data_control_manager_v1_get_data_device(gManager, gSeat);
    zwlr_data_control_source_v1* source = zwlr_data_control_manager_v1_create_data_source(gManager);
    static const zwlr_data_control_source_v1_listener sourceListener {&onSend, &onCancelled};
    zwlr_data_control_source_v1_add_listener(source, &sourceListener, nullptr);
    for (int index = 0; index < count; ++index) {
        const std::string type = "application/x-e2e-many-types-" + std::to_string(index);
        zwlr_data_control_source_v1_offer(source, type.c_str());
        // libwayland keeps 4 KiB of requests: they go out in pieces, each once the socket takes it.
        if (index % 32 == 0) {
            while (wl_display_flush(display) < 0 && errno == EAGAIN) {
                pollfd writable {wl_display_get_fd(display), POLLOUT, 0};
                poll(&writable, 1, 1000);
            }
        }
    }
    zwlr_data_control_source_v1_offer(source, "text/plain;charset=utf-8");
    zwlr_data_control_device_v1_set_selection(device, source);
    wl_display_roundtrip(display);
    std::printf("offered\n");
    std::fflush(stdout);
    const std::time_t until = std::time(nullptr) + 60;
    while (!gCancelled && std::time(nullptr) < until) {
        while (wl_display_prepare_read(display) != 0) {
            wl_display_dispatch_pending(display);
        }
        wl_display_flush(display);
        pollfd descriptor {wl_display_get_fd(display), POLLIN, 0};
        if (poll(&descriptor, 1, 1000) > 0) {
            if (wl_display_read_events(display) < 0) {
                break;
            }
        } else {
            wl_display_cancel_read(display);
        }
        if (wl_display_dispatch_pending(display) < 0) {
            break;
        }
    }
    return 0;
}
