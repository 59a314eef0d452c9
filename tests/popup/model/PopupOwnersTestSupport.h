#pragma once

#include "PopupModelTestSupport.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/results/PopupResults.h"
#include "popup/model/results/PopupSearch.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/model/selection/PopupSelection.h"
#include "popup/model/toasts/PopupToasts.h"

#include <memory>

namespace tovanel::testing {

// The owners of the popup model built as the model builds them, over real stores in memory, for the tests of one
// owner without the model. Each level adds the owners the next one reads.

// The stores and the toasts, which every owner above them may use.
class PopupStoresTest : public ::testing::Test {
protected:
    ClipboardStore history;
    std::unique_ptr<CollectionStore> collections
        = std::make_unique<CollectionStore>(&history, QList<SmartCollection> {}, nullptr);
    std::unique_ptr<ContextStore> contexts
        = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {}, nullptr);
    PopupToasts toasts {history};
};

// The rows: what covers the list, what the rows are asked for, and the rows.
class PopupRowOwnersTest : public PopupStoresTest {
protected:
    PopupLayers layers;
    PopupSearch search {history, collections.get(), contexts.get(), toasts};
    PopupResults results {history, collections.get(), contexts.get(), search, layers};
};

// The marks and the selection over the rows.
class PopupSelectionOwnersTest : public PopupRowOwnersTest {
protected:
    MarksModel marks;
    PopupSelection selection {results, layers, marks, collections.get()};
};

} // namespace tovanel::testing
