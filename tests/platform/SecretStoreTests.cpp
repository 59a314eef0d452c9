/*
 * Checks what a secret store answers when an item is found, missing, locked or out of reach, first
 * on a fake and then on a live Secret Service over D-Bus. Tests against the session bus skip when
 * no bus address is set, and name their items with a fresh UUID so that runs sharing a keyring do
 * not meet. The tests for locking put their items in a temporary collection that is deleted when
 * the test ends. Two further tests start this same binary again with another bus address; an
 * environment variable tells the child which test is to do its work, and the parent judges it by
 * exit code and output.
 */
#include "platform/linux/LibsecretSecretStore.h"
#include "platform/testing/FakeSecretStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>

using namespace tovanel;
using tovanel::testing::FakeSecretStore;
using Status = SecretStore::Status;

namespace {

// Fresh key material for each call, so a value read back can be told from one that an earlier
// write left behind.
QByteArray randomKey()
{
    QByteArray key(32, Qt::Uninitialized);
    // The count is in 32-bit words, not bytes: 8 words of 4 bytes fill the 32-byte buffer exactly.
    // Changing one number without the other leaves bytes uninitialized or writes past the end.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), 8);
    return key;
}

// Appends a random UUID, so a name such as "tovanel-test-" followed by 36 characters is new in
// each run, even if an aborted run left items in the keyring.
QString uniqueName(const char* prefix)
{
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Looks at the variable alone, and treats unset and empty alike. It does not connect, so a stale
// address still counts as a bus and the test then fails rather than skips.
bool haveSessionBus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

// gnome-keyring's own interface for collections with a master password, which needs no prompt: the tests use it to
// make a collection of their own that they can lock and unlock without touching the login keyring.
class TestCollection {
public:
    // Connects, opens a session, then creates the collection; each step needs the result of the
    // one before. A failed step returns early with m_path still empty, which ok() reports, and
    // leaves the reason in problem().
    TestCollection()
    {
        GError* error = nullptr;
        // Returns a reference to the connection that the process shares, not a private one, so the
        // destructor drops the reference and does not close the connection.
        m_bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (m_bus == nullptr) {
            m_problem = QString::fromUtf8(error->message);
            g_error_free(error);
            return;
        }
        // The "plain" algorithm means secrets cross the bus unencrypted, which is why
        // masterSecret() can pass the password bytes as they are. Every secret sent later has to
        // name the session path returned here.
        GVariant* session = call("/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "OpenSession",
            g_variant_new("(sv)", "plain", g_variant_new_string("")), "(vo)");
        if (session == nullptr) {
            return;
        }
        const gchar* sessionPath = nullptr;
        GVariant* output = nullptr;
        // The two formats differ in ownership: "v" gives a new reference that has to be released,
        // while "&o" lends a pointer into the session reply. The path is therefore copied into
        // m_session before that reply is released.
        g_variant_get(session, "(v&o)", &output, &sessionPath);
        m_session = QByteArray(sessionPath);
        g_variant_unref(output);
        g_variant_unref(session);

        GVariantBuilder properties;
        g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&properties, "{sv}", "org.freedesktop.Secret.Collection.Label",
            g_variant_new_string(uniqueName("tovanel-test-").toUtf8().constData()));
        // Passing the builder to g_variant_new ends and clears it, so it needs no cleanup here.
        // The "@" takes the finished secret value as it is instead of building it from further
        // arguments.
        GVariant* created
            = call("/org/freedesktop/secrets", "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
                "CreateWithMasterPassword", g_variant_new("(a{sv}@(oayays))", &properties, masterSecret()), "(o)");
        if (created == nullptr) {
            return;
        }
        const gchar* path = nullptr;
        // The path is borrowed from the reply, so it is copied before the unref. From this point
        // ok() is true and the destructor has a collection to delete.
        g_variant_get(created, "(&o)", &path);
        m_path = QByteArray(path);
        g_variant_unref(created);
    }

    // A test may end with the collection locked, or leave early through a failed ASSERT, so it is
    // unlocked with its password before the deletion. A path that is not empty implies a bus
    // connection, so the calls need no check of m_bus. Failures here are ignored.
    ~TestCollection()
    {
        if (!m_path.isEmpty()) {
            unlock();
            if (GVariant* reply
                = call(m_path.constData(), "org.freedesktop.Secret.Collection", "Delete", nullptr, "(o)")) {
                g_variant_unref(reply);
            }
        }
        if (m_bus != nullptr) {
            g_object_unref(m_bus);
        }
    }

    bool ok() const { return !m_path.isEmpty(); }
    const QString& problem() const { return m_problem; }
    QString path() const { return QString::fromUtf8(m_path); }

    // True means that the service answered the call. The reply also carries the list of objects
    // locked and a prompt path, and neither is read.
    bool lock()
    {
        GVariantBuilder objects;
        g_variant_builder_init(&objects, G_VARIANT_TYPE("ao"));
        g_variant_builder_add(&objects, "o", m_path.constData());
        GVariant* reply = call("/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "Lock",
            g_variant_new("(ao)", &objects), "(aoo)");
        if (reply == nullptr) {
            return false;
        }
        g_variant_unref(reply);
        return true;
    }

    // Gives the same password that created the collection, so no prompt is involved. It relies on
    // the session opened in the constructor, whose path masterSecret() puts into the secret.
    bool unlock()
    {
        GVariant* reply = call("/org/freedesktop/secrets", "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
            "UnlockWithMasterPassword", g_variant_new("(o@(oayays))", m_path.constData(), masterSecret()), "()");
        if (reply == nullptr) {
            return false;
        }
        g_variant_unref(reply);
        return true;
    }

private:
    // Builds the Secret Service's secret structure: session path, algorithm parameters, value and
    // content type. The result is a floating reference, which the g_variant_new call around it
    // takes over, so callers do not release it.
    GVariant* masterSecret() const
    {
        static const char password[] = "tovanel-test-collection";
        // The parameters have length 0 because a plain session has none. The value leaves out the
        // terminating zero that sizeof counts: the 23 characters of the password make sizeof 24,
        // and 23 bytes are sent.
        return g_variant_new("(o@ay@ays)", m_session.constData(),
            g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1),
            g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, password, sizeof(password) - 1, 1), "text/plain");
    }

    // Blocks for up to 10 seconds. On success the caller owns the reply and has to unref it; on
    // failure, which includes a reply of another type than replyType, it gets nullptr and
    // m_problem holds the reason. Floating parameters are consumed either way, and nullptr stands
    // for a method without arguments.
    GVariant* call(
        const char* path, const char* interface, const char* method, GVariant* parameters, const char* replyType)
    {
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_sync(m_bus, "org.freedesktop.secrets", path, interface, method,
            parameters, G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
        if (reply == nullptr) {
            // Replaces the reason of an earlier failure, and a later success does not clear it, so
            // problem() is worth reading only straight after something failed.
            m_problem = QStringLiteral("%1.%2: %3")
                            .arg(QString::fromLatin1(interface), QString::fromLatin1(method),
                                QString::fromUtf8(error->message));
            g_error_free(error);
        }
        return reply;
    }

    GDBusConnection* m_bus = nullptr;
    QByteArray m_session;
    // Empty unless the collection was created; ok() and the destructor both decide by that.
    QByteArray m_path;
    QString m_problem;
};

