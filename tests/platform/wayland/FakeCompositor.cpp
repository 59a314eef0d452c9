/*
 * Runs a small Wayland server on a thread of its own, so that a test can play the compositor and
 * the other applications towards a client. The constructor opens the socket, advertises the
 * globals asked for and starts the event loop. Requests from clients change State on that loop,
 * and the test's calls reach the same State as queued tasks, which an eventfd wakes the loop for;
 * run() also waits for its task. Changes go back to the clients as events. The destructor ends the
 * loop through the same queue, and the thread then takes the display down.
 */
#include "FakeCompositor.h"

#include <QMutex>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <wayland-server-core.h>
#include <wayland-server-protocol.h>

// The interface tables of the generated protocol code, which the client side of the tests links too.
extern "C" {
// Creating globals and resources needs no more than these tables. The C linkage makes the names
// match the generated definitions.
extern const struct wl_interface ext_data_control_manager_v1_interface;
extern const struct wl_interface ext_data_control_device_v1_interface;
extern const struct wl_interface ext_data_control_source_v1_interface;
extern const struct wl_interface ext_data_control_offer_v1_interface;
extern const struct wl_interface zwlr_data_control_manager_v1_interface;
extern const struct wl_interface zwlr_data_control_device_v1_interface;
extern const struct wl_interface zwlr_data_control_source_v1_interface;
extern const struct wl_interface zwlr_data_control_offer_v1_interface;
extern const struct wl_interface zwlr_foreign_toplevel_manager_v1_interface;
extern const struct wl_interface zwlr_foreign_toplevel_handle_v1_interface;
extern const struct wl_interface zwp_virtual_keyboard_manager_v1_interface;
extern const struct wl_interface zwp_virtual_keyboard_v1_interface;
}

