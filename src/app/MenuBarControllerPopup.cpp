#include "app/KeyEventProbe.h"
#include "app/MenuBarController.h"
#include "app/PerfLog.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "paste/UnfocusedPasteChords.h"
#include "popup/model/PopupModel.h"
#include "ui/HoverArbiter.h"

#include <QPointer>

namespace tovanel {

PopupModel& MenuBarController::popupModel()
{
    if (m_popupModel)
        return *m_popupModel;
    m_popupModel = std::make_unique<PopupModel>(*m_store, m_collections.get(), m_contextStore.get());
    m_popupModel->setClock(m_services.clock);
    // The model sits below the application: its page switches reach the performance log through this hook, which
    // also asks for the first frame after the next paint.
    m_popupModel->layers().setPerfSpanHook([](const QString& name) {
        perflog::open(name);
        perflog::firstFrame();
    });
    QPointer<MenuBarController> self(this);
    m_popupModel->toasts().setRestoreInFlightProbe([self] { return self && self->restoreInFlight(); });
    m_popupModel->setClickRetargetAllowed([] { return HoverArbiter::shared().primaryClickIsRecent(); });
    // An editor opened by a key keeps the row under a resting pointer from taking the highlight.
    m_popupModel->setKeyEventProbe([] { return KeyEventProbe::shared().deliveringKey(); });
    m_popupModel->setSuppressHoverUntilMouseMoves([] { HoverArbiter::shared().suppressUntilMouseMoves(); });
    // A collection that vanished while narrowed to it leaves the narrowing.
    PopupModel* model = m_popupModel.get();
    if (m_collections)
        connect(m_collections.get(), &CollectionStore::collectionsChanged, model,
            [model] { model->dropMissingActiveCollection(); });
    // Keep on Top is one of the conditions of the numbered paste chords.
    if (m_unfocusedChords)
        connect(&model->layers(), &PopupLayers::keepWindowOpenChanged, m_unfocusedChords.get(),
            [chords = m_unfocusedChords.get()] { chords->scheduleSync(); });
    return *m_popupModel;
}

bool MenuBarController::restoreInFlight() const
{
    // The history's restore-in-flight flag arrives with the backup engine; until then no restore runs.
    return false;
}

} // namespace tovanel
