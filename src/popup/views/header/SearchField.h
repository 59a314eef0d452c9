#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace tovanel {

class EasedFlag;
class TovanelButton;
class WindowDragHandle;

// The popup's one-line search box: the pip (lit while the popup is kept on top and its panel has the keyboard), the
// magnifying glass, the line edit and, while there is text, the clear button. Every edit is reported at once; the
// field keeps no query of its own beyond what the line edit shows.
//
// The panel finds the line edit by its placeholder "Search clipboard…" when it gives it the keyboard. A left press
// anywhere on the pip, glyph or text moves the window (the window drag handle lies over that area) and does not place
// the caret; the I-beam shows over the whole bar.
class SearchField final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kInputSize = 16;
    static constexpr double kBarInset = 16;
    static constexpr double kPipSlot = 10;
    static constexpr double kPipSize = 5;
    static constexpr double kPipGlyphGap = 4; // between the pip and the glyph's square
    static constexpr double kGlyphSize = 15;
    static constexpr double kSpacing = 10;

    explicit SearchField(QWidget* parent = nullptr);

    // The pip is lit only in keep-on-top mode while the panel has the keyboard.
    static bool activeIndicatorVisible(bool keepOnTop, bool panelIsKey);
    // How far the text sits above its place: one point up while unfocused below scale 1.1.
    static double textOffset(bool focused, double uiScale);
    // The placeholder the panel looks for.
    static QString placeholder();
    // The width the field needs to show its placeholder whole, the pip's slot and the glyph before it, at a scale.
    static double placeholderRoom(double uiScale);

    QLineEdit* lineEdit() const { return m_edit; }
    TovanelButton* clearButton() const { return m_clear; }
    WindowDragHandle* dragHandle() const { return m_handle; }

    // Shows the query (from the model) without reporting it back.
    void setQuery(const QString& query);
    QString query() const;

    void setShowsActiveIndicator(bool shows);
    bool showsActiveIndicator() const { return m_showsIndicator; }
    // The pip's opacity as drawn.
    double pipOpacity() const;

    // Return reached the line edit itself (the popup's key handling left it to an input method).
    std::function<void()> onSubmitIME;
    // The clear button: when set, it alone acts (the owner clears the query); without it the field empties itself.
    std::function<void()> onClear;

    // The rectangle of the search area (pip, glyph and text) in the field's coordinates.
    QRectF searchAreaRect() const;

Q_SIGNALS:
    // The user changed the text.
    void queryEdited(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void applyEnvironment();
    void relayout();
    void syncClearButton();
    void clearPressed();

    QLineEdit* m_edit;
    TovanelButton* m_clear;
    WindowDragHandle* m_handle;
    bool m_showsIndicator = false;
    // The pip's fade and the glyph's move to the accent while the field has focus.
    EasedFlag* m_pip;
    EasedFlag* m_focus;
};

} // namespace tovanel
