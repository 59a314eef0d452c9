#include "platform/linux/X11ClipboardWorker.h"

#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/HeifFunctions.h"
#include "platform/linux/SelectionReadAhead.h"
#include "platform/linux/X11ErrorTrap.h"
#include "platform/linux/X11WindowProperties.h"

#include <QSet>

#include <X11/Xatom.h>
#include <X11/extensions/Xfixes.h>
#include <algorithm>
#include <poll.h>
#include <vector>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("pasteboard"));
    return instance;
}

// The offered targets that are considered, each once, in the owner's order: every target capture knows, then the
// others as long as there is room within the limit. Meta targets are left out here already.
QList<Atom> consideredTargets(
    const QList<unsigned long>& offered, const QSet<Atom>& known, const QSet<Atom>& meta, int limit)
{
    QSet<Atom> seen = meta;
    QList<Atom> unique;
    for (const unsigned long item : offered) {
        const auto atom = static_cast<Atom>(item);
        if (atom != None && !seen.contains(atom)) {
            seen.insert(atom);
            unique.append(atom);
        }
    }
    return selection_read_ahead::withinLimit<Atom>(
        unique, [&](const Atom& atom) { return known.contains(atom); }, limit);
}

} // namespace

X11ClipboardWorker::X11ClipboardWorker(Options options, Callbacks callbacks)
    : m_options(options)
    , m_callbacks(std::move(callbacks))
    , m_queue(SelectionReadQueue::Wire {
                  .start = [this](quint64 id, const Job& job, const QString& target,
                               QString&) { return startRead(id, job, target); },
                  .abandon = [this](quint64 request, const Job& job) { readerFor(job).abandon(request); },
                  .holdsBack = [this](const Job& job) { return waitsForGuess(job); },
                  .adopt
                  = [this](const std::shared_ptr<SelectionSnapshot>& snapshot) { return adoptGuessedText(snapshot); },
                  .settling = [this](const std::shared_ptr<SelectionSnapshot>& snapshot) { logSettled(snapshot); },
              },
          m_callbacks, X11SelectionReader::kMaxRequests, m_options.readAheadBudget)
    , m_diagnostics(diagnosticsEnabled())
{ }

void X11ClipboardWorker::started(Display* display)
{
    m_display = display;
    m_atoms.emplace(display);
    m_clipboard = m_atoms->atom(QStringLiteral("CLIPBOARD"));
    m_targetsAtom = m_atoms->atom(QStringLiteral("TARGETS"));
    for (const QString& target : target_table::knownTargets()) {
        m_knownTargets.insert(m_atoms->atom(target));
    }
    for (const QString& target : target_table::metaTargets()) {
        m_metaTargets.insert(m_atoms->atom(target));
    }

    XSetWindowAttributes attributes {};
    attributes.event_mask = PropertyChangeMask;
    m_window = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
        CopyFromParent, CWEventMask, &attributes);
    XStoreName(display, m_window, "tovanel clipboard");
    m_guessWindow = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
        CopyFromParent, CWEventMask, &attributes);

    // The server's request size caps what one property change may carry.
    const long maxRequestUnits
        = XExtendedMaxRequestSize(display) > 0 ? XExtendedMaxRequestSize(display) : XMaxRequestSize(display);
    const qsizetype maxBytes = static_cast<qsizetype>(maxRequestUnits) * 4 - 1024;
    m_options.chunkBytes = std::max<qsizetype>(4096, std::min(m_options.chunkBytes, maxBytes));

    m_reader.emplace(display, m_window, m_clipboard, *m_atoms, m_options.responseTimeoutMs, m_options.maxTransferBytes);
    m_guessReader.emplace(
        display, m_guessWindow, m_clipboard, *m_atoms, m_options.responseTimeoutMs, m_options.maxTransferBytes);
    m_owner.emplace(display, m_window, m_clipboard, *m_atoms, m_options.chunkBytes, m_options.transferTimeoutMs);
    m_owner->setDataServedHandler([this] {
        if (m_callbacks.ownDataServed) {
            m_callbacks.ownDataServed(m_epoch);
        }
    });

    int errorBase = 0;
    if (XFixesQueryExtension(display, &m_fixesEventBase, &errorBase)) {
        XFixesSelectSelectionInput(display, DefaultRootWindow(display), m_clipboard,
            XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask
                | XFixesSelectionClientCloseNotifyMask);
    } else {
        m_fixesEventBase = -1;
        logger().error(QStringLiteral("XFixes is missing: copies in other applications are not seen"));
    }
    XSync(display, False);

    const Window owner = XGetSelectionOwner(display, m_clipboard);
    ownerChanged(owner, true, CurrentTime);
}

