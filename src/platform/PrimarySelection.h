#pragma once

#include "platform/Pasteboard.h"

#include <QObject>

#include <functional>

namespace tovanel {

// The X11 PRIMARY selection, for the terminals whose paste key (Shift+Insert) reads it instead of the clipboard.
// A paste into such a terminal offers the item there as well, and afterwards puts back what PRIMARY held before.
//
// Main thread only: every call, every callback and every signal. Nothing blocks the caller: the X side answers later.
class PrimarySelection : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~PrimarySelection() override = default;

    // What PRIMARY holds now, as one item: its plain text (kString), or an item without types when it holds no text
    // or has no owner. Read within the time limit; `done` runs later, never inside the call.
    virtual void snapshot(int timeLimitMs, std::function<void(PasteboardItemData)> done) = 0;
    // Takes PRIMARY with the item; `done` hears whether the server gave it to us, once it did or refused.
    virtual void offer(const PasteboardItemData& item, std::function<void(bool owned)> done) = 0;
    // Puts the item back on PRIMARY (an item without types gives the selection up), but only while PRIMARY still
    // holds our latest offer: a selection another client made since stays.
    virtual void restore(const PasteboardItemData& item) = 0;

    // The one instance the application installs (none in tests that do not install a fake).
    static void install(PrimarySelection* selection);
    static PrimarySelection* installed();

Q_SIGNALS:
    // Another client read the bytes of our latest offer (the terminal pasting it).
    void ownDataServed();
};

} // namespace tovanel
