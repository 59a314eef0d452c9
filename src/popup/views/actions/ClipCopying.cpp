#include "popup/views/actions/ClipCopying.h"

#include "clipboard/EntryTexts.h"
#include "clipboard/RichPasteboardPayload.h"
#include "history/ClipboardStore.h"
#include "paste/BulkPasteHandoff.h"
#include "paste/PasteTargetTracker.h"
#include "platform/PasteboardTypes.h"
#include "popup/model/PopupModel.h"
#include "popup/model/toasts/ToastState.h"
#include "popup/views/actions/PopupActionsHost.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QPointer>

namespace tovanel {

namespace {

const QString kClipboardSymbol = QStringLiteral("doc.on.clipboard");
const QString kCheckmarkSymbol = QStringLiteral("checkmark.circle.fill");

bool hasImageToLoad(const ClipboardEntry& entry)
{
    return entry.kind == ClipboardContentType::Image && entry.blobFilename.has_value();
}

QList<QUuid> idsOf(const QList<ClipboardEntry>& targets)
{
    QList<QUuid> ids;
    ids.reserve(targets.size());
    for (const ClipboardEntry& target : targets)
        ids.append(target.id);
    return ids;
}

bool hasFileListToLoad(const ClipboardEntry& entry)
{
    return entry.kind == ClipboardContentType::File && entry.richBlobFilename.has_value();
}

// One load after another, in target order, the task resumed on the main thread after each: an image's picture, a
// file item's list of files. The loads stop when the actions' owner is gone.
struct BulkImageLoad {
    QPointer<QObject> owner;
    std::function<void(const QString&, ClipCopying::ImageDone)> loadFullImage;
    std::function<void(const QString&, ClipCopying::SnapshotDone)> loadRichSnapshot;
    QList<ClipboardEntry> targets;
    QList<BulkItem> pairs;
    qsizetype next = 0; // the target the next pair comes from
    int loads = 0;
    std::function<void(QList<BulkItem>)> done;
};

void continueBulkImageLoad(const std::shared_ptr<BulkImageLoad>& load)
{
    while (load->next < load->targets.size()) {
        const ClipboardEntry& target = load->targets.at(load->next);
        const bool picture = hasImageToLoad(target) && load->loads < ClipCopying::kBulkImageLoadBudget;
        const bool files = hasFileListToLoad(target) && load->loadRichSnapshot;
        if ((picture || files) && !load->owner) {
            load->done({});
            return;
        }
        if (picture) {
            // A load counts towards the budget whether or not it gives an image.
            load->loads += 1;
            load->loadFullImage(*target.blobFilename, [load](std::optional<QImage> image) {
                BulkItem pair {load->targets.at(load->next), std::nullopt, std::nullopt};
                if (image && !image->isNull())
                    pair.picture = std::move(*image);
                load->pairs.append(std::move(pair));
                load->next += 1;
                continueBulkImageLoad(load);
            });
            return;
        }
        if (files) {
            // The list goes in as it is: its files are read out and tested with the other clips' off the main thread.
            load->loadRichSnapshot(*target.richBlobFilename, [load](const RichSnapshot& snapshot) {
                load->pairs.append(BulkItem {load->targets.at(load->next), std::nullopt, snapshot});
                load->next += 1;
                continueBulkImageLoad(load);
            });
            return;
        }
        load->pairs.append(BulkItem {target, std::nullopt, std::nullopt});
        load->next += 1;
    }
    load->done(load->pairs);
}

} // namespace

// The texts keep the translation context of the popup actions they were written for.

ClipCopying::ClipCopying(PopupActionsHost& host, Loads loads, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_loads(std::move(loads))
{ }

void ClipCopying::showToast(const QString& message, const QString& symbol, bool success)
{
    m_host.model().toasts().showToast(message, symbol, success ? ToastTint::statusGreen() : ToastTint::statusRed());
}

void ClipCopying::copyActiveClip()
{
    if (const std::optional<ClipboardEntry> active = m_host.activeEntry())
        copyTargets(*active);
}

void ClipCopying::copyTargets(const ClipboardEntry& entry)
{
    const QList<ClipboardEntry> targets = m_host.model().actionTargets().actionTargetEntries(entry.id);
    if (targets.size() < 2)
        copyClip(entry);
    else
        bulkCopy(targets);
}

void ClipCopying::copyTargetsAsPlainText(const ClipboardEntry& entry)
{
    const QList<ClipboardEntry> targets = m_host.model().actionTargets().actionTargetEntries(entry.id);
    if (targets.size() < 2) {
        copyClipAsPlainText(entry);
        return;
    }
    if (std::none_of(targets.cbegin(), targets.cend(), hasFileListToLoad)) {
        QStringList texts;
        texts.reserve(targets.size());
        for (const ClipboardEntry& target : targets)
            texts.append(EntryTexts::plainTextForPaste(target));
        if (!containsNonEmptyText(texts)) {
            showNothingToCopy();
            return;
        }
        m_host.pasteboardWriteString(texts.join(QLatin1Char('\n')));
        finishBulkCopy(targets, 0, true);
        return;
    }
    copyTextsOf(targets);
}

void ClipCopying::copyTextsOf(const QList<ClipboardEntry>& targets)
{
    // Each file item of several files gives the text of all its paths, built off the main thread one after another;
    // the main thread only joins the finished texts.
    struct Texts {
        QList<ClipboardEntry> targets;
        QList<QByteArray> texts;
    };
    auto texts = std::make_shared<Texts>(Texts {targets, {}});
    texts->texts.reserve(targets.size());
    auto next = std::make_shared<std::function<void()>>();
    QPointer<ClipCopying> self(this);
    *next = [self, texts, weakNext = std::weak_ptr(next)] {
        const std::shared_ptr<std::function<void()>> again = weakNext.lock();
        if (!self || !again)
            return;
        while (texts->texts.size() < texts->targets.size()) {
            const ClipboardEntry& target = texts->targets.at(texts->texts.size());
            if (hasFileListToLoad(target) && self->m_loads.loadFileItem) {
                // The answer holds the chain until it runs.
                self->m_loads.loadFileItem(target, FileGiveBack::Form::pathsAsText,
                    [texts, again, target](const std::optional<PasteboardItemData>& item) {
                        QByteArray text = EntryTexts::plainTextForPaste(target).toUtf8();
                        for (const PasteboardTypeData& representation : item.value_or(PasteboardItemData()))
                            if (representation.type == pasteboard_type::kString)
                                text = representation.data;
                        texts->texts.append(text);
                        (*again)();
                    });
                return;
            }
            texts->texts.append(EntryTexts::plainTextForPaste(target).toUtf8());
        }
        if (std::all_of(
                texts->texts.cbegin(), texts->texts.cend(), [](const QByteArray& text) { return text.isEmpty(); })) {
            self->showNothingToCopy();
            return;
        }
        self->m_host.pasteboardWriteObjects(
            {PasteboardItemData {{QString(pasteboard_type::kString), texts->texts.join('\n')}}});
        self->finishBulkCopy(texts->targets, 0, true);
    };
    (*next)();
}

void ClipCopying::copyClip(const ClipboardEntry& entry)
{
    // A file item gives back its files, its list whatever the formatting setting says.
    if (entry.kind == ClipboardContentType::File) {
        copyFileItem(entry, FileGiveBack::Form::files);
        return;
    }
    if (!entry.richBlobFilename || !m_host.settings().preserveRichContent()) {
        copyPlainTextOf(entry);
        return;
    }
    // The task finishes whatever happens to the popup meanwhile: the formatting is still written and the clip marked
    // used when the load ends.
    QPointer<ClipCopying> self(this);
    m_loads.loadRichSnapshot(*entry.richBlobFilename, [self, entry](const RichSnapshot& snapshot) {
        if (!self)
            return;
        const QList<PasteboardItemData> items = RichPasteboardPayload::pasteboardItems(snapshot);
        if (items.isEmpty()) {
            self->copyPlainTextOf(entry);
            return;
        }
        self->m_host.pasteboardWriteObjects(items);
        self->finishClipCopy(entry);
    });
}

void ClipCopying::copyClipAsPlainText(const ClipboardEntry& entry)
{
    if (entry.kind != ClipboardContentType::File || !entry.richBlobFilename) {
        copyPlainTextOf(entry);
        return;
    }
    // A file item of several files: the paths of them all, one a line.
    copyFileItem(entry, FileGiveBack::Form::pathsAsText);
}

void ClipCopying::copyFileItem(const ClipboardEntry& entry, FileGiveBack::Form form)
{
    if (!m_loads.loadFileItem) {
        copyPlainTextOf(entry);
        return;
    }
    // As for stored formatting, the copy finishes whatever happens to the popup meanwhile.
    QPointer<ClipCopying> self(this);
    m_loads.loadFileItem(entry, form, [self, entry](const std::optional<PasteboardItemData>& item) {
        if (!self)
            return;
        if (!item || item->isEmpty()) {
            self->copyPlainTextOf(entry);
            return;
        }
        self->m_host.pasteboardWriteObjects({*item});
        self->finishClipCopy(entry);
    });
}

void ClipCopying::copyPlainTextOf(const ClipboardEntry& entry)
{
    const QString text = EntryTexts::plainTextForPaste(entry);
    if (text.isEmpty()) {
        showNothingToCopy();
        return;
    }
    m_host.pasteboardWriteString(text);
    finishClipCopy(entry);
}

void ClipCopying::bulkCopy(const QList<ClipboardEntry>& targets)
{
    QList<ClipboardContentType> kinds;
    QStringList texts;
    for (const ClipboardEntry& target : targets) {
        kinds.append(target.kind);
        texts.append(EntryTexts::plainTextForPaste(target));
    }
    // Text-like sets are written at once, without a task or an image load, and never with formatting.
    if (const std::optional<QString> joined = bulkPlainText(kinds, texts)) {
        if (!containsNonEmptyText(texts)) {
            showNothingToCopy();
            return;
        }
        m_host.pasteboardWriteString(*joined);
        finishBulkCopy(targets, 0, true);
        return;
    }
    const QList<QUuid> targetIDs = idsOf(targets);
    showCopyingProgress(targets);
    QPointer<ClipCopying> self(this);
    loadBulkImages(targets, [self, targets, targetIDs](const QList<BulkItem>& pairs) {
        if (!self)
            return;
        self->m_loads.assembleBulk(pairs, [self, targets, targetIDs](const BulkPasteboardPayload& payload) {
            if (self)
                self->finishBulkCopyTask(targets, targetIDs, payload);
        });
    });
}

void ClipCopying::finishBulkCopyTask(
    const QList<ClipboardEntry>& targets, const QList<QUuid>& targetIDs, const BulkPasteboardPayload& payload)
{
    if (payload.item.isEmpty()) {
        showNothingToCopy();
        return;
    }
    // The marks may have moved while the images loaded. Unchanged: write. Emptied (the popup closed, which clears
    // them): write, and leave the marks alone. Changed otherwise: the user chose something else; refuse.
    const QList<QUuid> marked = m_host.model().actionTargets().markedIDsInListOrder();
    if (marked == targetIDs) {
        m_host.pasteboardWriteObjects({payload.item});
        finishBulkCopy(targets, payload.imagesReplacedByText, true);
    } else if (!marked.isEmpty()) {
        //: Toast: the marks changed while a copy of several clips loaded its images, so nothing was copied.
        showToast(QCoreApplication::translate("tovanel::PopupActions", "Copy cancelled — selection changed"),
            kClipboardSymbol, false);
    } else {
        m_host.pasteboardWriteObjects({payload.item});
        finishBulkCopy(targets, payload.imagesReplacedByText, false);
    }
}

void ClipCopying::bulkPaste(const QList<ClipboardEntry>& targets, const ClipboardEntry& entry)
{
    showCopyingProgress(targets);
    std::optional<RunningApplication> target;
    if (PasteTargetTracker* tracker = m_host.pasteTracker(); tracker && tracker->target())
        target = runningTargetApplication(tracker->target()->bundleID);
    BulkPasteHandoff& handoff = BulkPasteHandoff::shared();
    const qint64 generation = handoff.generation();
    handoff.setAssembling(true);
    QPointer<ClipCopying> self(this);
    const auto abandon = [generation] {
        if (BulkPasteHandoff::shared().generation() == generation)
            BulkPasteHandoff::shared().setAssembling(false);
    };
    loadBulkImages(targets, [self, targets, entry, generation, target, abandon](const QList<BulkItem>& pairs) {
        if (!self) {
            abandon();
            return;
        }
        self->m_loads.assembleBulk(
            pairs, [self, targets, entry, generation, target, abandon](const BulkPasteboardPayload& payload) {
                if (self)
                    self->finishBulkPasteTask(targets, entry, generation, target, payload);
                else
                    abandon();
            });
    });
}

void ClipCopying::finishBulkPasteTask(const QList<ClipboardEntry>& targets, const ClipboardEntry& entry,
    qint64 generation, const std::optional<RunningApplication>& target, const BulkPasteboardPayload& payload)
{
    BulkPasteHandoff& handoff = BulkPasteHandoff::shared();
    if (handoff.generation() != generation) {
        // The popup dropped the hand-off meanwhile (hidden, shown again, or another paste ran), which also ended
        // this assembly: a newer bulk paste may own the Return guard now, so it is left as it is.
        //: Toast: the popup closed or another paste ran while a paste of several clips was prepared.
        showToast(QCoreApplication::translate("tovanel::PopupActions", "Paste cancelled"), kClipboardSymbol, false);
        return;
    }
    if (payload.item.isEmpty()) {
        //: Toast: the marked clips gave nothing that could be pasted.
        showToast(QCoreApplication::translate("tovanel::PopupActions", "Nothing to paste"), kClipboardSymbol, false);
    } else {
        m_host.model().actionTargets().clearMarks();
        handoff.stash(BulkPastePayload {payload.item, idsOf(targets), target});
        m_host.onPaste(entry);
    }
    // The paste normally dropped the hand-off itself; only an assembly that is still current ends here.
    if (handoff.generation() == generation)
        handoff.setAssembling(false);
}

std::optional<RunningApplication> ClipCopying::runningTargetApplication(const QString& bundleID)
{
    const std::optional<RunningApplication> remembered = m_host.rememberedPasteTarget();
    if (!remembered || remembered->bundleIdentifier != bundleID || m_host.applicationHasEnded(*remembered))
        return std::nullopt;
    return remembered;
}

bool ClipCopying::movesUsedClipToTop() const
{
    return m_host.settings().moveUsedClipsToTop() && !m_host.model().layers().keepWindowOpen();
}

void ClipCopying::loadBulkImages(const QList<ClipboardEntry>& targets, std::function<void(QList<BulkItem>)> done)
{
    auto load = std::make_shared<BulkImageLoad>();
    load->owner = this;
    load->loadFullImage = m_loads.loadFullImage;
    load->loadRichSnapshot = m_loads.loadRichSnapshot;
    load->targets = targets;
    load->pairs.reserve(targets.size());
    load->done = std::move(done);
    continueBulkImageLoad(load);
}

// Counted texts name their context: the translation tools cannot see this class from a folder this deep.
void ClipCopying::finishClipCopy(const ClipboardEntry& entry)
{
    PopupModel& model = m_host.model();
    model.store().markUsed(entry.id, model.clock().now(), movesUsedClipToTop());
    if (m_host.settings().dismissAfterCopy() && !model.layers().keepWindowOpen()) {
        model.noteActionCompleted();
        m_host.onDismiss();
        return;
    }
    //: Toast after one image clip was copied as its recognised text.
    const QString imageText = QCoreApplication::translate("tovanel::PopupActions", "Text copied");
    //: Toast after one clip was copied.
    const QString copied = QCoreApplication::translate("tovanel::PopupActions", "Copied");
    showToast(entry.kind == ClipboardContentType::Image ? imageText : copied, kCheckmarkSymbol, true);
}

void ClipCopying::finishBulkCopy(const QList<ClipboardEntry>& targets, int imagesAsText, bool clearMarks)
{
    PopupModel& model = m_host.model();
    // From the last target to the first, each at the time it is marked; one change of the history for all of them.
    QList<std::pair<QUuid, Timestamp>> uses;
    uses.reserve(targets.size());
    for (auto it = targets.crbegin(); it != targets.crend(); ++it)
        uses.append({it->id, model.clock().now()});
    model.store().markUsedInOrder(uses, movesUsedClipToTop());
    if (clearMarks)
        model.actionTargets().clearMarks();
    if (m_host.settings().dismissAfterCopy() && !model.layers().keepWindowOpen()) {
        model.noteActionCompleted();
        m_host.onDismiss();
        return;
    }
    const int count = int(targets.size());
    if (imagesAsText < 1) {
        //: Toast after several clips were copied. %n = count.
        showToast(QCoreApplication::translate("tovanel::PopupActions", "Copied %n clips", nullptr, count),
            kCheckmarkSymbol, true);
    } else {
        //: Toast after several clips were copied, some images as their recognised text. %n = clips, %1 = images.
        showToast(
            QCoreApplication::translate("tovanel::PopupActions", "Copied %n clips — %1 images as text", nullptr, count)
                .arg(imagesAsText),
            kCheckmarkSymbol, true);
    }
}

void ClipCopying::showNothingToCopy()
{
    //: Toast: the clips to copy gave nothing to write.
    showToast(QCoreApplication::translate("tovanel::PopupActions", "Nothing to copy"), kClipboardSymbol, false);
}

void ClipCopying::showCopyingProgress(const QList<ClipboardEntry>& targets)
{
    if (std::any_of(targets.cbegin(), targets.cend(), hasImageToLoad))
        //: Toast while the images of several clips load for a copy or paste. %n = count.
        showToast(
            QCoreApplication::translate("tovanel::PopupActions", "Copying %n clips…", nullptr, int(targets.size())),
            kClipboardSymbol, true);
}

} // namespace tovanel
