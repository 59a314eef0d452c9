#pragma once

// A whole popup with the detail page installed over an in-memory history: what the page pictures stand in.

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "detail/DetailPage.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/root/PopupRootView.h"
#include "settings/AppSettings.h"

#include <memory>

namespace tovanel::pages {

struct Scene {
    ClipboardStore history;
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    CollectionStore collections {&history, {}, nullptr};
    ContextStore contexts {&history, &collections, {}, nullptr};
    std::unique_ptr<PopupModel> model;
    PopupRootView* root = nullptr;
    std::unique_ptr<PopupPanel> panel;
    DetailPage* page = nullptr;

    // The popup over these items, its page installed, not yet shown.
    void build(const QList<ClipboardEntry>& entries)
    {
        history.setEntries(entries);
        model = std::make_unique<PopupModel>(history, &collections, &contexts);
        root = new PopupRootView(*model, settings, nullptr, {}, {});
        panel = std::make_unique<PopupPanel>(root);
        page = DetailPage::install(*root);
    }
};

} // namespace tovanel::pages