void X11ClipboardWorker::stopping()
{
    m_reader->abandon();
    m_guessReader->abandon();
    m_queue.stop();
    handOverToClipboardManager();
    if (m_window != None) {
        XDestroyWindow(m_display, m_window);
        m_window = None;
    }
    if (m_guessWindow != None) {
        XDestroyWindow(m_display, m_guessWindow);
        m_guessWindow = None;
    }
}

X11SelectionReader& X11ClipboardWorker::readerFor(const Job& job)
{
    return job.target.isEmpty() ? *m_reader : *m_guessReader;
}

void X11ClipboardWorker::handOverToClipboardManager()
{
    // What we own vanishes with our window. A clipboard manager (the freedesktop convention: the owner of
    // CLIPBOARD_MANAGER) keeps it when asked to SAVE_TARGETS; it reads our targets meanwhile, so keep serving.
    if (!m_owner->isServing() || XGetSelectionOwner(m_display, m_clipboard) != m_window) {
        return;
    }
    const Atom manager = m_atoms->atom(QStringLiteral("CLIPBOARD_MANAGER"));
    if (XGetSelectionOwner(m_display, manager) == None) {
        return;
    }
    const Atom saveTargets = m_atoms->atom(QStringLiteral("SAVE_TARGETS"));
    const Atom property = m_atoms->atom(QStringLiteral("TOVANEL_SAVE_TARGETS"));
    const QList<Atom> offered = m_owner->offeredTargets();
    const std::vector<unsigned long> targets(offered.cbegin(), offered.cend());
    XChangeProperty(m_display, m_window, property, XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(targets.data()), static_cast<int>(targets.size()));
    XConvertSelection(m_display, manager, saveTargets, property, m_window, CurrentTime);
    XFlush(m_display);

    const auto deadline = X11Connection::Clock::now() + std::chrono::milliseconds(m_options.handOverTimeoutMs);
    for (;;) {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == SelectionNotify && event.xselection.selection == manager
                && event.xselection.requestor == m_window) {
                if (event.xselection.property == None) {
                    logger().notice(QStringLiteral("the clipboard manager did not keep the clipboard"));
                }
                return;
            }
            m_owner->handleEvent(event);
        }
        const auto now = X11Connection::Clock::now();
        if (now >= deadline) {
            logger().notice(QStringLiteral("the clipboard manager did not answer; the clipboard empties at quit"));
            return;
        }
        pollfd descriptor {ConnectionNumber(m_display), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count()));
    }
}

Time X11ClipboardWorker::serverTime()
{
    return x11_properties::serverTime(m_display, m_window, m_atoms->atom(QStringLiteral("TOVANEL_TIMESTAMP")));
}

void X11ClipboardWorker::own(const PasteboardItemData& item, quint64 epoch)
{
    m_epoch = epoch;
    m_queue.supersede(false);
    const Time time = serverTime();
    XSetSelectionOwner(m_display, m_clipboard, m_window, time);
    if (XGetSelectionOwner(m_display, m_clipboard) != m_window) {
        logger().failed(QStringLiteral("clipboard write"), QStringLiteral("the X server refused the selection"));
        m_owner->stopServing();
        return;
    }
    m_owner->serve(item, time);
}

void X11ClipboardWorker::fetch(const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type)
{
    m_queue.fetch(snapshot, type);
}

bool X11ClipboardWorker::laterOwnerEventQueued()
{
    struct Scan {
        int eventType;
        Atom selection;
        bool found;
    } scan {m_fixesEventBase + XFixesSelectionNotify, m_clipboard, false};
    XEvent unused;
    // The predicate never matches, so nothing leaves the queue; it only notes whether such an event is waiting.
    XCheckIfEvent(
        m_display, &unused,
        [](Display*, XEvent* candidate, XPointer argument) -> Bool {
            auto* state = reinterpret_cast<Scan*>(argument);
            if (candidate->type == state->eventType
                && reinterpret_cast<XFixesSelectionNotifyEvent*>(candidate)->selection == state->selection) {
                state->found = true;
            }
            return False;
        },
        reinterpret_cast<XPointer>(&scan));
    return scan.found;
}