namespace tovanel::testing {

namespace {

// The events' opcodes, the same in both data-control families.
constexpr uint32_t kDeviceDataOffer = 0;
constexpr uint32_t kDeviceSelection = 1;
constexpr uint32_t kSourceSend = 0;
constexpr uint32_t kSourceCancelled = 1;
constexpr uint32_t kOfferOffer = 0;
// An opcode is the event's place in its interface, counted from zero. The gaps among the handle's
// numbers are its title and output events, which are not sent here.
constexpr uint32_t kManagerToplevel = 0;
constexpr uint32_t kHandleAppId = 1;
constexpr uint32_t kHandleState = 4;
constexpr uint32_t kHandleDone = 5;
constexpr uint32_t kHandleClosed = 6;
// A value inside the state event's array, not an opcode.
constexpr uint32_t kStateActivated = 2;

// The four interfaces of one data-control protocol. Code for both protocols is shared and takes a
// Family to create resources of the right one.
struct Family {
    const wl_interface* manager;
    const wl_interface* device;
    const wl_interface* source;
    const wl_interface* offer;
};

// bindManager() and the devices refer to these two objects by address, so pass them on as they are
// and not as copies.
const Family kExt {&ext_data_control_manager_v1_interface, &ext_data_control_device_v1_interface,
    &ext_data_control_source_v1_interface, &ext_data_control_offer_v1_interface};
const Family kWlr {&zwlr_data_control_manager_v1_interface, &zwlr_data_control_device_v1_interface,
    &zwlr_data_control_source_v1_interface, &zwlr_data_control_offer_v1_interface};

// Serves as the destroy request where nothing has to be noted first. Destroying the resource runs
// its destructor callback, if it has one, and State forgets the resource there.
void destroyResource(wl_client*, wl_resource* resource)
{
    wl_resource_destroy(resource);
}

// The implementations, laid out as the server side of each interface takes its requests (in order).
struct SeatRequests {
    // libwayland picks the function by the request's opcode. A member moved or left out would hand
    // requests to the wrong function, with arguments that do not fit it.
    void (*getPointer)(wl_client*, wl_resource*, uint32_t);
    void (*getKeyboard)(wl_client*, wl_resource*, uint32_t);
    void (*getTouch)(wl_client*, wl_resource*, uint32_t);
    void (*release)(wl_client*, wl_resource*);
};
struct ManagerRequests {
    void (*createDataSource)(wl_client*, wl_resource*, uint32_t);
    void (*getDataDevice)(wl_client*, wl_resource*, uint32_t, wl_resource*);
    void (*destroy)(wl_client*, wl_resource*);
};
struct DeviceRequests {
    void (*setSelection)(wl_client*, wl_resource*, wl_resource*);
    void (*destroy)(wl_client*, wl_resource*);
    void (*setPrimarySelection)(wl_client*, wl_resource*, wl_resource*);
};
struct SourceRequests {
    void (*offer)(wl_client*, wl_resource*, const char*);
    void (*destroy)(wl_client*, wl_resource*);
};
struct OfferRequests {
    void (*receive)(wl_client*, wl_resource*, const char*, int32_t);
    void (*destroy)(wl_client*, wl_resource*);
};
struct ToplevelManagerRequests {
    void (*stop)(wl_client*, wl_resource*);
};
struct HandleRequests {
    void (*setMaximized)(wl_client*, wl_resource*);
    void (*unsetMaximized)(wl_client*, wl_resource*);
    void (*setMinimized)(wl_client*, wl_resource*);
    void (*unsetMinimized)(wl_client*, wl_resource*);
    void (*activate)(wl_client*, wl_resource*, wl_resource*);
    void (*close)(wl_client*, wl_resource*);
    void (*setRectangle)(wl_client*, wl_resource*, wl_resource*, int32_t, int32_t, int32_t, int32_t);
    void (*destroy)(wl_client*, wl_resource*);
    void (*setFullscreen)(wl_client*, wl_resource*, wl_resource*);
    void (*unsetFullscreen)(wl_client*, wl_resource*);
};
struct KeyboardManagerRequests {
    void (*createVirtualKeyboard)(wl_client*, wl_resource*, wl_resource*, uint32_t);
};
struct KeyboardRequests {
    void (*keymap)(wl_client*, wl_resource*, uint32_t, int32_t, uint32_t);
    void (*key)(wl_client*, wl_resource*, uint32_t, uint32_t, uint32_t);
    void (*modifiers)(wl_client*, wl_resource*, uint32_t, uint32_t, uint32_t, uint32_t);
    void (*destroy)(wl_client*, wl_resource*);
};

} // namespace

// The server's whole state, used by the request handlers, the tasks and the resources' destructor
// callbacks. They all run on the loop's thread, so they need no lock between them; code on another
// thread has to go through a task.
struct FakeCompositor::State {
    struct Device {
        wl_resource* resource;
        // A client may bind both protocols, so each device remembers which one its offers have to
        // come from.
        const Family* family;
    };
    // User data of a source resource, deleted by that resource's destructor callback.
    struct Source {
        State* state;
        QStringList types;
        // Destroyed by its client's request (not with the client).
        bool destroyRequested = false;
    };
    // An offer of ours to the client: another client's copy, or the echo of the client's own source.
    struct OfferData {
        State* state;
        // True for another client's copy, which is answered from `copy`; false for an echo, whose
        // reads are passed on to `source`.
        bool foreign = true;
        // A copy of its own, so that an older offer can still be read after foreignCopy has been
        // replaced or cleared.
        QList<Offer> copy;
        // Not owned, and the client may have destroyed it meanwhile: compare it with clientSource
        // before use.
        wl_resource* source = nullptr;
    };
    struct Toplevel {
        // Identifies the window towards the test. Numbers come from nextToplevel, which only
        // grows, so none is used again.
        int number;
        QString appId;
        bool activated;
        // One handle for each manager that was told of the window. A handle's destructor callback
        // takes it out again.
        std::vector<wl_resource*> handles;
    };

    Globals globals;
    wl_display* display = nullptr;
    // An eventfd in the loop's poll set; writing to it after queueing a task wakes the loop.
    int taskFd = -1;
    wl_event_source* taskSource = nullptr;
    std::thread thread;
    // Guards `tasks` alone, the one field that other threads change while the loop runs.
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;

    std::vector<Device> devices;
    // The source that holds the selection, or null. It is never set together with foreignCopy:
    // taking the selection for one side clears the other.
    wl_resource* clientSource = nullptr;
    std::optional<QList<Offer>> foreignCopy;
    // Types asked of foreign offers, in order, including types that the offer did not have. Reads
    // of an echo are not noted.
    QStringList received;
    // Write ends kept open without a byte written, so that their readers see neither data nor an
    // end of file while the loop runs.
    std::vector<int> stalled;
    std::vector<std::thread> writers;
    // Counts the devices ever created, while `devices` shrinks when one is destroyed.
    int deviceCount = 0;

    std::vector<Toplevel> toplevels;
    std::vector<wl_resource*> toplevelManagers;
    int nextToplevel = 1;
    QList<int> activations;
    bool grants = true;

    std::optional<QByteArray> keymap;
    QList<KeyboardEvent> keyboardEvents;

    // --- Data control ---

