#pragma once

#include "platform/PrimarySelection.h"

#include <memory>

namespace tovanel {

class X11Connection;

// PRIMARY on X11, on a connection and thread of its own: reads the owner's UTF8_STRING, takes the selection and
// serves our offer (X11SelectionOwner), and gives it back. The GUI thread only posts commands and hears answers.
class X11PrimarySelection final : public PrimarySelection {
    Q_OBJECT

public:
    // The display to connect to; empty for $DISPLAY.
    explicit X11PrimarySelection(const QByteArray& displayName = {}, QObject* parent = nullptr);
    ~X11PrimarySelection() override;

    bool isConnected() const;
    // Stops the connection's thread and closes it (the destructor does the same; a second call does nothing).
    void closeConnection();

    void snapshot(int timeLimitMs, std::function<void(PasteboardItemData)> done) override;
    void offer(const PasteboardItemData& item, std::function<void(bool owned)> done) override;
    void restore(const PasteboardItemData& item) override;

    class Worker;

private:
    quint64 m_offerEpoch = 0;
    std::unique_ptr<Worker> m_worker;
    // Declared after the worker: the thread stops before the worker is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
