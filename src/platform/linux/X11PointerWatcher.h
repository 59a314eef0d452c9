#pragma once

#include "platform/PointerWatcher.h"

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <memory>

namespace tovanel {

class X11Connection;
class X11PointerReader;

// The pointer's position read on a connection and thread of their own, every few milliseconds while watched: the
// GUI thread reads the latest reading from an atomic instead of asking the server and waiting for its answer.
class X11PointerWatcher final : public PointerWatcher {
public:
    explicit X11PointerWatcher(QByteArray displayName = {});
    ~X11PointerWatcher() override;

    bool isConnected() const;
    void closeConnection();

    void setWatching(bool watching) override;
    std::optional<QPoint> latest() const override;

private:
    // The watch's number (odd while watching) and the latest reading taken for it, in one word, so that a reading
    // taken for an earlier watch is never handed out.
    std::atomic<std::uint64_t> m_reading {0};
    std::uint32_t m_watch = 0; // GUI thread only
    std::unique_ptr<X11PointerReader> m_reader;
    // Declared after the reader: the thread stops before the reader is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