// A macro, because GTEST_SKIP returns from the function it stands in: inside a helper function it
// would leave the helper and the test would run on. The do/while makes it a single statement that
// takes a semicolon.
#define SKIP_WITHOUT_SESSION_BUS()                                                                                     \
    do {                                                                                                               \
        if (!haveSessionBus()) {                                                                                       \
            GTEST_SKIP() << "DBUS_SESSION_BUS_ADDRESS is unset; run the tests through scripts/with-desktop.sh";        \
        }                                                                                                              \
    } while (false)

} // namespace

// ---- The test double ----

TEST(FakeSecretStore, StoresAndForcesAnswers)
{
    FakeSecretStore store;
    const QByteArray key = randomKey();
    EXPECT_EQ(store.read(QStringLiteral("s"), QStringLiteral("a")).status, Status::Missing);
    EXPECT_TRUE(store.write(QStringLiteral("s"), QStringLiteral("a"), key).ok);
    EXPECT_EQ(store.read(QStringLiteral("s"), QStringLiteral("a")).secret, key);
    EXPECT_EQ(store.exists(QStringLiteral("s"), QStringLiteral("a")), Status::Found);

    // Forcing a status hides the stored item without deleting it: the read gives no secret now,
    // yet the same key comes back further down once Found is forced.
    store.forceStatus(QStringLiteral("s"), QStringLiteral("a"), Status::Unreadable);
    const auto unreadable = store.read(QStringLiteral("s"), QStringLiteral("a"));
    EXPECT_EQ(unreadable.status, Status::Unreadable);
    EXPECT_TRUE(unreadable.secret.isEmpty());
    EXPECT_EQ(store.exists(QStringLiteral("s"), QStringLiteral("a")), Status::Unreadable);

    store.clearForcedStatus();
    // Without a service and account the status applies to the store as a whole, so even the item
    // written above reads as missing.
    store.forceStatus(Status::Missing);
    EXPECT_EQ(store.read(QStringLiteral("s"), QStringLiteral("a")).status, Status::Missing);
    store.forceStatus(QStringLiteral("s"), QStringLiteral("a"), Status::Found); // per item wins
    EXPECT_EQ(store.read(QStringLiteral("s"), QStringLiteral("a")).secret, key);
    store.clearForcedStatus();

    // A failing write or removal has to leave the old value in place. It is checked through
    // item(), which does not add to the read count compared at the end.
    store.setWritesFail(true);
    EXPECT_FALSE(store.write(QStringLiteral("s"), QStringLiteral("a"), QByteArray("other")).ok);
    EXPECT_FALSE(store.remove(QStringLiteral("s"), QStringLiteral("a")).ok);
    EXPECT_EQ(store.item(QStringLiteral("s"), QStringLiteral("a")), key);
    store.setWritesFail(false);
    EXPECT_TRUE(store.remove(QStringLiteral("s"), QStringLiteral("a")).ok);
    EXPECT_EQ(store.exists(QStringLiteral("s"), QStringLiteral("a")), Status::Missing);

    // Failed attempts are recorded too: the first write, the refused write of "other", the refused
    // removal and the removal that worked make 4, so index 3 is a removal. An ASSERT, since the
    // at() calls below need those entries.
    ASSERT_EQ(store.writes().size(), 4);
    EXPECT_EQ(store.writes().at(0).secret, key);
    EXPECT_FALSE(store.writes().at(0).removal);
    EXPECT_TRUE(store.writes().at(3).removal);
    // The five are the read() calls above; the three exists() calls and item() are not counted.
    EXPECT_EQ(store.readCount(), 5);
}