    void sendOffer(const Device& device, OfferData* data, const QStringList& types)
    {
        // Id 0 lets the server choose the id, as it must for an object that it introduces by an
        // event itself.
        wl_resource* offer = wl_resource_create(
            wl_resource_get_client(device.resource), device.family->offer, wl_resource_get_version(device.resource), 0);
        static const OfferRequests requests {&State::onReceive, &destroyResource};
        // From here on the resource owns `data` and frees it when the client destroys the offer or
        // disconnects.
        wl_resource_set_implementation(offer, &requests, data,
            [](wl_resource* resource) { delete static_cast<OfferData*>(wl_resource_get_user_data(resource)); });
        // The protocol fixes this order: the device introduces the offer, the offer lists its
        // types, and only then does the selection event name it as the current one.
        wl_resource_post_event(device.resource, kDeviceDataOffer, offer);
        for (const QString& type : types) {
            wl_resource_post_event(offer, kOfferOffer, type.toUtf8().constData());
        }
        wl_resource_post_event(device.resource, kDeviceSelection, offer);
    }

    void announceSelection(const Device& device)
    {
        // The client hears of its own selection too, as a compositor echoes it. The link to the
        // source lets onReceive() pass reads of the echo back to it.
        if (clientSource != nullptr) {
            auto* data = new OfferData {this, false, {}, clientSource};
            sendOffer(device, data, static_cast<Source*>(wl_resource_get_user_data(clientSource))->types);
        } else if (foreignCopy) {
            auto* data = new OfferData {this, true, *foreignCopy, nullptr};
            QStringList types;
            for (const Offer& offer : *foreignCopy) {
                types.append(offer.mimeType);
            }
            sendOffer(device, data, types);
        } else {
            // A null offer tells the client that the selection is empty.
            wl_resource_post_event(device.resource, kDeviceSelection, nullptr);
        }
    }

    void announceSelectionEverywhere()
    {
        for (const Device& device : devices) {
            announceSelection(device);
        }
    }

    void cancelClientSource()
    {
        if (clientSource != nullptr) {
            // Only the pointer is dropped. The resource lives until its client destroys it, and
            // its destructor callback then no longer finds it in clientSource and announces
            // nothing.
            wl_resource_post_event(clientSource, kSourceCancelled);
            clientSource = nullptr;
        }
    }

    // Answers the request to read one type of an offer. fd is the write end of the reader's pipe
    // and belongs to this process now, so each path has to close it, give it to a writer or keep
    // it in `stalled`. One left open by mistake would keep the reader waiting for its end of file.
    static void onReceive(wl_client*, wl_resource* resource, const char* mimeType, int32_t fd)
    {
        auto* data = static_cast<OfferData*>(wl_resource_get_user_data(resource));
        State* self = data->state;
        const QString type = QString::fromUtf8(mimeType);
        if (!data->foreign) {
            // An echo is served only while its source still holds the selection; after that the
            // reader gets an end of file at once.
            if (data->source != nullptr && data->source == self->clientSource) {
                wl_resource_post_event(data->source, kSourceSend, mimeType, fd);
            }
            // Posting an event duplicates the descriptors it carries, so this one is closed
            // whether or not the request was passed on.
            close(fd);
            return;
        }
        self->received.append(type);
        const auto offer = std::find_if(
            data->copy.cbegin(), data->copy.cend(), [&](const Offer& candidate) { return candidate.mimeType == type; });
        if (offer == data->copy.cend()) {
            close(fd);
            return;
        }
        if (offer->serving == Offer::Serving::stalls) {
            self->stalled.push_back(fd);
            return;
        }
        // A pipe holds only so much, and write() then blocks until the reader takes some. On a
        // thread of its own that does not stop the loop. The bytes are captured by value because
        // the offer may be gone before the writer ends.
        self->writers.emplace_back([fd, bytes = offer->bytes] {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            // Writing to a pipe whose reader has closed raises SIGPIPE, which would end the test
            // process. With the signal blocked here, write() fails with EPIPE and the loop is
            // left.
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            qsizetype written = 0;
            while (written < bytes.size()) {
                const ssize_t count = write(fd, bytes.constData() + written, bytes.size() - written);
                if (count <= 0 && errno != EINTR) {
                    break;
                }
                // An interrupted write returns -1 and counts as zero bytes, so the same piece is
                // tried again.
                written += std::max<ssize_t>(count, 0);
            }
            close(fd);
        });
    }

