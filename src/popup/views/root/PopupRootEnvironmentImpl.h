#pragma once

#include "popup/views/root/PopupRootPorts.h"

#include <QPointer>

namespace tovanel {

class AppSettings;
class PasteTargetTracker;

// The dispatch's environment over the real settings, paste-target tracker and hover arbiter. The detail page's
// scrolling waits for the detail page; until then nothing scrolls.
class PopupRootEnvironmentImpl final : public PopupRootEnvironment {
public:
    PopupRootEnvironmentImpl(
        AppSettings& settings, std::function<bool()> showsGrid, std::function<bool()> reduceMotion);

    void setPasteTracker(PasteTargetTracker* tracker) { m_tracker = tracker; }
    // The detail page's scroll seam: installed by the detail page when it is built.
    std::function<DetailScrolled(int, DetailScrollMode, DetailColumn, bool, double)> detailScroller;
    // The hover arbiter's keyboard takeover; the shared arbiter unless a test gives another.
    std::function<void()> suppressHover;

    bool enterCopiesInsteadOfPastes() const override;
    bool collectionRegexDefault() const override;
    void toggleGridView() override;
    double lineScale() const override;
    bool reduceMotion() const override;
    bool showsGrid() const override;
    std::optional<PasteTargetApp> pasteTarget() const override;
    void suppressHoverUntilMouseMoves() override;
    DetailScrolled scrollDetail(
        int amount, DetailScrollMode mode, DetailColumn column, bool reduceMotion, double lineScale) override;

private:
    AppSettings& m_settings;
    QPointer<PasteTargetTracker> m_tracker;
    std::function<bool()> m_showsGrid;
    std::function<bool()> m_reduceMotion;
};

} // namespace tovanel
