/*
 * Keeps secrets, each a byte string found by a service and an account, in the desktop's Secret
 * Service, through libsecret and direct D-Bus calls. Reading, writing, testing and removing each
 * build a Session of their own, whose Deadline starts counting at construction and covers all
 * calls of that operation together. Connecting comes first, then a search, then an unlock or a
 * check of the target collection where needed, and only then the work on the item. The outcome
 * keeps a missing item (Missing) apart from one that could not be determined (Unreadable), because
 * a write creates a new item on the first and must not on the second. Calls block the calling
 * thread; the only other thread is the watchdog that cancels them.
 */
#include "platform/linux/LibsecretSecretStore.h"

#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Has to come before the include: libsecret declares the functions that work on D-Bus object paths
// only for code that defines this.
#define SECRET_API_SUBJECT_TO_CHANGE 1
#include <libsecret/secret.h>

namespace tovanel {

namespace {

// Built once, on first use, and kept for the life of the program, so the returned pointer can be
// handed to any call without ownership questions.
const SecretSchema* keySchema()
{
    static const SecretSchema schema = [] {
        SecretSchema s {};
        s.name = "io.tovanel.Tovanel.Key";
        // Without flags the schema name takes part in matching as well as the attributes, so
        // changing the name would leave items that are already stored unfound.
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "service";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        s.attributes[1].name = "account";
        s.attributes[1].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        // A null name ends the attribute list; libsecret reads the array up to it.
        s.attributes[2].name = nullptr;
        return s;
    }();
    return &schema;
}

// Small owners of GLib values.
struct ErrorHolder {
    GError* error = nullptr;
    ~ErrorHolder() { g_clear_error(&error); }
    // GLib wants an empty error slot at the start of a call, so an earlier error is freed first.
    // This lets one holder serve several calls in a row, as in write().
    GError** out()
    {
        g_clear_error(&error);
        return &error;
    }
    QString text() const { return error != nullptr ? QString::fromUtf8(error->message) : QString(); }
};

// Owns a null-terminated string array, as the search fills in. The pointers from at() belong to
// the holder: they end with it or with the next out(), so a path that must live longer is copied
// into a QString.
struct StrvHolder {
    gchar** paths = nullptr;
    ~StrvHolder() { g_strfreev(paths); }
    gchar*** out()
    {
        g_strfreev(paths);
        paths = nullptr;
        return &paths;
    }
    // A null array counts as empty, so callers can test size() without looking at the pointer;
    // at() has no such check and needs an index below size().
    int size() const { return paths != nullptr ? static_cast<int>(g_strv_length(paths)) : 0; }
    const gchar* at(int i) const { return paths[i]; }
};

// Holds the attribute table for one search or store call. libsecret copies the strings into the
// table, so the UTF-8 buffers need to last only through the constructor. Copying is disabled
// because two holders would release the same reference twice.
struct AttributesHolder {
    GHashTable* table;
    AttributesHolder(const QString& service, const QString& account)
    {
        const QByteArray serviceUtf8 = service.toUtf8();
        const QByteArray accountUtf8 = account.toUtf8();
        table = secret_attributes_build(
            keySchema(), "service", serviceUtf8.constData(), "account", accountUtf8.constData(), nullptr);
    }
    ~AttributesHolder() { g_hash_table_unref(table); }
    AttributesHolder(const AttributesHolder&) = delete;
    AttributesHolder& operator=(const AttributesHolder&) = delete;
};

// A GCancellable that a watchdog thread cancels when the operation outlives its time limit. The limit can be moved
// while the operation runs: a prompt that waits for the user gets longer than a D-Bus exchange.
class Deadline {
public:
    explicit Deadline(int timeoutMs)
        : m_cancellable(g_cancellable_new())
        , m_limit(Clock::now() + std::chrono::milliseconds(timeoutMs))
    {
        // Started in the body rather than in the initializer list: the thread uses the mutex, the
        // condition variable and the flags, which are declared after m_thread and would not be
        // constructed yet.
        m_thread = std::thread([this] {
            std::unique_lock lock(m_mutex);
            while (!m_finished) {
                // The clock is compared again because the limit may have moved while the wait was
                // timing out. If a limit of 10 s becomes 120 s just then, the wait reports a
                // timeout, but 10 is below 120 and the loop waits on. A spurious or notified
                // wakeup also just starts another round with the current limit.
                if (m_done.wait_until(lock, m_limit) == std::cv_status::timeout && !m_finished
                    && Clock::now() >= m_limit) {
                    // Set before cancelling, so whoever sees the cancelled call also sees
                    // expired() as true and reports the time limit.
                    m_expired = true;
                    // Handlers connected to the cancellable run here, on the watchdog thread and
                    // with m_mutex held. A handler that called limitFromNow() would deadlock, so
                    // handlers should do no more than wake another thread.
                    g_cancellable_cancel(m_cancellable);
                    return;
                }
            }
        });
    }
    ~Deadline()
    {
        {
            // The flag is changed under the mutex so that the watchdog cannot miss it between
            // testing it and starting to wait. The join must come before the unref, since the
            // thread may still be using the cancellable.
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
        g_object_unref(m_cancellable);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    // The operation now ends at the latest this long from now (unless it has already expired).
    void limitFromNow(int timeoutMs)
    {
        {
            std::lock_guard lock(m_mutex);
            m_limit = Clock::now() + std::chrono::milliseconds(timeoutMs);
        }
        // Wakes the watchdog so that it takes up the new limit. Without this a shortened limit,
        // such as 120 s back to 10 s after a prompt, would be noticed only when the old one ran
        // out.
        m_done.notify_all();
    }

    GCancellable* cancellable() const { return m_cancellable; }
    bool expired() const { return m_expired.load(); }

    // The reason of a failed call: the time limit, or the error text.
    QString reason(const ErrorHolder& error) const
    {
        // Expiry is tested first because the error of a cancelled call says only that it was
        // cancelled, not that time ran out.
        if (expired()) {
            return QStringLiteral("the key store did not answer in time");
        }
        return error.text().isEmpty() ? QStringLiteral("unknown error") : error.text();
    }

private:
    using Clock = std::chrono::steady_clock;

    GCancellable* m_cancellable;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_done;
    // Guarded by m_mutex, like m_finished, once the watchdog runs.
    Clock::time_point m_limit;
    bool m_finished = false;
    // Atomic because expired() reads it without the mutex. It never goes back to false: the
    // watchdog ends after expiry, so a later limitFromNow() has no effect.
    std::atomic<bool> m_expired {false};
};

// One operation: the service connection, the deadline and the search of the item.
class Session {
public:
    // Only a reference to the options is kept, so they must outlive the session; the store passes
    // its own member. The time limit runs from here, not from the first call.
    Session(const LibsecretSecretStore::Options& options)
        : m_options(options)
        , m_deadline(options.timeoutMs)
    { }
    ~Session()
    {
        // Null when connect() failed or was not called. The deadline is a member and is destroyed
        // after this body, which joins its thread.
        if (m_service != nullptr) {
            g_object_unref(m_service);
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Connects to the Secret Service; on failure says why.
    bool connect(QString& why)
    {
        ErrorHolder error;
        // Asks for the transfer session right away, as secrets can be exchanged only over one. On
        // failure m_service stays null, and the other methods that talk to the service must then
        // not be called.
        m_service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, m_deadline.cancellable(), error.out());
        if (m_service == nullptr) {
            why = QStringLiteral("the Secret Service is unreachable: ") + m_deadline.reason(error);
            return false;
        }
        return true;
    }

    // Searches the item; fills the unlocked and locked object paths.
    bool search(const QString& service, const QString& account, StrvHolder& unlocked, StrvHolder& locked, QString& why)
    {
        AttributesHolder attributes(service, account);
        ErrorHolder error;
        // Success means only that the service answered: both lists may be empty. Locked matches
        // come back separately and are not unlocked here.
        if (!secret_service_search_for_dbus_paths_sync(m_service, keySchema(), attributes.table,
                m_deadline.cancellable(), unlocked.out(), locked.out(), error.out())) {
            why = QStringLiteral("searching the key store failed: ") + m_deadline.reason(error);
            return false;
        }
        return true;
    }

    // Unlocks one object (item or collection), with the service's prompt when one is needed and allowed.
    bool unlock(const gchar* path, const QString& what, QString& why)
    {
        // With prompts not allowed nothing is sent to the service at all; a locked object is
        // simply reported as such.
        if (!m_options.allowUnlockPrompt) {
            why = what + QStringLiteral(" is locked");
            return false;
        }
        QString failure;
        if (!unlockWithPrompt(path, failure)) {
            why = what + QStringLiteral(" is locked and unlocking it failed: ") + failure;
            return false;
        }
        return true;
    }

    // Service.Unlock, then the prompt it hands back. libsecret's own prompt handling hangs when a prompt is
    // cancelled (0.20.5), so the prompt is driven here with a private main context and the operation's deadline.
    bool unlockWithPrompt(const gchar* path, QString& why)
    {
        // Borrowed from the service proxy, so it is not released here.
        GDBusConnection* connection = g_dbus_proxy_get_connection(G_DBUS_PROXY(m_service));
        GVariantBuilder objects;
        g_variant_builder_init(&objects, G_VARIANT_TYPE("ao"));
        g_variant_builder_add(&objects, "o", path);
        ErrorHolder error;
        // The call takes over the floating argument tuple, which has consumed the builder, so
        // neither is freed here. The time limit comes from the deadline's cancellable in addition
        // to the default D-Bus timeout (-1).
        GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.secrets", "/org/freedesktop/secrets",
            "org.freedesktop.Secret.Service", "Unlock", g_variant_new("(ao)", &objects), G_VARIANT_TYPE("(aoo)"),
            G_DBUS_CALL_FLAGS_NONE, -1, m_deadline.cancellable(), error.out());
        if (reply == nullptr) {
            why = m_deadline.reason(error);
            return false;
        }
        GVariant* unlocked = nullptr;
        const gchar* promptPath = nullptr;
        // The format makes `unlocked` a new reference that must be released, while `promptPath`
        // points into the reply. That is why the path is copied before the reply goes.
        g_variant_get(reply, "(@ao&o)", &unlocked, &promptPath);
        // One object was asked for, so any entry in the list means that it is open and no prompt
        // is needed.
        const bool unlockedAlready = g_variant_n_children(unlocked) > 0;
        const QByteArray prompt(promptPath);
        g_variant_unref(unlocked);
        g_variant_unref(reply);
        if (unlockedAlready) {
            return true;
        }
        // The path "/" is the protocol's way of saying that there is no prompt. With nothing
        // unlocked and nothing to ask, the request has failed.
        if (prompt.isEmpty() || prompt == "/") {
            why = QStringLiteral("the key store refused to unlock it");
            return false;
        }
        return runPrompt(connection, prompt, QStringLiteral("unlock prompt"), why);
    }

    // Shows the service's prompt and waits for the user's answer, for up to the prompt time limit; a prompt nobody
    // answers is taken off the screen again.
    bool runPrompt(GDBusConnection* connection, const QByteArray& prompt, const QString& what, QString& why)
    {
        // Lives on this stack frame and is written by the signal callback, which runs only while
        // this thread iterates the private context. The subscription therefore has to be gone and
        // the context drained before the function returns.
        struct PromptState {
            bool completed = false;
            bool dismissed = false;
        } state;

        GMainContext* context = g_main_context_new();
        // Signals are delivered to the context that is the thread's default at the time of
        // subscribing, so the push has to come first. Iterating only this context also keeps the
        // application's other GLib sources from running in the middle of an operation.
        g_main_context_push_thread_default(context);
        // Subscribed before the prompt is started: an answer that comes at once is queued in the
        // context and found by the loop, instead of being missed.
        const guint subscription = g_dbus_connection_signal_subscribe(
            connection, nullptr, "org.freedesktop.Secret.Prompt", "Completed", prompt.constData(), nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE,
            [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                gpointer data) {
                auto* s = static_cast<PromptState*>(data);
                s->completed = true;
                if (g_variant_is_of_type(parameters, G_VARIANT_TYPE("(bv)"))) {
                    gboolean dismissed = FALSE;
                    GVariant* result = nullptr;
                    // Unpacking "v" yields a new reference, released below. Only the dismissed
                    // flag is used; callers look up the effect of the prompt through the service.
                    g_variant_get(parameters, "(bv)", &dismissed, &result);
                    s->dismissed = dismissed != FALSE;
                    g_variant_unref(result);
                }
            },
            &state, nullptr);

        ErrorHolder error;
        // Returns once the prompt has been started, not when it is answered; the answer arrives as
        // the Completed signal.
        GVariant* started = g_dbus_connection_call_sync(connection, "org.freedesktop.secrets", prompt.constData(),
            "org.freedesktop.Secret.Prompt", "Prompt", g_variant_new("(s)", ""), nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
            m_deadline.cancellable(), error.out());
        bool ok = false;
        if (started == nullptr) {
            why = m_deadline.reason(error);
        } else {
            g_variant_unref(started);
            // The user may take a while to answer; the exchanges after the prompt get the call limit again.
            m_deadline.limitFromNow(m_options.promptTimeoutMs);
            // Wake the loop when the deadline cancels the operation.
            const gulong cancelHandler = g_cancellable_connect(m_deadline.cancellable(),
                G_CALLBACK(
                    +[](GCancellable*, gpointer data) { g_main_context_wakeup(static_cast<GMainContext*>(data)); }),
                context, nullptr);
            // Each iteration blocks until something happens, then both conditions are tested
            // again. A wakeup sent between the test and the blocking call is not lost, because the
            // context keeps it for the next iteration.
            while (!state.completed && !g_cancellable_is_cancelled(m_deadline.cancellable())) {
                g_main_context_iteration(context, TRUE);
            }
            // Waits for a handler that is still running on the watchdog thread, so that it cannot
            // touch the context after the unref below.
            g_cancellable_disconnect(m_deadline.cancellable(), cancelHandler);
            // Gives the calls that follow the prompt a full call limit of their own, however much
            // of the prompt limit was used.
            if (!m_deadline.expired()) {
                m_deadline.limitFromNow(m_options.timeoutMs);
            }
            // The loop ends without an answer only when the cancellable is cancelled, and a call
            // using it would fail at once. The Dismiss call therefore passes none and has its own
            // limit of 5000 ms; its failure is ignored.
            if (!state.completed) {
                // Take the prompt off the screen; nobody is waiting for its answer any more.
                if (GVariant* dismissed = g_dbus_connection_call_sync(connection, "org.freedesktop.secrets",
                        prompt.constData(), "org.freedesktop.Secret.Prompt", "Dismiss", nullptr, nullptr,
                        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr)) {
                    g_variant_unref(dismissed);
                }
                why = QStringLiteral("nobody answered the %1 in time").arg(what);
            } else if (state.dismissed) {
                why = QStringLiteral("the %1 was dismissed").arg(what);
            } else {
                ok = true;
            }
        }
        // Done while the private context is still the thread's default, and the pop that follows
        // must match the push on the same thread.
        g_dbus_connection_signal_unsubscribe(connection, subscription);
        g_main_context_pop_thread_default(context);
        // Let the unsubscription's pending callbacks drain before the context goes.
        while (g_main_context_pending(context)) {
            g_main_context_iteration(context, FALSE);
        }
        g_main_context_unref(context);
        return ok;
    }

    // Creates the collection new items go to when the service has none (a desktop whose keyring was never set up):
    // the service asks the user for its password with a prompt, which may be answered, dismissed or left open.
    bool createDefaultCollection(QString& why)
    {
        GDBusConnection* connection = g_dbus_proxy_get_connection(G_DBUS_PROXY(m_service));
        // Consumed by the call below, so it needs no clearing afterwards.
        GVariantBuilder properties;
        g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(
            &properties, "{sv}", "org.freedesktop.Secret.Collection.Label", g_variant_new_string("Default keyring"));
        ErrorHolder error;
        // The last argument asks the service to give the new collection the alias "default", by
        // which later calls find it.
        GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.secrets", "/org/freedesktop/secrets",
            "org.freedesktop.Secret.Service", "CreateCollection", g_variant_new("(a{sv}s)", &properties, "default"),
            G_VARIANT_TYPE("(oo)"), G_DBUS_CALL_FLAGS_NONE, -1, m_deadline.cancellable(), error.out());
        if (reply == nullptr) {
            why = QStringLiteral("creating the key store's default collection failed: ") + m_deadline.reason(error);
            return false;
        }
        const gchar* collectionPath = nullptr;
        const gchar* promptPath = nullptr;
        g_variant_get(reply, "(&o&o)", &collectionPath, &promptPath);
        // Both paths point into the reply and are copied before it is released.
        const QByteArray created(collectionPath);
        const QByteArray prompt(promptPath);
        g_variant_unref(reply);
        // A real path means that the collection was created without asking. When the user has to
        // be asked, the service returns "/" here and the prompt's path in the second place.
        if (created != "/" && !created.isEmpty()) {
            return true;
        }
        if (prompt.isEmpty() || prompt == "/") {
            why = QStringLiteral("the key store refused to create its default collection");
            return false;
        }
        QString failure;
        if (!runPrompt(connection, prompt, QStringLiteral("prompt to create a keyring"), failure)) {
            why = QStringLiteral("creating the key store's default collection failed: ") + failure;
            return false;
        }
        return true;
    }

    // The object path of the collection new items go to, or empty when there is none (an alias pointing nowhere).
    bool targetCollection(QString& path, QString& why)
    {
        // The configured collection can be an alias or an object path. One starting with "/" is
        // used as it stands, without asking the service; anything else is resolved, with "default"
        // standing in for an empty setting.
        const QString alias = m_options.collection.isEmpty() ? QStringLiteral("default") : m_options.collection;
        if (alias.startsWith(QLatin1Char('/'))) {
            path = alias;
            return true;
        }
        ErrorHolder error;
        gchar* resolved = secret_service_read_alias_dbus_path_sync(
            m_service, alias.toUtf8().constData(), m_deadline.cancellable(), error.out());
        // The error decides, not the pointer: a null result without an error means that the alias
        // points nowhere, which is a valid answer and gives an empty path.
        if (error.error != nullptr) {
            why = QStringLiteral("reading the \"%1\" collection of the key store failed: ").arg(alias)
                + m_deadline.reason(error);
            g_free(resolved);
            return false;
        }
        path = resolved != nullptr ? QString::fromUtf8(resolved) : QString();
        // "/" stands for no object in this protocol, so it is turned into the same empty path as a
        // null result.
        if (path == QStringLiteral("/")) {
            path.clear();
        }
        g_free(resolved);
        return true;
    }

    // Asks the service whether the collection is locked (fresh, not a cached property).
    bool collectionLocked(const QString& path, bool& locked, QString& why)
    {
        GDBusConnection* connection = g_dbus_proxy_get_connection(G_DBUS_PROXY(m_service));
        ErrorHolder error;
        GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.secrets", path.toUtf8().constData(),
            "org.freedesktop.DBus.Properties", "Get",
            g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"), G_VARIANT_TYPE("(v)"),
            G_DBUS_CALL_FLAGS_NONE, -1, m_deadline.cancellable(), error.out());
        if (reply == nullptr) {
            why = QStringLiteral("asking whether the key-store collection is locked failed: ")
                + m_deadline.reason(error);
            return false;
        }
        GVariant* boxed = nullptr;
        // The property comes as a variant inside the reply tuple; the inner value is a new
        // reference with its own release.
        g_variant_get(reply, "(v)", &boxed);
        const bool typeOk = g_variant_is_of_type(boxed, G_VARIANT_TYPE_BOOLEAN);
        // The type is tested first because reading a boolean from another type is a GLib error. On
        // a wrong type `locked` is set to false, so callers must check the return value before
        // using it.
        locked = typeOk && g_variant_get_boolean(boxed);
        g_variant_unref(boxed);
        g_variant_unref(reply);
        if (!typeOk) {
            why = QStringLiteral("the key store answered the lock state of a collection with an unexpected type");
            return false;
        }
        return true;
    }