void X11ClipboardWorker::handleEvent(XEvent& event)
{
    if (m_fixesEventBase >= 0 && event.type == m_fixesEventBase + XFixesSelectionNotify) {
        const auto& notify = reinterpret_cast<const XFixesSelectionNotifyEvent&>(event);
        if (notify.selection != m_clipboard) {
            return;
        }
        // Another application's copy (not an owner leaving, nor our own write).
        const bool foreignCopy
            = notify.subtype == XFixesSetSelectionOwnerNotify && notify.owner != None && notify.owner != m_window;
        if (laterOwnerEventQueued()) {
            // Only the latest change of a burst can still be read: a request goes to the owner of now.
            if (foreignCopy) {
                copySkipped();
            }
            return;
        }
        // The event may describe an owner that has been replaced since; the server's current owner decides.
        const Window current = XGetSelectionOwner(m_display, m_clipboard);
        if (current == m_window) {
            return; // our own write: counted when it was made
        }
        if (current != notify.owner && foreignCopy) {
            copySkipped(); // replaced (or gone) before it could be asked for anything
        }
        if (current != None && current != notify.owner) {
            return; // another change is on its way
        }
        ownerChanged(current, false, current == None ? CurrentTime : notify.selection_timestamp);
        return;
    }
    if (m_reader->handleEvent(event) || m_guessReader->handleEvent(event)) {
        return;
    }
    m_owner->handleEvent(event);
}

void X11ClipboardWorker::copySkipped()
{
    if (m_callbacks.copyLost) {
        m_callbacks.copyLost(nullptr);
    }
}

std::optional<X11Connection::Clock::time_point> X11ClipboardWorker::nextDeadline() const
{
    auto reading = m_reader->deadline();
    if (const auto guessing = m_guessReader->deadline(); guessing && (!reading || *guessing < *reading)) {
        reading = guessing;
    }
    const auto serving = m_owner->deadline();
    if (reading && serving) {
        return std::min(*reading, *serving);
    }
    return reading ? reading : serving;
}

void X11ClipboardWorker::handleDeadline(X11Connection::Clock::time_point now)
{
    m_reader->handleDeadline(now);
    m_guessReader->handleDeadline(now);
    m_owner->handleDeadline(now);
}

void X11ClipboardWorker::ownerChanged(Window owner, bool initial, Time since)
{
    const std::shared_ptr<SelectionSnapshot> preparing = m_queue.begin(m_epoch, initial);
    preparing->ownedSince = static_cast<quint32>(since);
    m_preparingSince = since;
    m_preparingStarted = X11Connection::Clock::now();
    m_preparingRequests = 0;
    if (owner == None) {
        // The owner went away (or there never was one): the clipboard is empty.
        m_queue.publishTypes();
        m_queue.settle(preparing);
        return;
    }
    m_queue.queue(Job {preparing, QString(), false});
    // The plain text is asked for beside the types: an owner answers both at one turn, so a copy that stays on the
    // clipboard only until the next replaces it is read in full at its owner's first answer. An owner without it
    // refuses, and nothing is kept of the guess unless the types list it in that target.
    m_queue.queue(Job {preparing, QString(pasteboard_type::kString), false, QStringLiteral("UTF8_STRING")});
    m_queue.pump();
}

bool X11ClipboardWorker::waitsForGuess(const Job& job) const
{
    // A guessed read the types did not confirm may still be on its way, and an owner that serves one request at a
    // time (xclip) answers any target with its own data: a large copy then comes as an incremental transfer, during
    // which that owner drops every other request. The copy's own reads wait for the guess to end.
    return !job.type.isEmpty() && job.target.isEmpty() && m_queue.anyRunning([&](const Job& running) {
        return running.snapshot == job.snapshot && !running.target.isEmpty() && !running.readAhead;
    });
}

std::optional<quint64> X11ClipboardWorker::startRead(quint64 id, const Job& job, const QString& target)
{
    // An empty target is the request for the types.
    const Atom atom = target.isEmpty() ? m_targetsAtom : m_atoms->atom(target);
    m_preparingRequests += 1;
    // The reader never answers from inside read(), so a request is always sent.
    return readerFor(job).read(
        atom,
        [this, id](const X11SelectionReader::Outcome& outcome) {
            m_queue.ended(id, [&](const Job& finished) { answered(finished, outcome); });
        },
        m_preparingSince);
}