// ---- The real Secret Service (gnome-keyring of scripts/with-desktop.sh) ----

TEST(LibsecretSecretStore, FoundMissingOverwriteAndRemove)
{
    SKIP_WITHOUT_SESSION_BUS();
    LibsecretSecretStore store;
    // The first read expects Missing, which holds only for a service name that no earlier run has
    // used.
    const QString service = uniqueName("io.tovanel.test.");
    const QString account = QStringLiteral("database-key");

    const auto missing = store.read(service, account);
    ASSERT_EQ(missing.status, Status::Missing) << missing.detail.toStdString();
    EXPECT_EQ(store.exists(service, account), Status::Missing);

    const QByteArray key = randomKey();
    const auto written = store.write(service, account, key);
    ASSERT_TRUE(written.ok) << written.detail.toStdString();
    const auto found = store.read(service, account);
    ASSERT_EQ(found.status, Status::Found) << found.detail.toStdString();
    EXPECT_EQ(found.secret, key); // all 32 bytes, binary, intact
    EXPECT_EQ(store.exists(service, account), Status::Found);
    // Service and account together identify an item: the same service with another account must
    // not match.
    EXPECT_EQ(store.read(service, QStringLiteral("other-account")).status, Status::Missing);

    const QByteArray replacement = randomKey();
    // Writing to the same service and account replaces the value, so the read that follows must
    // give the new key and not the first one.
    ASSERT_TRUE(store.write(service, account, replacement).ok);
    EXPECT_EQ(store.read(service, account).secret, replacement);

    ASSERT_TRUE(store.remove(service, account).ok);
    EXPECT_EQ(store.read(service, account).status, Status::Missing);
    EXPECT_EQ(store.exists(service, account), Status::Missing);
    EXPECT_TRUE(store.remove(service, account).ok); // removing a missing item is fine
}

TEST(LibsecretSecretStore, BinarySecretsWithZeroBytesSurvive)
{
    SKIP_WITHOUT_SESSION_BUS();
    LibsecretSecretStore store;
    const QString service = uniqueName("io.tovanel.test.");
    // The length is given because QByteArray would otherwise stop at the first zero byte and the
    // test would store an empty array.
    const QByteArray key("\x00\x01\x00\xff\xfe\x00\x80\x7f", 8);
    ASSERT_TRUE(store.write(service, QStringLiteral("k"), key).ok);
    EXPECT_EQ(store.read(service, QStringLiteral("k")).secret, key);
    EXPECT_TRUE(store.remove(service, QStringLiteral("k")).ok);
}

