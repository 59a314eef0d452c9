#pragma once

// A root view in a shown popup panel over the real model and settings, with the controller's callbacks recorded.

#include "RootRecordingFakes.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModelTestSupport.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/root/PopupEventMonitors.h"
#include "popup/views/root/PopupRootView.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace tovanel::testing {

class RootViewFixture : public PopupModelFixture {
protected:
    RootViewFixture()
    {
        setHistory({item("alpha"), item("beta"), item("gamma")});
        PopupRootServices services;
        services.pasteboardWriteString = [this](const QString& text) { log.add("write(" + text + ")"); };
        services.pasteboardWriteObjects = [this](const QList<PasteboardItemData>&) { log.add("writeObjects"); };
        root = new PopupRootView(*model, settings, nullptr, recordingCallbacks(log), services);
        panel = std::make_unique<PopupPanel>(root);
        installEveryView(model->layers());
    }

    // These tests stand in for a window with every page and layer: the views themselves are tested on their own.
    static void installEveryView(PopupLayers& layers)
    {
        for (PopupView view : {PopupView::detailPage, PopupView::grid, PopupView::lightbox, PopupView::cheatSheet,
                 PopupView::addPicker, PopupView::collectionEditor, PopupView::contextEditor})
            layers.installView(view);
    }
    ~RootViewFixture() override
    {
        panel.reset();
        drainMainThread();
    }

    // As the controller's show: the model prepares the showing (and seats the selection), then the panel comes up.
    void show()
    {
        model->prepareForShow(panel->isVisible());
        panel->show();
        panel->activateWindow();
        QApplication::setActiveWindow(panel.get());
        drainMainThread();
    }

    // A key press as the window system delivers it: to the window first.
    static void key(QWidget* window, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
        const QString& text = QString(), quint32 scanCode = 0)
    {
        QKeyEvent down(QEvent::KeyPress, qtKey, modifiers, scanCode, 0, 0, text);
        QApplication::sendEvent(window->windowHandle(), &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, modifiers, scanCode, 0, 0, text);
        QApplication::sendEvent(window->windowHandle(), &up);
    }
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        key(panel.get(), qtKey, modifiers, text);
    }

    QString selectedText()
    {
        const std::optional<ClipboardEntry> entry = model->selection().selectedEntry();
        return entry ? entry->text.toString() : QString();
    }

    RecordingLog log;
    InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    PopupRootView* root = nullptr;
    std::unique_ptr<PopupPanel> panel;
};

} // namespace tovanel::testing
