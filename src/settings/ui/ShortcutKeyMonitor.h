#pragma once

#include "core/keys/ShortcutRecording.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace tovanel {

// The armed recorder's ear: an application event filter that hears every key press Tovanel receives. For a press in
// one of our visible windows other than the popup panel it takes the shortcut override too, so no menu entry or
// shortcut fires and the focused field never sees the key, unless the handler lets the press pass. Presses for the
// popup panel or a hidden window are handed to the handler and always delivered as usual.
class ShortcutKeyMonitor final : public QObject {
    Q_OBJECT
public:
    // Answers whether the press is swallowed.
    using Handler = std::function<bool(const RecorderKeyPress&)>;

    explicit ShortcutKeyMonitor(Handler handler, QObject* parent = nullptr);
    ~ShortcutKeyMonitor() override;

    // What a Qt key press says in the recorders' terms: the virtual key code from its X key code (or, for presses
    // without one, from the Qt key), the characters and the modifiers, and the window it is for.
    static RecorderKeyPress pressOf(const QKeyEvent& event, const QWidget* receiver);
    // The virtual key code of a Qt key on a US keyboard, for presses that carry no X key code; 0 when unknown.
    static quint32 virtualKeyCodeOfQtKey(int qtKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};

} // namespace tovanel
