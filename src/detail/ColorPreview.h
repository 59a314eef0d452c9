#pragma once

#include "detail/ContentEditorInputs.h"

#include <QWidget>

#include <functional>

namespace tovanel {

class ColorSwatch;
class ContentEditorField;
class TovanelButton;

// What a colour preview shows and does.
struct ColorPreviewInputs {
    QString colorText; // the item's text
    bool editing = false;
    QString draft;
};

struct ColorPreviewCallbacks {
    ContentEditorCallbacks editor = {}; // the hex row's editor
    std::function<void(const QString&)> pasteboardWriteString = {};
};

// A colour item: its swatch, 140 points high, over three value rows (HEX, editable; RGB; HSL) on a rounded panel,
// each with a button that copies its value. While the hex row is edited its copy button is hidden; the swatch and
// the other rows keep the stored colour until the edited item comes back.
class ColorPreview final : public QWidget {
    Q_OBJECT
public:
    ColorPreview(const ColorPreviewInputs& inputs, ColorPreviewCallbacks callbacks, QWidget* parent = nullptr);

    void update(const ColorPreviewInputs& inputs);

    ContentEditorField* hexEditor() const { return m_hexEditor; }
    ColorSwatch* swatch() const { return m_swatch; }
    // The copy buttons of the HEX, RGB and HSL rows, in that order.
    const QList<TovanelButton*>& copyButtons() const { return m_copyButtons; }
    // The values shown in the three rows.
    QStringList rowValues() const;

protected:
    bool event(QEvent* event) override;

private:
    ContentEditorInputs hexEditorInputs() const;
    void restyle();

    ColorPreviewInputs m_inputs;
    ColorPreviewCallbacks m_callbacks;
    ColorSwatch* m_swatch;
    QWidget* m_panel;
    ContentEditorField* m_hexEditor;
    QList<QWidget*> m_labels;
    QList<QWidget*> m_values; // the RGB and HSL values
    QList<TovanelButton*> m_copyButtons;
    QString m_hexCopyLabel;
};

} // namespace tovanel
