#pragma once

// The popup actions' host of the benchmarks (and of tools/actions-gallery): the real popup model and settings, a
// clipboard kept in memory that the writes go to (objects through the paste service, as the application's popup host
// writes them), and nothing of a window. Each write is timed and flagged, so that a figure can tell when a copy
// reached the clipboard.

#include "paste/PasteService.h"
#include "paste/PasteTargetTracker.h"
#include "platform/testing/FakeFrontmostApplication.h"
#include "platform/testing/FakeKeyStrokeSink.h"
#include "platform/testing/FakePasteboard.h"
#include "popup/model/PopupModel.h"
#include "popup/model/header/FilterMenuSession.h"
#include "popup/views/actions/PopupActionsHost.h"

#include <QElapsedTimer>

#include <chrono>

namespace tovanel::bench {

class BenchActionsHost final : public PopupActionsHost {
public:
    BenchActionsHost(PopupModel& model, AppSettings& settings)
        : m_model(model)
        , m_settings(settings)
    { }

    PopupModel& model() override { return m_model; }
    AppSettings& settings() override { return m_settings; }
    FilterMenuSession& menuSession() override { return session; }
    PasteTargetTracker* pasteTracker() override { return &tracker; }
    PopupPanel* panel() override { return nullptr; }
    QObject* deferralContext() override { return &context; }
    std::optional<ClipboardEntry> activeEntry() override { return m_model.selection().selectedEntry(); }
    bool searchFocused() const override { return search; }
    void setSearchFocused(bool focused) override { search = focused; }
    bool collectionMenuFocused() const override { return false; }
    void setCollectionMenuFocused(bool) override { }
    bool detailFindFocused() const override { return false; }
    bool textEditorHasFocus() const override { return false; }
    void onPaste(const ClipboardEntry&) override { }
    void onDismiss() override { }
    void pasteboardWriteString(const QString& text) override
    {
        timed([&] { pasteboard.writeString(text); });
    }
    void pasteboardWriteObjects(const QList<PasteboardItemData>& items) override
    {
        timed([&] { pasteboard.writeItems(items); });
    }
    void pasteboardWriteAnyObjects(const QList<BulkPasteboardObject>& objects) override
    {
        timed([&] { service.writeObjects(objects); });
    }
    std::optional<RunningApplication> rememberedPasteTarget() override { return std::nullopt; }
    bool applicationHasEnded(const RunningApplication&) override { return false; }
    void perfLogOpen(const QString&) override { }
    void perfLogMark(const QString&) override { }

    FilterMenuSession session;
    PasteTargetTracker tracker {QStringLiteral("io.tovanel.Tovanel")};
    QObject context;
    FakePasteboard pasteboard;
    testing::FakeKeyStrokeSink keys;
    FakeFrontmostApplication frontmost;
    PasteService service {pasteboard, keys, frontmost};
    bool search = false;
    // The last write: how long it took, that it came, and when it ended.
    double writeMs = 0;
    bool written = false;
    std::chrono::steady_clock::time_point writtenAt;

private:
    template<typename Write> void timed(const Write& write)
    {
        QElapsedTimer timer;
        timer.start();
        write();
        writeMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        written = true;
        writtenAt = std::chrono::steady_clock::now();
    }

    PopupModel& m_model;
    AppSettings& m_settings;
};

} // namespace tovanel::bench
