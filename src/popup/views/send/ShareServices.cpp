/*
 * Provides the picker's two ways of sharing: copying to the clipboard and handing the items to the
 * mail program. Copying turns the items into pasteboard objects and reports to the presenter
 * inside the call. Mailing first writes the images to disk on the pool, then starts xdg-email and
 * reports, so its report comes after perform has returned. Whether mailing is offered rests on a
 * probe the constructor posts to the pool; its answer reaches the picker through shared atomic
 * flags.
 */
#include "popup/views/send/ShareServices.h"

#include "history/SaveAsExport.h"
#include "history/ShareEmail.h"
#include "platform/AtomicFile.h"
#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "platform/linux/DetachedProgram.h"
#include "storage/BlobStore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QPointer>
#include <QUuid>

namespace tovanel {

namespace {

const log::Logger kShareLog(QStringLiteral("share"));

// Writes each image of the items as PNG under its name into the folder; the paths in item order, nothing on failure.
std::optional<QStringList> stageImages(const ShareBundle& bundle, const QString& folder)
{
    // An empty list is a success without images and needs no folder; only std::nullopt stands for
    // a failure.
    QStringList paths;
    qsizetype next = 0;
    QStringList names;
    for (const ShareItem& item : bundle.items) {
        // An image beyond the given names gets an empty one, so there is one entry per image and
        // the second loop can pair them by position.
        if (item.kind() == ShareItem::Kind::Image)
            names.append(next < bundle.imageFileNames.size() ? bundle.imageFileNames.at(next++) : QString());
    }
    if (names.isEmpty())
        return paths;
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return std::nullopt;
    QStringList safeNames;
    for (const QString& name : names) {
        safeNames.append(SaveAsExport::isSafeFileName(name) ? name : QStringLiteral("Tovanel.png"));
    }
    // Two images may end up with one name, if only through the fallback above; without distinct
    // names the second file would replace the first.
    const QStringList unique = uniqueShareFileNames(safeNames, {});
    qsizetype index = 0;
    for (const ShareItem& item : bundle.items) {
        if (item.kind() != ShareItem::Kind::Image)
            continue;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // One image that fails drops the whole list, so perform reports a failure instead of
        // mailing only some of the pictures.
        if (!item.imageValue().save(&buffer, "PNG"))
            return std::nullopt;
        const QString path = folder + QLatin1Char('/') + unique.at(index++);
        if (!writeFileAtomically(path, png).ok)
            return std::nullopt;
        paths.append(path);
    }
    return paths;
}

} // namespace

QList<BulkPasteboardObject> sharePasteboardObjects(const QList<ShareItem>& items)
{
    // A text, a picture and a web address in that order give two objects: the text and the address
    // joined by a newline, then the picture.
    QStringList lines;
    QList<BulkPasteboardObject> rest;
    for (const ShareItem& item : items) {
        switch (item.kind()) {
        case ShareItem::Kind::String:
            lines.append(item.stringValue());
            break;
        case ShareItem::Kind::Url:
            lines.append(item.urlValue().toString());
            break;
        case ShareItem::Kind::FileUrl:
            rest.append(item.urlValue());
            break;
        case ShareItem::Kind::Image:
            rest.append(item.imageValue());
            break;
        }
    }
    QList<BulkPasteboardObject> objects;
    if (!lines.isEmpty())
        objects.append(lines.join(QLatin1Char('\n')));
    objects.append(rest);
    return objects;
}

CopyShareService::CopyShareService(Write write)
    : m_write(std::move(write))
{ }

QString CopyShareService::title() const
{
    return QCoreApplication::translate("SharePicker", "Copy", "Share picker: copy the shared clips to the clipboard");
}

bool CopyShareService::isAvailable(const ShareBundle& bundle) const
{
    return !bundle.items.isEmpty();
}

void CopyShareService::perform(const ShareBundle& bundle, QWidget*, SharePresenter& delegate)
{
    if (m_write)
        m_write(sharePasteboardObjects(bundle.items));
    // Counts items, not pasteboard objects: three texts are written as one string but reported as
    // 3.
    delegate.serviceDidShare(bundle.items.size());
}

EmailShareService::Desktop EmailShareService::defaultDesktop()
{
    Desktop desktop;
    desktop.startDetached = [](const QString& program, const QList<QByteArray>& arguments) {
        return startDetachedProgram(program, arguments);
    };
    desktop.hasMailHandler = [] { return desktopHasMailtoHandler(xdgConfigFolders(), xdgApplicationFolders()); };
    desktop.stageFolder = [] {
        const QString stage = BlobStore::stageDirectory(BlobStore::sharedDirectory());
        // The empty path makes stageImages fail for a share with images, while a share of texts
        // alone still goes out.
        if (stage.isEmpty())
            return QString();
        return stage + QStringLiteral("/share-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    };
    return desktop;
}

EmailShareService::EmailShareService(Desktop desktop)
    : m_desktop(std::move(desktop))
{
    // The task holds the state and a copy of the probe instead of `this`, so the service may be
    // destroyed before the answer comes.
    std::shared_ptr<State> state = m_state;
    std::function<bool()> probe = m_desktop.hasMailHandler;
    ConcurrentPool::shared().post(Priority::Utility, [state, probe] {
        // Stored before `answered`, so whoever reads `answered` as true also sees the final
        // `hasHandler`.
        state->hasHandler.store(probe && probe());
        state->answered.store(true);
    });
}

QString EmailShareService::title() const
{
    return QCoreApplication::translate(
        "SharePicker", "Send by Email…", "Share picker: hand the shared clips to the mail program");
}

bool EmailShareService::isAvailable(const ShareBundle& bundle) const
{
    return !bundle.items.isEmpty() && m_state->hasHandler.load();
}

QString EmailShareService::unavailableNote(const ShareBundle& bundle) const
{
    // While the probe is still running there is no note: `hasHandler` is false then too, but does
    // not yet mean that a handler is lacking.
    if (bundle.items.isEmpty() || !m_state->answered.load())
        return {};
    return QCoreApplication::translate("SharePicker", "Email needs a mail program",
        "Share picker: entry that cannot be chosen, in place of Send by Email… on a desktop without a mail program");
}

void EmailShareService::perform(const ShareBundle& bundle, QWidget*, SharePresenter& delegate)
{
    QPointer<SharePresenter> presenter(&delegate);
    // Copied for the callback, which may run after this service is gone.
    const Desktop desktop = m_desktop;
    const QString folder = m_desktop.stageFolder ? m_desktop.stageFolder() : QString();
    // Encoding and writing the images is disk work: it runs on the pool, the start on the GUI thread.
    auto staged = ConcurrentPool::shared().submit(
        Priority::UserInitiated, [bundle, folder] { return stageImages(bundle, folder); });
    // As a child of the presenter the watcher goes away with it, and the callback then does not
    // run.
    auto* watcher = new QFutureWatcher<std::optional<QStringList>>(presenter);
    QObject::connect(
        watcher, &QFutureWatcher<std::optional<QStringList>>::finished, watcher, [watcher, presenter, desktop, bundle] {
            const std::optional<QStringList> images = watcher->result();
            watcher->deleteLater();
            if (!presenter)
                return;
            if (!images) {
                kShareLog.failed(QStringLiteral("Writing the shared images"), QStringLiteral("the stage folder"));
                presenter->serviceDidFail(kStartFailed);
                return;
            }
            const QList<QByteArray> arguments = xdgEmailArguments(bundle.items, *images);
            if (!desktop.startDetached || !desktop.startDetached(QStringLiteral("xdg-email"), arguments)) {
                kShareLog.failed(QStringLiteral("Starting xdg-email"), QStringLiteral("the program did not start"));
                presenter->serviceDidFail(kStartFailed);
                return;
            }
            // Shared means here that xdg-email was started; whether a mail is sent is not known.
            presenter->serviceDidShare(bundle.items.size());
        });
    // Set after connecting, so that a future already finished still reaches the callback.
    watcher->setFuture(staged);
}

} // namespace tovanel