TEST(LibsecretSecretStore, LockedCollectionIsUnreadableNeverMissing)
{
    SKIP_WITHOUT_SESSION_BUS();
    TestCollection collection;
    // Creating the collection needs an interface that belongs to gnome-keyring, so another
    // provider of the Secret Service makes this a skip, not a failure.
    if (!collection.ok()) {
        GTEST_SKIP() << "the Secret Service is not gnome-keyring: " << collection.problem().toStdString();
    }
    LibsecretSecretStore::Options options;
    // The store works on the test's own collection, so locking it leaves the user's keyring alone.
    // With prompts off, a locked item gets its answer without anyone being asked to unlock it.
    options.collection = collection.path();
    options.allowUnlockPrompt = false;
    LibsecretSecretStore store(options);
    const QString service = uniqueName("io.tovanel.test.");
    const QByteArray key = randomKey();
    // Has to happen before the lock: the rest of the test compares a stored item with one that was
    // never written, under the same service name.
    ASSERT_TRUE(store.write(service, QStringLiteral("stored"), key).ok);
    ASSERT_EQ(store.read(service, QStringLiteral("stored")).secret, key);

    ASSERT_TRUE(collection.lock()) << collection.problem().toStdString();
    const auto locked = store.read(service, QStringLiteral("stored"));
    EXPECT_EQ(locked.status, Status::Unreadable);
    EXPECT_TRUE(locked.secret.isEmpty());
    EXPECT_EQ(locked.detail, QStringLiteral("the key-store item is locked"));
    EXPECT_EQ(store.exists(service, QStringLiteral("stored")), Status::Found); // known to exist, even locked

    // An item the locked collection might be hiding is not reported as missing either.
    const auto unknown = store.read(service, QStringLiteral("never-written"));
    EXPECT_EQ(unknown.status, Status::Unreadable);
    EXPECT_EQ(unknown.detail,
        QStringLiteral("the key-store collection is locked, so a missing item cannot be told from a hidden one"));
    EXPECT_EQ(store.exists(service, QStringLiteral("never-written")), Status::Unreadable);

    // Writing into the locked collection fails instead of creating a second item somewhere else.
    EXPECT_FALSE(store.write(service, QStringLiteral("stored"), randomKey()).ok);

    ASSERT_TRUE(collection.unlock()) << collection.problem().toStdString();
    // The original key also shows that the write refused during the lock changed nothing. The item
    // never written turns from Unreadable to Missing, because an open collection can be searched
    // in full.
    EXPECT_EQ(store.read(service, QStringLiteral("stored")).secret, key);
    EXPECT_EQ(store.read(service, QStringLiteral("never-written")).status, Status::Missing);
    EXPECT_TRUE(store.remove(service, QStringLiteral("stored")).ok);
}

TEST(LibsecretSecretStore, UnlockPromptThatNeverCompletesIsUnreadable)
{
    SKIP_WITHOUT_SESSION_BUS();
    TestCollection collection;
    if (!collection.ok()) {
        GTEST_SKIP() << "the Secret Service is not gnome-keyring: " << collection.problem().toStdString();
    }
    LibsecretSecretStore::Options options;
    options.collection = collection.path();
    // Unlike the test above, the store may ask for the unlock, so the time limit is what ends the
    // read. Without a limit it would wait for an answer that does not come.
    options.allowUnlockPrompt = true;
    options.promptTimeoutMs = 1500; // nobody answers the prompt in the test session
    LibsecretSecretStore store(options);
    const QString service = uniqueName("io.tovanel.test.");
    ASSERT_TRUE(store.write(service, QStringLiteral("stored"), randomKey()).ok);
    // The collection stays locked to the end of the test. Its destructor unlocks it with the
    // password and deletes it, along with the item.
    ASSERT_TRUE(collection.lock());

    const auto result = store.read(service, QStringLiteral("stored"));
    EXPECT_EQ(result.status, Status::Unreadable);
    // Compares the beginning alone, as the text after the colon is the reason the unlocking
    // failed.
    EXPECT_TRUE(result.detail.startsWith(QStringLiteral("the key-store item is locked and unlocking it failed: ")))
        << result.detail.toStdString();
}

