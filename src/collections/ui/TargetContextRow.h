#pragma once

#include "core/keys/PopupChord.h"
#include "core/rules/AppContext.h"
#include "paste/PasteTargetApp.h"
#include "popup/model/collections/CollectionMenuRules.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

class AppSettings;
class AppIconCache;
class HoverHint;
class PaintedView;
class TovanelButton;

// The paste-target application's row in the collections menu: its icon (or a context glyph), the context's or the
// application's name, the clip count and the key cap of the chord that does the same as a pick; at its trailing end a
// tune handle ("collection.menu.target.edit") over the row's clear space opens the context editor. A click elsewhere
// on the row picks it.
class TargetContextRow final : public QWidget {
    Q_OBJECT

public:
    struct Inputs {
        PasteTargetApp app;
        std::optional<AppContext> context;
        std::optional<qint64> count;
        bool selected = false;
        bool highlighted = false;
        PopupChord chord;
        bool operator==(const Inputs&) const = default;
    };
    struct Callbacks {
        std::function<void()> onPick;
        std::function<void()> onEdit; // empty while no context editor can open: the handle is left out
    };

    TargetContextRow(AppSettings& settings, QWidget* parent = nullptr, AppIconCache* icons = nullptr);

    void setInputs(const Inputs& inputs, Callbacks callbacks);
    const Inputs& inputs() const { return m_inputs; }

    TovanelButton* mainButton() const { return m_main; }
    TovanelButton* handle() const { return m_handle; }
    // The handle's hint text, with the chord's glyphs (the hint shows them as users read them).
    QString handleHint() const;
    bool showsAppIcon() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void placeHandle();

    AppSettings& m_settings;
    AppIconCache* m_icons;
    Inputs m_inputs;
    Callbacks m_callbacks;
    TovanelButton* m_main;
    PaintedView* m_view;
    TovanelButton* m_handle;
    HoverHint* m_hint;
};

} // namespace tovanel
