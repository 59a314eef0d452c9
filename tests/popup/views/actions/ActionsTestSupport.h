#pragma once

// Fixtures of the popup actions' tests: the real stores and popup model in memory, a host that records the
// clipboard writes (each followed by the own-write hook), the controller's paste and dismissal, and an image cache
// and stored-formatting loader whose loads wait until the test completes them.

#include "clipboard/BoundedFileProbe.h"
#include "paste/BulkPasteHandoff.h"
#include "paste/PasteTargetTracker.h"
#include "platform/PasteboardTypes.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/ManualClock.h"
#include "popup/model/PopupModelTestSupport.h"
#include "popup/model/header/FilterMenuSession.h"
#include "popup/views/actions/PopupActions.h"
#include "settings/AppSettings.h"

#include <QFile>
#include <QImage>

#include <variant>

namespace tovanel::testing {

// One write the host was asked for, in the order asked.
struct RecordedWrite {
    enum class Kind { string, formatted, objects };
    Kind kind;
    QString text; // string
    QList<PasteboardItemData> items; // formatted
    QList<BulkPasteboardObject> objects; // objects
};

class RecordingHost final : public PopupActionsHost {
public:
    RecordingHost(PopupModel& model, AppSettings& settings)
        : m_model(&model)
        , m_settings(settings)
    { }

    void setModel(PopupModel& model) { m_model = &model; }

    PopupModel& model() override { return *m_model; }
    AppSettings& settings() override { return m_settings; }
    FilterMenuSession& menuSession() override { return session; }
    PasteTargetTracker* pasteTracker() override { return hasTracker ? &tracker : nullptr; }
    PopupPanel* panel() override { return panelWidget; }
    QObject* deferralContext() override { return &context; }
    std::optional<ClipboardEntry> activeEntry() override
    {
        return m_model->selection().selectedID() ? m_model->store().entryWithID(*m_model->selection().selectedID())
                                                 : std::nullopt;
    }

    bool searchFocused() const override { return search; }
    void setSearchFocused(bool focused) override
    {
        search = focused;
        searchWrites.append(focused);
    }
    bool collectionMenuFocused() const override { return collectionField; }
    void setCollectionMenuFocused(bool focused) override { collectionField = focused; }
    bool detailFindFocused() const override { return findField; }
    bool textEditorHasFocus() const override { return textEditor; }

    void onPaste(const ClipboardEntry& entry) override
    {
        pasted.append(entry.id);
        // The controller's paste takes the prepared payload and drops the hand-off.
        taken = BulkPasteHandoff::shared().take();
        if (pasteClearsModifiers)
            m_model->clearPasteModifiers();
    }
    void onDismiss() override { dismissals += 1; }

    void pasteboardWriteString(const QString& text) override
    {
        writes.append({RecordedWrite::Kind::string, text, {}, {}});
        ownWriteHooks += 1;
    }
    void pasteboardWriteObjects(const QList<PasteboardItemData>& items) override
    {
        if (items.isEmpty())
            return;
        writes.append({RecordedWrite::Kind::formatted, {}, items, {}});
        ownWriteHooks += 1;
    }
    void pasteboardWriteAnyObjects(const QList<BulkPasteboardObject>& objects) override
    {
        writes.append({RecordedWrite::Kind::objects, {}, {}, objects});
        ownWriteHooks += 1;
    }

    std::optional<RunningApplication> rememberedPasteTarget() override { return remembered; }
    bool applicationHasEnded(const RunningApplication&) override { return rememberedEnded; }

    void perfLogOpen(const QString& name) override { perfLines.append(QStringLiteral("OPEN ") + name); }
    void perfLogMark(const QString& step) override { perfLines.append(step); }

    FilterMenuSession session;
    PasteTargetTracker tracker {QStringLiteral("io.tovanel.Tovanel")};
    bool hasTracker = true;
    PopupPanel* panelWidget = nullptr;
    QObject context;

    bool search = false;
    QList<bool> searchWrites;
    bool collectionField = false;
    bool findField = false;
    bool textEditor = false;

    QList<QUuid> pasted;
    std::optional<BulkPastePayload> taken;
    bool pasteClearsModifiers = true;
    int dismissals = 0;
    QList<RecordedWrite> writes;
    int ownWriteHooks = 0;
    std::optional<RunningApplication> remembered;
    bool rememberedEnded = false;
    QStringList perfLines;

private:
    PopupModel* m_model;
    AppSettings& m_settings;
};

// Loads that wait for the test: it answers them in any order it likes.
struct PendingLoads {
    struct Image {
        QString blob;
        PopupActions::ImageDone done;
    };
    struct Snapshot {
        QString blob;
        PopupActions::SnapshotDone done;
    };
    QList<Image> images;
    QList<Snapshot> snapshots;
    QStringList imagesAsked;
    int hoverSuppressions = 0;
    bool inputMethodVisible = false;