// Run in a child process (see below) with the session bus address pointing nowhere.
TEST(LibsecretSecretStoreChild, UnreachableServiceIsUnreadable)
{
    // A plain run of the whole binary reaches this test too, and would then talk to the real bus.
    // It goes on only when the parent test has set the variable to "1".
    if (qgetenv("TOVANEL_SECRET_STORE_CHILD") != "1") {
        GTEST_SKIP() << "runs only as the child of UnreachableServiceIsUnreadableNeverMissing";
    }
    LibsecretSecretStore::Options options;
    options.timeoutMs = 10000;
    LibsecretSecretStore store(options);
    const auto result = store.read(QStringLiteral("io.tovanel.test"), QStringLiteral("anything"));
    // A service that cannot be reached says nothing about whether the item exists, so Missing
    // would be a claim without grounds.
    EXPECT_EQ(result.status, Status::Unreadable);
    EXPECT_TRUE(result.detail.startsWith(QStringLiteral("the Secret Service is unreachable: ")))
        << result.detail.toStdString();
    EXPECT_EQ(store.exists(QStringLiteral("io.tovanel.test"), QStringLiteral("anything")), Status::Unreadable);
    EXPECT_FALSE(store.write(QStringLiteral("io.tovanel.test"), QStringLiteral("anything"), randomKey()).ok);
    EXPECT_FALSE(store.remove(QStringLiteral("io.tovanel.test"), QStringLiteral("anything")).ok);
}

