#pragma once

// What the layout tests in every shipped language share: the language switch, a themed window to draw a view in,
// and the check that draws each scene in each language and names every text that does not fit.

#include "TextFitProbe.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

class QTranslator;

namespace tovanel::testing {

// The application in one language while it lives, as main installs it; English again after.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const QString& code);
    ~InterfaceLanguage();

private:
    QList<QTranslator*> m_before;
};

// Turns the event loop a few times, so layouts settle and queued work lands.
void settleViews();

// A window standing for the panel or window a view shows in: the light scheme at an interface scale, no motion.
std::unique_ptr<QWidget> themedWindow(double scale = 1);

// One view to look at: a name for the failure message and what builds it. `make` returns the window the view
// shows in; `extraWindows`, when given, returns the other windows it opened (a menu, a message box), each looked at
// too.
struct LayoutScene {
    QString name;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<QList<QWidget*>()> extraWindows = {};
};

// The history, stores and model behind a popup; it goes when the popup's panel goes.
struct PopupWorld {
    ClipboardStore history;
    InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    CollectionStore collections {&history, {}, nullptr};
    ContextStore contexts {&history, &collections, {}, nullptr};
    std::unique_ptr<PopupModel> model;
};

// An item of a kind and text copied the given minutes ago in a text editor; its id follows from the text and kind.
ClipboardEntry layoutClip(ClipboardContentType kind, const QString& text, int minutesAgo);

class TranslatedLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // Draws each scene in each shipped language and names every text that does not fit. With TOVANEL_LAYOUT_SHOTS
    // naming a folder, each scene's picture goes there too.
    static void expectEverythingFits(const QList<LayoutScene>& scenes);
};

} // namespace tovanel::testing
