#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace tovanel {

class EditorNav;

// The editors' key monitor: an application event filter, installed while an editor is shown, that offers each key
// press in the editor's window to the navigation model and swallows the keys it takes. It leaves every key alone
// while the focused field holds preedit text or the input method's candidate window is up, and never looks at keys
// with Ctrl, Alt or Super; a keypad flag on the arrows is ignored.
class EditorKeyFilter final : public QObject {
    Q_OBJECT

public:
    EditorKeyFilter(EditorNav& nav, QWidget* window);
    ~EditorKeyFilter() override;

    bool installed() const { return m_installed; }
    void install();
    void remove();
    bool composing() const { return m_composing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditorNav& m_nav;
    QPointer<QWidget> m_anchor;
    bool m_installed = false;
    bool m_composing = false;
};

} // namespace tovanel