// Needs no session bus of its own and so has no skip: the child gets an address at which no bus
// listens.
TEST(LibsecretSecretStore, UnreachableServiceIsUnreadableNeverMissing)
{
    // The session bus connection is shared for the life of a process, so the unreachable bus needs a fresh one.
    QProcess child;
    // A copy of this process's environment; the changes reach the child and leave the tests that
    // follow untouched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOVANEL_SECRET_STORE_CHILD"), QStringLiteral("1"));
    environment.insert(
        QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/tovanel-test-bus"));
    child.setProcessEnvironment(environment);
    // Puts the child's error output into the same stream, so readAll() below has everything to
    // show if the child fails.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=LibsecretSecretStoreChild.UnreachableServiceIsUnreadable")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code is not enough, as a child whose test was skipped also exits with 0. It would
    // report 0 tests passed, so this line proves that the test really ran.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// Run in a child process (see below) on a private bus whose Secret Service is gnome-keyring started on demand in an
// empty home: there is no keyring yet, so storing the first item needs a prompt to create one, and there is no
// prompter to show it. The write fails (it would otherwise be left to libsecret, whose prompt has no time limit).
TEST(LibsecretSecretStoreChild, FirstKeyringPromptThatCannotBeShownFailsTheWrite)
{
    // The same variable as for the other child test, with another value, so each parent wakes just
    // its own child.
    if (qgetenv("TOVANEL_SECRET_STORE_CHILD") != "first-keyring") {
        GTEST_SKIP() << "runs only as the child of AFirstKeyringThatNeedsAPromptIsNotCreatedWithoutOne";
    }
    LibsecretSecretStore::Options options;
    // Both limits are short against the 60 seconds the parent waits, so a prompt that hangs shows
    // up as a failed expectation here and not as a killed child.
    options.timeoutMs = 3000;
    options.promptTimeoutMs = 1000;
    LibsecretSecretStore store(options);
    // The service answered and holds no collection for new items at all: the item is missing, not unreadable.
    const auto missing = store.read(QStringLiteral("io.tovanel.test"), QStringLiteral("key"));
    EXPECT_EQ(missing.status, Status::Missing) << missing.detail.toStdString();

    const auto written = store.write(QStringLiteral("io.tovanel.test"), QStringLiteral("key"), randomKey());
    EXPECT_FALSE(written.ok);
    // A prompt that cannot be shown comes back as dismissed, not as a timeout, hence this wording.
    EXPECT_EQ(written.detail,
        QStringLiteral("creating the key store's default collection failed: the prompt to create a keyring was "
                       "dismissed"));
    // The failed write must leave no item behind, and the service must still be answering, or this
    // would be Unreadable.
    EXPECT_EQ(store.read(QStringLiteral("io.tovanel.test"), QStringLiteral("key")).status, Status::Missing);
}

// Builds a private bus in a temporary folder, lets the child test use it, stops the keyring and
// the bus, and then judges the child. The clean-up comes before the assertions on the child, since
// a failed ASSERT leaves the function at once.
TEST(LibsecretSecretStore, AFirstKeyringThatNeedsAPromptIsNotCreatedWithoutOne)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty()) {
        GTEST_SKIP() << "needs dbus-daemon and gnome-keyring-daemon";
    }
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    // A runtime folder of its own, or gnome-keyring finds the session's running daemon and hands over to it.
    QDir().mkpath(home + QStringLiteral("/runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(root.filePath(QStringLiteral("services")));
    {
        // Both files are closed at the end of this block, which writes out their buffers before
        // dbus-daemon starts and reads them.
        QFile service(root.filePath(QStringLiteral("services/org.freedesktop.secrets.service")));
        ASSERT_TRUE(service.open(QIODevice::WriteOnly));
        // The bus runs this command when a client first asks for the name. The home path replaces
        // every %1, so with /tmp/x/home the data goes to /tmp/x/home/share and the runtime folder
        // is /tmp/x/home/runtime. It goes through env because the command line is not run by a
        // shell.
        service.write(QStringLiteral("[D-BUS Service]\nName=org.freedesktop.secrets\nExec=/usr/bin/env HOME=%1 "
                                     "XDG_DATA_HOME=%1/share XDG_RUNTIME_DIR=%1/runtime gnome-keyring-daemon --start "
                                     "--foreground --components=secrets\n")
                          .arg(home)
                          .toUtf8());
        QFile config(root.filePath(QStringLiteral("bus.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        // The temporary folder serves both as the place for the socket and as the parent of the
        // services folder. The bus picks the socket's name itself, so the address has to be read
        // from its output.
        config.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=%1</listen>
  <servicedir>%1/services</servicedir>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
)")
                         .arg(root.path())
                         .toUtf8());
    }
    QProcess bus;
    // Without forking, the daemon stays the process that QProcess started, so terminate() below
    // reaches it. The address is printed to descriptor 1, its standard output.
    bus.start(QStringLiteral("dbus-daemon"),
        {QStringLiteral("--config-file=") + root.filePath(QStringLiteral("bus.conf")), QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1")});
    ASSERT_TRUE(bus.waitForStarted(5000) && bus.waitForReadyRead(5000));
    // readLine() keeps the line break, which must not become part of the address.
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOVANEL_SECRET_STORE_CHILD"), QStringLiteral("first-keyring"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=LibsecretSecretStoreChild.FirstKeyringPromptThatCannotBeShownFailsTheWrite")});
    // Kept for later instead of asserted here, so that a child that hangs does not leave the
    // keyring daemon and the bus running.
    const bool finished = child.waitForFinished(60000);

    // The keyring the bus started goes with it.
    QProcess owner;
    // The bus knows which process owns the name, so it has to be asked before it is terminated. If
    // gdbus cannot be started, the wait returns false and the kill is left out.
    owner.start(QStringLiteral("gdbus"),
        {QStringLiteral("call"), QStringLiteral("--address"), address, QStringLiteral("--dest"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("--object-path"),
            QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("--method"),
            QStringLiteral("org.freedesktop.DBus.GetConnectionUnixProcessID"),
            QStringLiteral("org.freedesktop.secrets")});
    if (owner.waitForFinished(5000)) {
        // "(uint32 1234,)"
        const QString reply = QString::fromUtf8(owner.readAllStandardOutput());
        // Takes what follows the first space, "1234,)", then what precedes the comma, "1234". If
        // nobody owns the name there is no such output and the result is 0.
        const qint64 pid = reply.section(QLatin1Char(' '), 1).section(QLatin1Char(','), 0, 0).toLongLong();
        // A pid of 0 would make kill() signal the test's whole process group, so an unparsed reply
        // must stop here.
        if (pid > 0) {
            ::kill(static_cast<pid_t>(pid), SIGTERM);
        }
    }
    bus.terminate();
    bus.waitForFinished(5000);

    ASSERT_TRUE(finished);
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    // No keyring was written for the item that could not be stored.
    QDirIterator files(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // Hidden is needed to see files below folders whose names start with a dot. Sockets the daemon
    // may leave in the runtime folder do not count, as they are listed only with QDir::System.
    // next() runs only on failure, when there is a file to name.
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
}