    static void onSetSelection(wl_client*, wl_resource* device, wl_resource* source)
    {
        State* self = static_cast<State*>(wl_resource_get_user_data(device));
        // Setting the same source once more must not cancel it; any other source, or null, takes
        // the selection from it.
        if (source != self->clientSource) {
            self->cancelClientSource();
        }
        // Null when the client gives the selection up. With foreignCopy cleared as well, the
        // announcement then carries no offer.
        self->clientSource = source;
        self->foreignCopy.reset();
        self->announceSelectionEverywhere();
    }

    // The slot has to be filled although nothing happens, because a client may send this request
    // and libwayland needs a function to call.
    static void onSetPrimarySelection(wl_client*, wl_resource*, wl_resource*) { }

    // The types are read when the source is announced, so one added after set_selection reaches
    // the devices only with a later announcement.
    static void onSourceOffer(wl_client*, wl_resource* resource, const char* mimeType)
    {
        static_cast<Source*>(wl_resource_get_user_data(resource))->types.append(QString::fromUtf8(mimeType));
    }

    static void bindManager(wl_client* client, void* data, uint32_t version, uint32_t id, const Family* family)
    {
        State* self = static_cast<State*>(data);
        wl_resource* manager = wl_resource_create(client, family->manager, static_cast<int>(version), id);
        // A request table holds plain function pointers, which can capture nothing. The family is
        // therefore written into two tables, and the one to use is chosen at the bind.
        static const ManagerRequests extRequests {
            [](wl_client* c, wl_resource* r, uint32_t i) { createSource(c, r, i, &kExt); },
            [](wl_client* c, wl_resource* r, uint32_t i, wl_resource* s) { getDevice(c, r, i, s, &kExt); },
            &destroyResource,
        };
        static const ManagerRequests wlrRequests {
            [](wl_client* c, wl_resource* r, uint32_t i) { createSource(c, r, i, &kWlr); },
            [](wl_client* c, wl_resource* r, uint32_t i, wl_resource* s) { getDevice(c, r, i, s, &kWlr); },
            &destroyResource,
        };
        wl_resource_set_implementation(manager, family == &kExt ? &extRequests : &wlrRequests, self, nullptr);
    }

    static void createSource(wl_client* client, wl_resource* manager, uint32_t id, const Family* family)
    {
        State* self = static_cast<State*>(wl_resource_get_user_data(manager));
        wl_resource* source = wl_resource_create(client, family->source, wl_resource_get_version(manager), id);
        // The destructor callback runs for a destroy request and for a disconnected client alike,
        // so the request is noted before the resource goes.
        static const SourceRequests requests {
            &State::onSourceOffer, [](wl_client*, wl_resource* resource) {
                static_cast<Source*>(wl_resource_get_user_data(resource))->destroyRequested = true;
                wl_resource_destroy(resource);
            }};
        wl_resource_set_implementation(source, &requests, new Source {self, {}}, [](wl_resource* resource) {
            auto* data = static_cast<Source*>(wl_resource_get_user_data(resource));
            if (data->state->clientSource == resource) {
                // Cleared before the announcement, or announceSelection() would offer the source
                // that is just being destroyed.
                data->state->clientSource = nullptr;
                // As wlroots does: the selection whose source goes empties, and every device hears it.
                if (data->destroyRequested) {
                    data->state->announceSelectionEverywhere();
                }
            }
            delete data;
        });
    }

    static void getDevice(wl_client* client, wl_resource* manager, uint32_t id, wl_resource*, const Family* family)
    {
        State* self = static_cast<State*>(wl_resource_get_user_data(manager));
        wl_resource* device = wl_resource_create(client, family->device, wl_resource_get_version(manager), id);
        static const DeviceRequests requests {&State::onSetSelection, &destroyResource, &State::onSetPrimarySelection};
        wl_resource_set_implementation(device, &requests, self, [](wl_resource* resource) {
            State* state = static_cast<State*>(wl_resource_get_user_data(resource));
            // A device left in the list would get the next selection event after its memory was
            // freed.
            std::erase_if(
                state->devices, [resource](const Device& candidate) { return candidate.resource == resource; });
        });
        self->devices.push_back(Device {device, family});
        ++self->deviceCount;
        // The current selection comes right after the device, as compositors send it.
        self->announceSelection(self->devices.back());
    }

    // --- Toplevels ---

    static wl_array stateArray(bool activated, std::vector<uint32_t>& storage)
    {
        storage.clear();
        if (activated) {
            storage.push_back(kStateActivated);
        }
        // The array only points into `storage`, so the caller keeps that alive until the event is
        // posted. Do not call wl_array_release() on it: the vector owns the memory. An inactive
        // window gives an array of size 0.
        wl_array array {};
        array.size = storage.size() * sizeof(uint32_t);
        array.alloc = array.size;
        array.data = storage.data();
        return array;
    }

