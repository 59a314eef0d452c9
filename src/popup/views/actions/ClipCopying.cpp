#include "popup/views/actions/ClipCopying.h"

#include "clipboard/EntryTexts.h"
#include "clipboard/RichPasteboardPayload.h"
#include "history/ClipboardStore.h"
#include "paste/BulkPasteHandoff.h"
#include "paste/PasteTargetTracker.h"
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
// file item's list of files (one pair each file). The loads stop when the actions' owner is gone.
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
                BulkItem pair {load->targets.at(load->next), std::nullopt};
                if (image && !image->isNull())
                    pair.picture = std::move(*image);
                load->pairs.append(std::move(pair));
                load->next += 1;
                continueBulkImageLoad(load);
            });
            return;
        }
        if (files) {
            load->loadRichSnapshot(*target.richBlobFilename, [load](const RichSnapshot& snapshot) {
                const ClipboardEntry& item = load->targets.at(load->next);
                const QList<QUrl> urls = RichPasteboardPayload::fileUrls(snapshot);
                if (urls.isEmpty())
                    load->pairs.append(BulkItem {item, std::nullopt});
                for (const QUrl& url : urls) {
                    ClipboardEntry file = item;
                    file.text = url.toLocalFile();
                    load->pairs.append(BulkItem {std::move(file), std::nullopt});
                }
                load->next += 1;
                continueBulkImageLoad(load);
            });
            return;
        }
        load->pairs.append(BulkItem {target, std::nullopt});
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
}

void ClipCopying::copyClip(const ClipboardEntry& entry)
{
    // A file item's snapshot is its list of files: loaded whatever the formatting setting says.
    const bool files = entry.kind == ClipboardContentType::File;
    if (!entry.richBlobFilename || (!files && !m_host.settings().preserveRichContent())) {
        copyUnformatted(entry);
        return;
    }
    // The task finishes whatever happens to the popup meanwhile: the formatting is still written and the clip marked
    // used when the load ends.
    QPointer<ClipCopying> self(this);
    m_loads.loadRichSnapshot(*entry.richBlobFilename, [self, entry, files](const RichSnapshot& snapshot) {
        if (!self)
            return;
        if (files) {
            self->copyFiles(entry, RichPasteboardPayload::fileUrls(snapshot));
            return;
        }
        const QList<PasteboardItemData> items = RichPasteboardPayload::pasteboardItems(snapshot);
        if (items.isEmpty()) {
            self->copyUnformatted(entry);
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
    QPointer<ClipCopying> self(this);
    m_loads.loadRichSnapshot(*entry.richBlobFilename, [self, entry](const RichSnapshot& snapshot) {
        if (!self)
            return;
        QStringList paths;
        for (const QUrl& url : RichPasteboardPayload::fileUrls(snapshot))
            paths.append(url.toLocalFile());
        if (paths.isEmpty()) {
            self->copyPlainTextOf(entry);
            return;
        }
        self->m_host.pasteboardWriteString(paths.join(QLatin1Char('\n')));
        self->finishClipCopy(entry);
    });
}

void ClipCopying::copyUnformatted(const ClipboardEntry& entry)
{
    // A file that can be reached goes as the file, as a paste writes it: its URL, which a file manager pastes as the
    // file, and its path as the text. The same rule as a copy of several clips, so that one reach test decides.
    if (entry.kind == ClipboardContentType::File) {
        const BulkPasteboardPayload payload = bulkObjects({BulkItem {entry, std::nullopt}});
        if (!payload.objects.isEmpty()) {
            m_host.pasteboardWriteAnyObjects(payload.objects);
            finishClipCopy(entry);
            return;
        }
    }
    copyPlainTextOf(entry);
}

void ClipCopying::copyFiles(const ClipboardEntry& entry, const QList<QUrl>& urls)
{
    if (urls.isEmpty()) {
        copyUnformatted(entry);
        return;
    }
    // Each file by the rule of one: reachable as the file, else as its path.
    QList<BulkItem> items;
    items.reserve(urls.size());
    for (const QUrl& url : urls) {
        ClipboardEntry file = entry;
        file.text = url.toLocalFile();
        items.append(BulkItem {std::move(file), std::nullopt});
    }
    const BulkPasteboardPayload payload = bulkObjects(items);
    if (payload.objects.isEmpty()) {
        copyPlainTextOf(entry);
        return;
    }
    m_host.pasteboardWriteAnyObjects(payload.objects);
    finishClipCopy(entry);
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
        if (self)
            self->finishBulkCopyTask(targets, targetIDs, self->bulkObjects(pairs));
    });
}

void ClipCopying::finishBulkCopyTask(
    const QList<ClipboardEntry>& targets, const QList<QUuid>& targetIDs, const BulkPasteboardPayload& payload)
{
    if (payload.objects.isEmpty()) {
        showNothingToCopy();
        return;
    }
    // The marks may have moved while the images loaded. Unchanged: write. Emptied (the popup closed, which clears
    // them): write, and leave the marks alone. Changed otherwise: the user chose something else; refuse.
    const QList<QUuid> marked = m_host.model().actionTargets().markedIDsInListOrder();
    if (marked == targetIDs) {
        m_host.pasteboardWriteAnyObjects(payload.objects);
        finishBulkCopy(targets, payload.imagesReplacedByText, true);
    } else if (!marked.isEmpty()) {
        //: Toast: the marks changed while a copy of several clips loaded its images, so nothing was copied.
        showToast(QCoreApplication::translate("tovanel::PopupActions", "Copy cancelled — selection changed"),
            kClipboardSymbol, false);
    } else {
        m_host.pasteboardWriteAnyObjects(payload.objects);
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
    loadBulkImages(targets, [self, targets, entry, generation, target](const QList<BulkItem>& pairs) {
        if (self) {
            self->finishBulkPasteTask(targets, entry, generation, target, self->bulkObjects(pairs));
        } else if (BulkPasteHandoff::shared().generation() == generation) {
            BulkPasteHandoff::shared().setAssembling(false);
        }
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
    if (payload.objects.isEmpty()) {
        //: Toast: the marked clips gave nothing that could be pasted.
        showToast(QCoreApplication::translate("tovanel::PopupActions", "Nothing to paste"), kClipboardSymbol, false);
    } else {
        m_host.model().actionTargets().clearMarks();
        handoff.stash(BulkPastePayload {payload.objects, idsOf(targets), target});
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

BulkPasteboardPayload ClipCopying::bulkObjects(const QList<BulkItem>& pairs) const
{
    return bulkPasteboardObjects(pairs, *m_loads.fileProbe);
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
