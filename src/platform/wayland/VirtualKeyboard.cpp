/*
 * Creates a virtual keyboard on the compositor and types strokes with it. On attaching, the keymap
 * is built and uploaded before m_available rises, and detaching lowers the flag before it frees
 * the proxies. A stroke becomes a list of events on the caller's thread; the connection's thread
 * then sends them.
 */
#include "platform/wayland/VirtualKeyboard.h"

#include "platform/Log.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("paste"));
    return instance;
}

// wl_keyboard's keymap_format and key_state.
constexpr uint32_t kKeymapFormatXkbV1 = 1;
constexpr uint32_t kKeyPressed = 1;
constexpr uint32_t kKeyReleased = 0;

// The monotonic clock does not jump when the system time is set. Cut to 32 bits, the count wraps
// after about 49.7 days.
uint32_t milliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1'000'000);
}

// The keymap in a sealed memory file, as the keymap request takes it (with its terminating NUL).
int keymapFile(const QByteArray& text)
{
    // Without MFD_ALLOW_SEALING the seals added below would be refused.
    const int fd = memfd_create("tovanel-keymap", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) {
        return -1;
    }
    // QByteArray keeps a NUL behind its data, so one byte more than size() can be read.
    const qsizetype size = text.size() + 1;
    qsizetype written = 0;
    // A write may take fewer bytes than offered or be interrupted by a signal, so it goes on from
    // where it stopped.
    while (written < size) {
        const ssize_t count = write(fd, text.constData() + written, static_cast<size_t>(size - written));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            close(fd);
            return -1;
        }
        written += count;
    }
    // Sealed only once the text is in, since the write seal forbids further writing. The
    // compositor maps a file whose size and content can no longer change.
    fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return fd;
}

} // namespace

VirtualKeyboard::VirtualKeyboard(WaylandConnection& connection, WaylandGlobal manager, WaylandGlobal seat)
    : m_connection(connection)
    , m_managerGlobal(std::move(manager))
    , m_seatGlobal(std::move(seat))
{
    m_connection.attach(this);
}

VirtualKeyboard::~VirtualKeyboard()
{
    m_connection.detach(this);
}

void VirtualKeyboard::attached(WaylandConnection& connection)
{
    QString failure;
    // An early return from here on leaves m_available false, so post turns strokes down.
    m_keymap = VirtualKeymap::make(&failure);
    if (!m_keymap) {
        logger().error(QStringLiteral("no keymap for the virtual keyboard (%1): pasting into Wayland windows cannot "
                                      "type the paste keys")
                           .arg(failure));
        return;
    }
    const int fd = keymapFile(m_keymap->text);
    if (fd < 0) {
        logger().failed(QStringLiteral("virtual keyboard keymap"), QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    m_manager = reinterpret_cast<zwp_virtual_keyboard_manager_v1*>(
        connection.bind(m_managerGlobal, &zwp_virtual_keyboard_manager_v1_interface));
    m_seat = connection.bind(m_seatGlobal, &wl_seat_interface);
    if (m_manager == nullptr || m_seat == nullptr) {
        close(fd);
        logger().error(QStringLiteral("the compositor no longer offers virtual keyboards: pasting into Wayland windows "
                                      "cannot type the paste keys"));
        // One of the two binds may have succeeded; detaching checks each pointer and frees what is
        // there.
        detaching();
        return;
    }
    m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(m_manager, reinterpret_cast<wl_seat*>(m_seat));
    // The size counts the terminating NUL, as keymapFile wrote it.
    zwp_virtual_keyboard_v1_keymap(
        m_keyboard, kKeymapFormatXkbV1, fd, static_cast<uint32_t>(m_keymap->text.size() + 1));
    // libwayland duplicates the descriptor when it queues the request, so ours can be closed at
    // once.
    close(fd);
    m_available = true;
}

void VirtualKeyboard::detaching()
{
    // Lowered first, so that post refuses new strokes before the proxies go.
    m_available = false;
    if (m_keyboard != nullptr) {
        zwp_virtual_keyboard_v1_destroy(m_keyboard);
        m_keyboard = nullptr;
    }
    if (m_manager != nullptr) {
        // This frees the client's object and sends no request, unlike the keyboard's own destroy
        // above.
        wl_proxy_destroy(reinterpret_cast<wl_proxy*>(m_manager));
        m_manager = nullptr;
    }
    if (m_seat != nullptr) {
        wl_proxy_destroy(m_seat);
        m_seat = nullptr;
    }
}

bool VirtualKeyboard::post(const KeyStroke& stroke)
{
    if (!available()) {
        return false;
    }
    const QList<VirtualKeyEvent> events = virtualKeyStrokeEvents(stroke, *m_keymap);
    if (events.isEmpty()) {
        return false;
    }
    // The list is captured by value because it has to outlive this call. True means the stroke was
    // handed over, not that it has been typed.
    m_connection.post([this, events] { send(events); });
    return true;
}

void VirtualKeyboard::send(const QList<VirtualKeyEvent>& events)
{
    // The keyboard may have gone between the check in post and this run.
    if (m_keyboard == nullptr) {
        return;
    }
    // A fresh state first: nothing of an earlier stroke stays depressed.
    zwp_virtual_keyboard_v1_modifiers(m_keyboard, 0, 0, 0, 0);
    for (const VirtualKeyEvent& event : events) {
        if (event.kind == VirtualKeyEvent::Kind::key) {
            zwp_virtual_keyboard_v1_key(
                m_keyboard, milliseconds(), event.key, event.pressed ? kKeyPressed : kKeyReleased);
        } else {
            // The three zeros are the latched and locked modifiers and the layout group; strokes
            // use depressed modifiers only.
            zwp_virtual_keyboard_v1_modifiers(m_keyboard, event.depressed, 0, 0, 0);
        }
    }
}

} // namespace tovanel