    void sendState(wl_resource* handle, bool activated)
    {
        std::vector<uint32_t> storage;
        wl_array array = stateArray(activated, storage);
        wl_resource_post_event(handle, kHandleState, &array);
        // Clients gather a handle's changes and apply them at the done event, so each batch has to
        // end with one.
        wl_resource_post_event(handle, kHandleDone);
    }

    void announceToplevel(wl_resource* manager, Toplevel& toplevel)
    {
        wl_resource* handle = wl_resource_create(wl_resource_get_client(manager),
            &zwlr_foreign_toplevel_handle_v1_interface, wl_resource_get_version(manager), 0);
        // The empty functions hold the places of requests that have no effect here; the order is
        // that of HandleRequests.
        static const HandleRequests requests {
            [](wl_client*, wl_resource*) {},
            [](wl_client*, wl_resource*) {},
            [](wl_client*, wl_resource*) {},
            [](wl_client*, wl_resource*) {},
            &State::onActivate,
            [](wl_client*, wl_resource*) {},
            [](wl_client*, wl_resource*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {},
            &destroyResource,
            [](wl_client*, wl_resource*, wl_resource*) {},
            [](wl_client*, wl_resource*) {},
        };
        wl_resource_set_implementation(handle, &requests, this, [](wl_resource* resource) {
            State* state = static_cast<State*>(wl_resource_get_user_data(resource));
            // The user data is State and not the window, so all windows are searched. For a window
            // closed before its handle was destroyed there is nothing left to erase.
            for (Toplevel& candidate : state->toplevels) {
                std::erase(candidate.handles, resource);
            }
        });
        toplevel.handles.push_back(handle);
        // A new handle gets all it needs in one go: its introduction, the app id, then the state
        // with the closing done event.
        wl_resource_post_event(manager, kManagerToplevel, handle);
        wl_resource_post_event(handle, kHandleAppId, toplevel.appId.toUtf8().constData());
        sendState(handle, toplevel.activated);
    }

    // Makes one window active and all others inactive, and sends events only for those that
    // change. They go out in list order: with window 2 active, activate(1) reports 1 as active
    // before 2 as inactive. A number that no window has leaves them all inactive.
    void activate(int number)
    {
        for (Toplevel& toplevel : toplevels) {
            const bool activated = toplevel.number == number;
            if (activated == toplevel.activated) {
                continue;
            }
            toplevel.activated = activated;
            for (wl_resource* handle : toplevel.handles) {
                sendState(handle, activated);
            }
        }
    }

    // Notes the request even when it is not granted, so a test can see that the client asked. A
    // handle whose window has been closed matches nothing and is ignored.
    static void onActivate(wl_client*, wl_resource* handle, wl_resource*)
    {
        State* self = static_cast<State*>(wl_resource_get_user_data(handle));
        for (const Toplevel& toplevel : self->toplevels) {
            if (std::find(toplevel.handles.cbegin(), toplevel.handles.cend(), handle) != toplevel.handles.cend()) {
                self->activations.append(toplevel.number);
                if (self->grants) {
                    self->activate(toplevel.number);
                }
                return;
            }
        }
    }

    // --- The loop ---

    void runTasks()
    {
        for (;;) {
            std::function<void()> task;
            {
                // Held only to take one task out. The task runs without the lock, so other threads
                // can queue more meanwhile.
                std::lock_guard lock(mutex);
                if (tasks.empty()) {
                    return;
                }
                task = std::move(tasks.front());
                tasks.pop_front();
            }
            task();
            // Sends the task's events before the next task begins; a freeze() queued behind it
            // would otherwise hold them back.
            wl_display_flush_clients(display);
        }
    }
};

// Everything is set up before the thread starts. The socket already listens by then, so a client
// can connect as soon as the constructor returns.
FakeCompositor::FakeCompositor(Globals globals)
    : m_state(std::make_unique<State>())
{
    State& state = *m_state;
    state.globals = globals;
    state.display = wl_display_create();
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = socketPath();
    // The address was zeroed and at least one byte is left over, so the path ends with a zero
    // byte.
    std::copy_n(path.constData(), std::min<qsizetype>(path.size(), sizeof address.sun_path - 1), address.sun_path);
    bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listening, 16);
    // The display owns the listening descriptor from here on and closes it when it is destroyed.
    wl_display_add_socket_fd(state.display, listening);

