#pragma once

#include "collections/editors/EditorNav.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace tovanel {

class EditorKeyFilter;

// The layer an editor fills: a black backdrop at 0.28 over the whole popup, whose click cancels, and the card centred
// on it, min(W − 40, 460) wide, with its sections 12 points apart inside 18 points of padding, its 12-point corners,
// its border and its two shadows. The middle section scrolls: it is as tall as its measured content (the editor's
// estimate until then, 120 while the content measures 0), never more than the popup leaves.
//
// It also holds what both editors do with the keyboard: the fields they focus by request (each request tried again
// after 0, 50, 150 and 300 ms while it is still the wanted one, a newer request voiding the steps of an older one), the
// walk of Tab and Shift+Tab through every control of the card in reading order (wrapping at both ends, never out of
// the card), and the key filter that feeds the navigation model while the card is shown.
class EditorCard : public QWidget {
    Q_OBJECT

public:
    explicit EditorCard(QWidget* parent = nullptr);
    ~EditorCard() override;

    static double cardWidth(double available) { return std::max(0.0, std::min(available - 40, 460.0)); }
    // The scroll area's height: the measured content, or the fallback while it measures 0.
    static double scrollHeight(double measured) { return measured > 0 ? measured : 120; }

    QWidget* card() const { return m_card; }
    QScrollArea* scrollArea() const { return m_scroll; }
    EditorNav& nav() { return m_nav; }
    std::function<void()> onCancel;
    std::function<void(const QString&)> perfMark;

    // The field the editor wants focused, and the request to give it the keyboard.
    const std::optional<EditorField>& desiredFocus() const { return m_desiredFocus; }
    void setDesiredFocus(const std::optional<EditorField>& field);
    void applyDesiredFocus();
    // The field that has the keyboard now.
    std::optional<EditorField> fieldFocus() const;
    // The card's controls that Tab reaches, in reading order: top to bottom, and left to right along a line.
    QList<QWidget*> focusChain() const;
    // Moves the keyboard `delta` controls along that order from the one that has it (or the wanted field).
    void cycleFocus(int delta);
    // How the delayed focus steps are scheduled; tests replace it to run them when they choose.
    using Scheduler = std::function<void(int milliseconds, QObject* context, std::function<void()> step)>;
    static void setSchedulerForTesting(Scheduler scheduler);

    // Lays the card out again (after its content changed).
    void place();
    // Once the card is laid out for its new content, scrolls its body so that `widget` is in sight (a card that holds
    // the most it can scrolls rather than grows).
    void revealOncePlaced(QWidget* widget);

protected:
    // The card's sections: `content` goes into the scroll area between `top` and `bottom`.
    void buildCard(const QList<QWidget*>& top, QWidget* content, const QList<QWidget*>& bottom, double estimate);
    // Registers a field so that focus requests and the keyboard's position can name it.
    void registerField(const EditorField& field, QWidget* widget);
    void unregisterField(const EditorField& field);
    QWidget* fieldWidget(const EditorField& field) const { return m_fields.value(fieldKey(field)); }
    virtual void performCommand(EditorNav::Command command) = 0;
    // The focus moved to `field` (or away from every field).
    void syncNavFocus();

    // The colours that follow the window's scheme (text fields, captions); run when shown and on every change.
    virtual void applyEnvironment();
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString fieldKey(const EditorField& field);
    static EditorField fieldOfKey(const QString& key);
    void appear();
    void focusChanged();
    double measuredContentHeight() const;
    void schedulePlace();

    QWidget* m_card;
    QVBoxLayout* m_cardLayout;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    double m_estimate = 0;
    bool m_measured = false;
    bool m_placePending = false;
    QPointer<QWidget> m_reveal;
    EditorNav m_nav;
    std::unique_ptr<EditorKeyFilter> m_keyFilter;
    QHash<QString, QPointer<QWidget>> m_fields;
    std::optional<EditorField> m_desiredFocus;
    quint64 m_focusGeneration = 0;
};

} // namespace tovanel