    // Answers the oldest waiting image load; the answer arrives as the cache's does, on a later turn.
    void answerImage(std::optional<QImage> image)
    {
        ASSERT_FALSE(images.isEmpty());
        Image load = images.takeFirst();
        load.done(std::move(image));
    }
    void answerSnapshot(int index, RichSnapshot snapshot)
    {
        ASSERT_LT(index, snapshots.size());
        Snapshot load = snapshots.takeAt(index);
        load.done(std::move(snapshot));
    }
};

inline QImage solidImage(QColor colour)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

inline ClipboardEntry imageItem(const QString& blob, std::optional<QString> ocr = std::nullopt)
{
    ClipboardEntry entry = item(QString(), false, ClipboardContentType::Image);
    if (!blob.isEmpty())
        entry.blobFilename = blob;
    if (ocr)
        entry.ocrText = *ocr;
    return entry;
}

inline ClipboardEntry fileItem(const QString& path)
{
    return item(path, false, ClipboardContentType::File);
}

class ActionsFixture : public PopupModelFixture {
protected:
    ActionsFixture()
    {
        model->setClock(clock);
        // Copies confirm with a toast unless a test asks for the popup to close.
        settings.setDismissAfterCopy(false);
        BulkPasteHandoff::shared().cancel();
    }
    ~ActionsFixture() override { BulkPasteHandoff::shared().cancel(); }

    PopupActions::Services fakeServices()
    {
        PopupActions::Services services;
        services.loadFullImage = [this](const QString& blob, PopupActions::ImageDone done) {
            loads.imagesAsked.append(blob);
            loads.images.append({blob, std::move(done)});
        };
        services.loadRichSnapshot = [this](const QString& blob, PopupActions::SnapshotDone done) {
            loads.snapshots.append({blob, std::move(done)});
        };
        // A file item's list waits for the test like any stored formatting; the give-back is built from it at once,
        // with the test's probe, as the pool would.
        services.loadFileItem
            = [this](const ClipboardEntry& entry, FileGiveBack::Form form, PopupActions::FileItemDone done) {
                  const auto answer = [this, entry, form, done](const RichSnapshot& list) {
                      const PasteboardItemData item
                          = FileGiveBack::of(FileGiveBack::filesOf(entry, list), form, probe).item();
                      done(item.isEmpty() ? std::nullopt : std::optional(item));
                  };
                  if (entry.richBlobFilename)
                      loads.snapshots.append({*entry.richBlobFilename, answer});
                  else
                      answer({});
              };
        services.assembleBulk = [this](QList<BulkItem> items, PopupActions::AssemblyDone done) {
            assembled.append(bulkPasteboardObjects(items, probe));
            done(assembled.last());
        };
        services.suppressHoverUntilMouseMoves = [this] { loads.hoverSuppressions += 1; };
        services.inputMethodPanelVisible = [this] { return loads.inputMethodVisible; };
        return services;
    }

    // Builds the history and selects the first row.
    void seed(QList<ClipboardEntry> entries)
    {
        setHistory(std::move(entries));
        model->selection().setSelectedID(ids(model->results().filteredEntries()).value(0));
    }
    QList<QUuid> rowIDs() { return ids(model->results().filteredEntries()); }
    void mark(const QList<int>& rows)
    {
        const QList<QUuid> all = rowIDs();
        for (int row : rows)
            model->marks().toggle(all.at(row));
    }
    ClipboardEntry row(int index) { return *history.entryWithID(rowIDs().at(index)); }
    // The objects of the assembly that made a write of several clips (none for another write).
    QList<BulkPasteboardObject> objectsOf(const RecordedWrite& write) const
    {
        for (const BulkPasteboardPayload& payload : assembled)
            if (write.kind == RecordedWrite::Kind::formatted && write.items == QList<PasteboardItemData> {payload.item})
                return payload.objects;
        return {};
    }
    // The bytes of a type in a write's one item.
    static QByteArray bytesOf(const RecordedWrite& write, QLatin1StringView type)
    {
        if (write.kind == RecordedWrite::Kind::string)
            return type == pasteboard_type::kString ? write.text.toUtf8() : QByteArray();
        for (const PasteboardTypeData& representation : write.items.value(0))
            if (representation.type == type)
                return representation.data;
        return {};
    }
    std::optional<ToastState> toast() { return model->toasts().toast(); }
    QString toastText() { return toast() ? toast()->message : QString(); }

    ManualClock clock;
    InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    PendingLoads loads;
    QSet<QString> reachablePaths;
    QSet<QByteArray> reachableBytes; // names that are not UTF-8, as on disk
    BoundedFileProbe probe {[this](const QByteArray& path) {
        return reachableBytes.contains(path) || reachablePaths.contains(QFile::decodeName(path));
    }};
    QList<BulkPasteboardPayload> assembled;
    RecordingHost host {*model, settings};
    PopupActions actions {host, fakeServices()};
};

} // namespace tovanel::testing