    if (globals.seat) {
        // The number is the highest version on offer. The callback gets the version the client
        // chose and creates the resource with it. The seat sends no events; clients need it as an
        // argument of other requests, such as activating a window.
        wl_global_create(state.display, &wl_seat_interface, 7, &state,
            [](wl_client* client, void* data, uint32_t version, uint32_t id) {
                wl_resource* seat = wl_resource_create(client, &wl_seat_interface, static_cast<int>(version), id);
                static const SeatRequests requests {
                    [](wl_client*, wl_resource*, uint32_t) {},
                    [](wl_client*, wl_resource*, uint32_t) {},
                    [](wl_client*, wl_resource*, uint32_t) {},
                    &destroyResource,
                };
                wl_resource_set_implementation(seat, &requests, data, nullptr);
            });
    }
    if (globals.extDataControl) {
        wl_global_create(state.display, &ext_data_control_manager_v1_interface, 1, &state,
            [](wl_client* client, void* data, uint32_t version, uint32_t id) {
                State::bindManager(client, data, version, id, &kExt);
            });
    }
    if (globals.wlrDataControl) {
        wl_global_create(state.display, &zwlr_data_control_manager_v1_interface, 2, &state,
            [](wl_client* client, void* data, uint32_t version, uint32_t id) {
                State::bindManager(client, data, version, id, &kWlr);
            });
    }
    if (globals.toplevels) {
        wl_global_create(state.display, &zwlr_foreign_toplevel_manager_v1_interface, 3, &state,
            [](wl_client* client, void* data, uint32_t version, uint32_t id) {
                State* self = static_cast<State*>(data);
                wl_resource* manager = wl_resource_create(
                    client, &zwlr_foreign_toplevel_manager_v1_interface, static_cast<int>(version), id);
                static const ToplevelManagerRequests requests {[](wl_client*, wl_resource*) {}};
                wl_resource_set_implementation(manager, &requests, self, [](wl_resource* resource) {
                    std::erase(static_cast<State*>(wl_resource_get_user_data(resource))->toplevelManagers, resource);
                });
                self->toplevelManagers.push_back(manager);
                // A manager bound late is told of the windows that are there already. Those added
                // afterwards reach it through addToplevel().
                for (State::Toplevel& toplevel : self->toplevels) {
                    self->announceToplevel(manager, toplevel);
                }
            });
    }
    if (globals.virtualKeyboard) {
        wl_global_create(state.display, &zwp_virtual_keyboard_manager_v1_interface, 1, &state,
            [](wl_client* client, void* data, uint32_t version, uint32_t id) {
                wl_resource* manager = wl_resource_create(
                    client, &zwp_virtual_keyboard_manager_v1_interface, static_cast<int>(version), id);
                static const KeyboardManagerRequests requests {
                    [](wl_client* c, wl_resource* r, wl_resource*, uint32_t keyboardId) {
                        wl_resource* keyboard = wl_resource_create(
                            c, &zwp_virtual_keyboard_v1_interface, wl_resource_get_version(r), keyboardId);
                        static const KeyboardRequests keys {
                            [](wl_client*, wl_resource* k, uint32_t, int32_t fd, uint32_t size) {
                                State* s = static_cast<State*>(wl_resource_get_user_data(k));
                                void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
                                if (mapped != MAP_FAILED) {
                                    QByteArray text(static_cast<const char*>(mapped), size);
                                    // The size may count a closing zero byte, which is no part of
                                    // the text: 4 bytes holding "abc" and a zero are kept as
                                    // "abc".
                                    if (text.endsWith('\0')) {
                                        text.chop(1);
                                    }
                                    s->keymap = text;
                                    munmap(mapped, size);
                                }
                                // The descriptor has to be closed even when it could not be
                                // mapped.
                                close(fd);
                            },
                            [](wl_client*, wl_resource* k, uint32_t, uint32_t key, uint32_t keyState) {
                                // Keys and modifiers go into one list, which keeps their order
                                // among each other. The first field is false for a key and true
                                // for modifiers, of which only the depressed mask is kept.
                                static_cast<State*>(wl_resource_get_user_data(k))
                                    ->keyboardEvents.append(KeyboardEvent {false, key, keyState, 0});
                            },
                            [](wl_client*, wl_resource* k, uint32_t depressed, uint32_t, uint32_t, uint32_t) {
                                static_cast<State*>(wl_resource_get_user_data(k))
                                    ->keyboardEvents.append(KeyboardEvent {true, 0, 0, depressed});
                            },
                            &destroyResource,
                        };
                        // The manager's user data is State, which the keyboard's requests need in
                        // turn.
                        wl_resource_set_implementation(keyboard, &keys, wl_resource_get_user_data(r), nullptr);
                    },
                };
                wl_resource_set_implementation(manager, &requests, data, nullptr);
            });
    }