    // Decides "not found": Missing when the target collection is unlocked (or there is none); after unlocking a
    // locked one, the search runs again. Returns Found only through `unlockedPath` after such a second search.
    SecretStore::Status resolveNotFound(
        const QString& service, const QString& account, QString& foundPath, QString& why)
    {
        // Needed because a locked collection can hide its items from the search, so an empty
        // result alone proves nothing. Answering Missing too early would make write() store a
        // second item beside the hidden one.
        QString collection;
        if (!targetCollection(collection, why)) {
            return SecretStore::Status::Unreadable;
        }
        if (collection.isEmpty()) {
            return SecretStore::Status::Missing; // the service answered, and holds no collection for new items at all
        }
        bool locked = false;
        if (!collectionLocked(collection, locked, why)) {
            return SecretStore::Status::Unreadable;
        }
        if (!locked) {
            return SecretStore::Status::Missing;
        }
        // Kept in a variable so that the pointer passed on stays valid throughout the unlock call.
        const QByteArray collectionUtf8 = collection.toUtf8();
        if (!unlock(collectionUtf8.constData(), QStringLiteral("the key-store collection"), why)) {
            why += QStringLiteral(", so a missing item cannot be told from a hidden one");
            return SecretStore::Status::Unreadable;
        }
        StrvHolder unlocked;
        StrvHolder stillLocked;
        // The lists of the first search were made while the collection was locked, so they say
        // nothing about what it holds now.
        if (!search(service, account, unlocked, stillLocked, why)) {
            return SecretStore::Status::Unreadable;
        }
        if (unlocked.size() > 0) {
            foundPath = QString::fromUtf8(unlocked.at(0));
            return SecretStore::Status::Found;
        }
        if (stillLocked.size() > 0) {
            why = QStringLiteral("the key-store item is still locked after unlocking its collection");
            return SecretStore::Status::Unreadable;
        }
        return SecretStore::Status::Missing;
    }