void X11ClipboardWorker::answered(const Job& job, const X11SelectionReader::Outcome& outcome)
{
    if (job.type.isEmpty()) {
        if (job.snapshot == m_queue.current()) {
            targetsKnown(outcome);
        }
        return; // the types of a replaced copy: its data can no longer be asked for
    }
    if (!job.target.isEmpty() && !job.readAhead) {
        return; // a guess the types did not confirm
    }
    using Kind = X11SelectionReader::Outcome::Kind;
    // A replaced copy's owner refuses what it is asked after it moved on (the request names the time it took the
    // clipboard): that is data lost, not data the copy lacks.
    const Kind kind
        = job.snapshot != m_queue.current() && outcome.kind == Kind::NoData ? Kind::Unreadable : outcome.kind;
    using selection_read_ahead::ReadOutcome;
    const ReadOutcome read = kind == Kind::Ready ? ReadOutcome::ready
        : kind == Kind::NoData                   ? ReadOutcome::noData
        : kind == Kind::TooLarge                 ? ReadOutcome::tooLarge
                                                 : ReadOutcome::unreadable;
    m_queue.record(job, read, outcome.data, outcome.reason);
}

void X11ClipboardWorker::targetsKnown(const X11SelectionReader::Outcome& outcome)
{
    const std::shared_ptr<SelectionSnapshot> preparing = m_queue.current();
    if (outcome.kind != X11SelectionReader::Outcome::Kind::Ready || outcome.format != 32) {
        // Without its types nothing of the copy can be asked for: it reads as an empty clipboard, and is lost.
        if (!m_queue.currentIsInitial()) {
            const QString why = outcome.kind == X11SelectionReader::Outcome::Kind::Unreadable
                ? outcome.reason
                : QStringLiteral("the owner did not list them");
            logger().error(QStringLiteral("a copy was lost: its types could not be read (%1)").arg(why));
        }
        m_queue.publishTypes();
        m_queue.settle(preparing);
        return;
    }
    const QList<Atom> atoms
        = consideredTargets(outcome.items32(), m_knownTargets, m_metaTargets, m_options.maxOfferedTargets);
    const QList<OfferedType> offered = target_table::typesForTargets(m_atoms->names(atoms));
    bool hasHint = false;
    {
        std::lock_guard lock(preparing->mutex);
        preparing->entries = selection_read_ahead::entriesFor(offered);
        hasHint = selection_read_ahead::hasKdeHint(preparing->entries);
        // libheif is opened on the pool while the picture is read, rather than on the GUI thread by the poll that
        // measures it (the first HEIF picture of a run opens it).
        if (std::any_of(
                preparing->entries.cbegin(), preparing->entries.cend(), [](const SelectionSnapshot::Entry& entry) {
                    return entry.prefetch
                        && (entry.type == pasteboard_type::kHEIC || entry.type == pasteboard_type::kHEIF);
                })) {
            ConcurrentPool::shared().post(Priority::Utility, [] { HeifFunctions::get(); });
        }
    }
    if (hasHint) {
        // Started with the reads that follow this answer.
        m_queue.awaitHint();
        return;
    }
    m_queue.publishTypes();
}

QStringList X11ClipboardWorker::adoptGuessedText(const std::shared_ptr<SelectionSnapshot>& snapshot)
{
    const QString guessedType(pasteboard_type::kString);
    QString guessedTypeTarget;
    {
        std::lock_guard lock(snapshot->mutex);
        for (const SelectionSnapshot::Entry& entry : snapshot->entries) {
            if (entry.type == guessedType && entry.queued) {
                guessedTypeTarget = entry.form.target;
            }
        }
    }
    if (adoptGuessedRead(snapshot, guessedType, guessedTypeTarget)) {
        return {guessedType};
    }
    return {};
}

bool X11ClipboardWorker::adoptGuessedRead(
    const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type, const QString& target)
{
    auto isGuess = [&](const Job& job) { return job.snapshot == snapshot && !job.target.isEmpty(); };
    const bool adopted
        = m_queue.adoptRead([&](const Job& job) { return isGuess(job) && job.type == type && job.target == target; });
    // A guess not taken is not asked for at all if it has not gone out yet.
    m_queue.dropQueued([&](const Job& queued) { return isGuess(queued) && !queued.readAhead; });
    return adopted;
}

void X11ClipboardWorker::logSettled(const std::shared_ptr<SelectionSnapshot>& snapshot)
{
    if (m_diagnostics && snapshot == m_queue.current()) {
        const auto elapsed
            = std::chrono::duration<double, std::milli>(X11Connection::Clock::now() - m_preparingStarted);
        logger().debug(QStringLiteral("copy %1 read ahead in %2 ms with %3 requests")
                           .arg(snapshot->serial)
                           .arg(elapsed.count(), 0, 'f', 1)
                           .arg(m_preparingRequests));
    }
}

} // namespace tovanel