    state.taskFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    state.taskSource = wl_event_loop_add_fd(
        wl_display_get_event_loop(state.display), state.taskFd, WL_EVENT_READABLE,
        [](int fd, uint32_t, void* data) {
            eventfd_t value = 0;
            // Reading sets the counter back to zero; left unread, it would wake the loop again and
            // again. Several writes may arrive as one wake-up, which is why runTasks() empties the
            // whole queue.
            eventfd_read(fd, &value);
            static_cast<State*>(data)->runTasks();
            return 0;
        },
        &state);
    state.thread = std::thread([&state] {
        wl_display_run(state.display);
        // Closing these gives readers that still wait their end of file.
        for (const int fd : state.stalled) {
            close(fd);
        }
        // A writer ends when its bytes are out or its reader has closed the pipe, so a test must
        // not keep a pipe open unread when the compositor goes.
        for (std::thread& writer : state.writers) {
            writer.join();
        }
        // Clients go before the display, as libwayland asks. Their resources' destructor callbacks
        // still use State, which lives until this thread has been joined.
        wl_display_destroy_clients(state.display);
        // The display's loop frees no source still in it.
        wl_event_source_remove(state.taskSource);
        wl_display_destroy(state.display);
        close(state.taskFd);
    });
}

FakeCompositor::~FakeCompositor()
{
    wl_display* display = m_state->display;
    {
        std::lock_guard lock(m_state->mutex);
        // As a task, the end comes after those queued before it, and the call is made on the
        // loop's own thread.
        m_state->tasks.push_back([display] { wl_display_terminate(display); });
    }
    eventfd_write(m_state->taskFd, 1);
    // The thread works on State by reference, so it has to end before m_state is freed.
    m_state->thread.join();
}

QByteArray FakeCompositor::socketPath() const
{
    return m_folder.filePath(QStringLiteral("wayland-fake")).toUtf8();
}

// Runs `work` on the loop's thread and returns once it is done. As the caller waits, `work` may
// write to the caller's locals by reference. Do not call this from inside a task: the loop would
// wait for itself.
void FakeCompositor::run(const std::function<void()>& work) const
{
    // Shared with the task, because the caller may wake and leave while set_value() is still
    // finishing on the other thread.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    {
        std::lock_guard lock(m_state->mutex);
        m_state->tasks.push_back([work, done, display = m_state->display] {
            work();
            // Flushed before the promise is set, so the events are on their way when run()
            // returns.
            wl_display_flush_clients(display);
            done->set_value();
        });
    }
    eventfd_write(m_state->taskFd, 1);
    finished.wait();
}

void FakeCompositor::dropClients()
{
    run([this] {
        std::vector<wl_client*> clients;
        wl_client* client = nullptr;
        // Destroying a client takes it out of the list being walked, so the clients are collected
        // first and destroyed afterwards.
        wl_client_for_each(client, wl_display_get_client_list(m_state->display))
        {
            clients.push_back(client);
        }
        for (wl_client* dropped : clients) {
            wl_client_destroy(dropped);
        }
    });
}

// Returns at once while the loop sleeps, so the test can act against a compositor that does not
// answer. A call that goes through run() meanwhile waits until the sleep is over.
void FakeCompositor::freeze(int ms)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->tasks.push_back([ms] { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
    }
    eventfd_write(m_state->taskFd, 1);
}

void FakeCompositor::offerCopy(const QList<Offer>& offers)
{
    run([this, offers] {
        // Needed before the announcement, because announceSelection() prefers a client's source to
        // the foreign copy. The old holder also hears that it lost the selection.
        m_state->cancelClientSource();
        m_state->foreignCopy = offers;
        m_state->announceSelectionEverywhere();
    });
}