    // Finds the item and makes sure it is unlocked. Found: `path` is an unlocked item.
    SecretStore::Status findUnlocked(const QString& service, const QString& account, QString& path, QString& why)
    {
        // An unlocked match wins over a locked one, which avoids a prompt where none is needed.
        // With several matches the first is taken.
        StrvHolder unlocked;
        StrvHolder locked;
        if (!search(service, account, unlocked, locked, why)) {
            return SecretStore::Status::Unreadable;
        }
        if (unlocked.size() > 0) {
            path = QString::fromUtf8(unlocked.at(0));
            return SecretStore::Status::Found;
        }
        if (locked.size() > 0) {
            if (!unlock(locked.at(0), QStringLiteral("the key-store item"), why)) {
                return SecretStore::Status::Unreadable;
            }
            // Unlocking does not change an object's path, so the one from the search is still
            // right.
            path = QString::fromUtf8(locked.at(0));
            return SecretStore::Status::Found;
        }
        return resolveNotFound(service, account, path, why);
    }

    // Borrowed from the session and valid only while it lives; null until connect() has succeeded.
    SecretService* service() const { return m_service; }
    GCancellable* cancellable() const { return m_deadline.cancellable(); }
    const Deadline& deadline() const { return m_deadline; }

private:
    const LibsecretSecretStore::Options& m_options;
    Deadline m_deadline;
    SecretService* m_service = nullptr;
};

} // namespace

LibsecretSecretStore::LibsecretSecretStore()
    : LibsecretSecretStore(Options {})
{ }

LibsecretSecretStore::LibsecretSecretStore(Options options)
    : m_options(std::move(options))
{ }

SecretStore::ReadResult LibsecretSecretStore::read(const QString& service, const QString& account)
{
    Session session(m_options);
    QString why;
    if (!session.connect(why)) {
        return ReadResult {Status::Unreadable, QByteArray(), why};
    }
    QString path;
    // `why` is filled in only for Unreadable; a Missing result goes out with an empty reason.
    const Status status = session.findUnlocked(service, account, path, why);
    if (status != Status::Found) {
        return ReadResult {status, QByteArray(), why};
    }

    ErrorHolder error;
    SecretValue* value = secret_service_get_secret_for_dbus_path_sync(
        session.service(), path.toUtf8().constData(), session.cancellable(), error.out());
    if (value == nullptr) {
        // A null value can come without an error. Deadline::reason() would then say "unknown
        // error", so this case gets a text of its own.
        const QString reason = error.error != nullptr || session.deadline().expired()
            ? session.deadline().reason(error)
            : QStringLiteral("the service returned no secret");
        return ReadResult {
            Status::Unreadable, QByteArray(), QStringLiteral("reading the key-store item failed: ") + reason};
    }
    gsize length = 0;
    // The bytes belong to `value`, so they are copied into the result before the unref. The length
    // is passed on because a secret may contain zero bytes.
    const gchar* bytes = secret_value_get(value, &length);
    ReadResult result {Status::Found, QByteArray(bytes, static_cast<qsizetype>(length)), QString()};
    secret_value_unref(value);
    return result;
}

SecretStore::WriteResult LibsecretSecretStore::write(
    const QString& service, const QString& account, const QByteArray& secret)
{
    Session session(m_options);
    QString why;
    if (!session.connect(why)) {
        return WriteResult {false, why};
    }
    // Created before the branches and released once after them. From here on the outcomes go into
    // `result` instead of returning early, which would leak the value.
    SecretValue* value = secret_value_new(secret.constData(), secret.size(), "application/octet-stream");

    QString path;
    const Status status = session.findUnlocked(service, account, path, why);
    WriteResult result;
    if (status == Status::Unreadable) {
        result = WriteResult {false, why};
    } else if (status == Status::Found) {
        // Update the item where it is, so a moved item is not duplicated.
        ErrorHolder error;
        SecretItem* item = secret_item_new_for_dbus_path_sync(
            session.service(), path.toUtf8().constData(), SECRET_ITEM_NONE, session.cancellable(), error.out());
        if (item == nullptr) {
            result = WriteResult {
                false, QStringLiteral("opening the key-store item failed: ") + session.deadline().reason(error)};
        } else {
            // Replaces only the secret; label, attributes and collection of the item stay as they
            // are.
            if (secret_item_set_secret_sync(item, value, session.cancellable(), error.out())) {
                result = WriteResult {true, QString()};
            } else {
                result = WriteResult {
                    false, QStringLiteral("updating the key-store item failed: ") + session.deadline().reason(error)};
            }
            g_object_unref(item);
        }
    } else if (QString target; !session.targetCollection(target, why)) {
        // This and the branches after it are reached only when the item is Missing. The lookup is
        // repeated because findUnlocked() does not pass on which collection it checked.
        result = WriteResult {false, why};
    } else if (target.isEmpty() && !session.createDefaultCollection(why)) {
        // Without a collection to hold it the item cannot be stored; libsecret would create one itself, but its
        // prompt handling cannot be bounded in time.
        result = WriteResult {false, why};
    } else {
        // Missing, and the target collection exists and is unlocked.
        AttributesHolder attributes(service, account);
        // Only shown to people in keyring tools; searches go by the attributes. Service "api" and
        // account "main" give "Tovanel: api (main)". Passing both to one arg() call keeps a "%2"
        // inside the service name from being replaced.
        const QString label = QStringLiteral("Tovanel: %1 (%2)").arg(service, account);
        // The setting itself is passed on, not `target`, which is still empty when the collection
        // has just been created. The store call accepts an alias as well as a path.
        const QByteArray collection
            = m_options.collection.isEmpty() ? QByteArray(SECRET_COLLECTION_DEFAULT) : m_options.collection.toUtf8();
        ErrorHolder error;
        if (secret_service_store_sync(session.service(), keySchema(), attributes.table, collection.constData(),
                label.toUtf8().constData(), value, session.cancellable(), error.out())) {
            result = WriteResult {true, QString()};
        } else {
            result = WriteResult {
                false, QStringLiteral("storing the key-store item failed: ") + session.deadline().reason(error)};
        }
    }
    secret_value_unref(value);
    return result;
}

SecretStore::Status LibsecretSecretStore::exists(const QString& service, const QString& account)
{
    // No secret is read and a locked item is not unlocked. A prompt can still appear when nothing
    // is found and the target collection is locked, because resolveNotFound() then tries to open
    // it.
    Session session(m_options);
    QString why;
    if (!session.connect(why)) {
        return Status::Unreadable;
    }
    StrvHolder unlocked;
    StrvHolder locked;
    if (!session.search(service, account, unlocked, locked, why)) {
        return Status::Unreadable;
    }
    if (unlocked.size() > 0 || locked.size() > 0) {
        return Status::Found; // the service knows the item, locked or not
    }
    QString found;
    return session.resolveNotFound(service, account, found, why);
}

SecretStore::WriteResult LibsecretSecretStore::remove(const QString& service, const QString& account)
{
    Session session(m_options);
    QString why;
    if (!session.connect(why)) {
        return WriteResult {false, why};
    }
    StrvHolder unlocked;
    StrvHolder locked;
    if (!session.search(service, account, unlocked, locked, why)) {
        return WriteResult {false, why};
    }
    // Gathers each match, not just the first, so duplicates go too. All locked ones are unlocked
    // before anything is deleted: if one unlock fails, no item has been removed yet.
    QStringList paths;
    for (int i = 0; i < unlocked.size(); ++i) {
        paths.append(QString::fromUtf8(unlocked.at(i)));
    }
    for (int i = 0; i < locked.size(); ++i) {
        const gchar* path = locked.at(i);
        if (!session.unlock(path, QStringLiteral("the key-store item"), why)) {
            return WriteResult {false, why};
        }
        paths.append(QString::fromUtf8(path));
    }
    // Stops at the first failure, and items deleted before it stay deleted. With no matches the
    // loop does nothing and the call succeeds, so an item that is already gone is not an error.
    for (const QString& path : paths) {
        ErrorHolder error;
        if (!secret_service_delete_item_dbus_path_sync(
                session.service(), path.toUtf8().constData(), session.cancellable(), error.out())) {
            return WriteResult {
                false, QStringLiteral("deleting the key-store item failed: ") + session.deadline().reason(error)};
        }
    }
    return WriteResult {true, QString()};
}

} // namespace tovanel