void FakeCompositor::offerCopyToAClientFallingBehind(
    const QList<Offer>& offers, const std::function<void()>& keepClientBusy)
{
    // Runs on the caller's thread, before the task is queued, so the client has to stay behind
    // with its reading after this returns.
    keepClientBusy();
    run([this, offers] {
        m_state->cancelClientSource();
        m_state->foreignCopy = offers;
        m_state->announceSelectionEverywhere();
        // The client catches up with its socket meanwhile: the flush after this task then succeeds, and nothing
        // watches the failed client until it speaks.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    });
}

void FakeCompositor::clearSelection()
{
    run([this] {
        m_state->cancelClientSource();
        m_state->foreignCopy.reset();
        m_state->announceSelectionEverywhere();
    });
}

std::optional<QStringList> FakeCompositor::clientSelectionTypes() const
{
    // Stays empty while no client holds the selection; a source without types gives an empty list
    // instead.
    std::optional<QStringList> types;
    run([this, &types] {
        if (m_state->clientSource != nullptr) {
            types = static_cast<State::Source*>(wl_resource_get_user_data(m_state->clientSource))->types;
        }
    });
    return types;
}

// Reads the selection as a pasting application would, through a pipe whose write end goes to the
// client. The result is empty when there is no pipe, no client selection or no answer in time. The
// limit holds for each wait and not for the whole: at 1000 ms, a client that sends a piece every
// 900 ms does not run into it.
QByteArray FakeCompositor::readClientSelection(const QString& mimeType, int timeLimitMs)
{
    int fds[2] = {-1, -1};
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return {};
    }
    bool asked = false;
    run([this, &asked, &mimeType, writeEnd = fds[1]] {
        if (m_state->clientSource != nullptr) {
            wl_resource_post_event(m_state->clientSource, kSourceSend, mimeType.toUtf8().constData(), writeEnd);
            asked = true;
        }
    });
    // The event carries its own duplicate to the client. This copy has to go, or read() would
    // never see the end of file.
    close(fds[1]);
    QByteArray bytes;
    if (asked) {
        for (;;) {
            pollfd readable {fds[0], POLLIN, 0};
            if (poll(&readable, 1, timeLimitMs) <= 0) {
                // Pieces that came before the time ran out are dropped, so that a cut text is not
                // taken for the whole.
                bytes.clear();
                break;
            }
            char buffer[4096];
            const ssize_t count = read(fds[0], buffer, sizeof buffer);
            // When the client closes its end, poll() reports the hang-up although only POLLIN was
            // asked for, and read() returns 0.
            if (count <= 0) {
                break;
            }
            bytes.append(buffer, count);
        }
    }
    close(fds[0]);
    return bytes;
}

QStringList FakeCompositor::receivedRequests() const
{
    QStringList received;
    run([this, &received] { received = m_state->received; });
    return received;
}

int FakeCompositor::dataDevices() const
{
    int count = 0;
    run([this, &count] { count = m_state->deviceCount; });
    return count;
}

int FakeCompositor::addToplevel(const QString& appId, bool activated)
{
    int number = 0;
    run([this, &number, &appId, activated] {
        number = m_state->nextToplevel++;
        // Starts inactive even if it is to be active, so that activate() sees a change, sends it
        // and takes the state from the window that had it.
        m_state->toplevels.push_back(State::Toplevel {number, appId, false, {}});
        for (wl_resource* manager : m_state->toplevelManagers) {
            m_state->announceToplevel(manager, m_state->toplevels.back());
        }
        if (activated) {
            m_state->activate(number);
        }
    });
    return number;
}

void FakeCompositor::activateToplevel(int toplevel)
{
    run([this, toplevel] { m_state->activate(toplevel); });
}

void FakeCompositor::closeToplevel(int toplevel)
{
    run([this, toplevel] {
        for (State::Toplevel& candidate : m_state->toplevels) {
            if (candidate.number == toplevel) {
                for (wl_resource* handle : candidate.handles) {
                    // The handle itself stays until the client destroys it. With the window gone
                    // from the list, requests on it find nothing.
                    wl_resource_post_event(handle, kHandleClosed);
                }
            }
        }
        std::erase_if(
            m_state->toplevels, [toplevel](const State::Toplevel& candidate) { return candidate.number == toplevel; });
    });
}

QList<int> FakeCompositor::activationRequests() const
{
    QList<int> requests;
    run([this, &requests] { requests = m_state->activations; });
    return requests;
}

void FakeCompositor::setGrantsActivation(bool grants)
{
    // Changed on the loop's thread, so activation requests handled before this call keep the old
    // answer.
    run([this, grants] { m_state->grants = grants; });
}

std::optional<QByteArray> FakeCompositor::keymap() const
{
    // Stays empty until a client has sent a keymap that could be mapped.
    std::optional<QByteArray> keymap;
    run([this, &keymap] { keymap = m_state->keymap; });
    return keymap;
}

QList<FakeCompositor::KeyboardEvent> FakeCompositor::keyboardEvents() const
{
    QList<KeyboardEvent> events;
    // Copied on the loop's thread, so the list cannot grow while it is being read.
    run([this, &events] { events = m_state->keyboardEvents; });
    return events;
}

} // namespace tovanel::testing
