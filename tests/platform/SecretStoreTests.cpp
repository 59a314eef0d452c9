#include "platform/linux/LibsecretSecretStore.h"
#include "platform/testing/FakeSecretStore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QUuid>

#include <gio/gio.h>
#include <gtest/gtest.h>

using namespace tovanel;
using tovanel::testing::FakeSecretStore;
using Status = SecretStore::Status;

namespace {

QByteArray randomKey()
{
    QByteArray key(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), 8);
    return key;
}

QString uniqueName(const char* prefix)
{
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool haveSessionBus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

// gnome-keyring's own interface for collections with a master password, which needs no prompt: the tests use it to
// make a collection of their own that they can lock and unlock without touching the login keyring.
class TestCollection {
public:
    TestCollection()
    {
        GError* error = nullptr;
        m_bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (m_bus == nullptr) {
            m_problem = QString::fromUtf8(error->message);
            g_error_free(error);
            return;
        }
        GVariant* session = call("/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "OpenSession",
            g_variant_new("(sv)", "plain", g_variant_new_string("")), "(vo)");
        if (session == nullptr) {
            return;
        }
        const gchar* sessionPath = nullptr;
        GVariant* output = nullptr;
        g_variant_get(session, "(v&o)", &output, &sessionPath);
        m_session = QByteArray(sessionPath);
        g_variant_unref(output);
        g_variant_unref(session);

        GVariantBuilder properties;
        g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&properties, "{sv}", "org.freedesktop.Secret.Collection.Label",
            g_variant_new_string(uniqueName("tovanel-test-").toUtf8().constData()));
        GVariant* created
            = call("/org/freedesktop/secrets", "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
                "CreateWithMasterPassword", g_variant_new("(a{sv}@(oayays))", &properties, masterSecret()), "(o)");
        if (created == nullptr) {
            return;
        }
        const gchar* path = nullptr;
        g_variant_get(created, "(&o)", &path);
        m_path = QByteArray(path);
        g_variant_unref(created);
    }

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
    GVariant* masterSecret() const
    {
        static const char password[] = "tovanel-test-collection";
        return g_variant_new("(o@ay@ays)", m_session.constData(),
            g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1),
            g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, password, sizeof(password) - 1, 1), "text/plain");
    }

    GVariant* call(
        const char* path, const char* interface, const char* method, GVariant* parameters, const char* replyType)
    {
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_sync(m_bus, "org.freedesktop.secrets", path, interface, method,
            parameters, G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
        if (reply == nullptr) {
            m_problem = QStringLiteral("%1.%2: %3")
                            .arg(QString::fromLatin1(interface), QString::fromLatin1(method),
                                QString::fromUtf8(error->message));
            g_error_free(error);
        }
        return reply;
    }

    GDBusConnection* m_bus = nullptr;
    QByteArray m_session;
    QByteArray m_path;
    QString m_problem;
};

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

    store.forceStatus(QStringLiteral("s"), QStringLiteral("a"), Status::Unreadable);
    const auto unreadable = store.read(QStringLiteral("s"), QStringLiteral("a"));
    EXPECT_EQ(unreadable.status, Status::Unreadable);
    EXPECT_TRUE(unreadable.secret.isEmpty());
    EXPECT_EQ(store.exists(QStringLiteral("s"), QStringLiteral("a")), Status::Unreadable);

    store.clearForcedStatus();
    store.forceStatus(Status::Missing);
    EXPECT_EQ(store.read(QStringLiteral("s"), QStringLiteral("a")).status, Status::Missing);
    store.forceStatus(QStringLiteral("s"), QStringLiteral("a"), Status::Found); // per item wins
    EXPECT_EQ(store.read(QStringLiteral("s"), QStringLiteral("a")).secret, key);
    store.clearForcedStatus();

    store.setWritesFail(true);
    EXPECT_FALSE(store.write(QStringLiteral("s"), QStringLiteral("a"), QByteArray("other")).ok);
    EXPECT_FALSE(store.remove(QStringLiteral("s"), QStringLiteral("a")).ok);
    EXPECT_EQ(store.item(QStringLiteral("s"), QStringLiteral("a")), key);
    store.setWritesFail(false);
    EXPECT_TRUE(store.remove(QStringLiteral("s"), QStringLiteral("a")).ok);
    EXPECT_EQ(store.exists(QStringLiteral("s"), QStringLiteral("a")), Status::Missing);

    ASSERT_EQ(store.writes().size(), 4);
    EXPECT_EQ(store.writes().at(0).secret, key);
    EXPECT_FALSE(store.writes().at(0).removal);
    EXPECT_TRUE(store.writes().at(3).removal);
    EXPECT_EQ(store.readCount(), 5);
}

// ---- The real Secret Service (gnome-keyring of scripts/with-desktop.sh) ----

TEST(LibsecretSecretStore, FoundMissingOverwriteAndRemove)
{
    SKIP_WITHOUT_SESSION_BUS();
    LibsecretSecretStore store;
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
    EXPECT_EQ(store.read(service, QStringLiteral("other-account")).status, Status::Missing);

    const QByteArray replacement = randomKey();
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
    const QByteArray key("\x00\x01\x00\xff\xfe\x00\x80\x7f", 8);
    ASSERT_TRUE(store.write(service, QStringLiteral("k"), key).ok);
    EXPECT_EQ(store.read(service, QStringLiteral("k")).secret, key);
    EXPECT_TRUE(store.remove(service, QStringLiteral("k")).ok);
}

TEST(LibsecretSecretStore, LockedCollectionIsUnreadableNeverMissing)
{
    SKIP_WITHOUT_SESSION_BUS();
    TestCollection collection;
    if (!collection.ok()) {
        GTEST_SKIP() << "the Secret Service is not gnome-keyring: " << collection.problem().toStdString();
    }
    LibsecretSecretStore::Options options;
    options.collection = collection.path();
    options.allowUnlockPrompt = false;
    LibsecretSecretStore store(options);
    const QString service = uniqueName("io.tovanel.test.");
    const QByteArray key = randomKey();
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
    options.allowUnlockPrompt = true;
    options.promptTimeoutMs = 1500; // nobody answers the prompt in the test session
    LibsecretSecretStore store(options);
    const QString service = uniqueName("io.tovanel.test.");
    ASSERT_TRUE(store.write(service, QStringLiteral("stored"), randomKey()).ok);
    ASSERT_TRUE(collection.lock());

    const auto result = store.read(service, QStringLiteral("stored"));
    EXPECT_EQ(result.status, Status::Unreadable);
    EXPECT_TRUE(result.detail.startsWith(QStringLiteral("the key-store item is locked and unlocking it failed: ")))
        << result.detail.toStdString();
}

// Run in a child process (see below) with the session bus address pointing nowhere.
TEST(LibsecretSecretStoreChild, UnreachableServiceIsUnreadable)
{
    if (qgetenv("TOVANEL_SECRET_STORE_CHILD") != "1") {
        GTEST_SKIP() << "runs only as the child of UnreachableServiceIsUnreadableNeverMissing";
    }
    LibsecretSecretStore::Options options;
    options.timeoutMs = 10000;
    LibsecretSecretStore store(options);
    const auto result = store.read(QStringLiteral("io.tovanel.test"), QStringLiteral("anything"));
    EXPECT_EQ(result.status, Status::Unreadable);
    EXPECT_TRUE(result.detail.startsWith(QStringLiteral("the Secret Service is unreachable: ")))
        << result.detail.toStdString();
    EXPECT_EQ(store.exists(QStringLiteral("io.tovanel.test"), QStringLiteral("anything")), Status::Unreadable);
    EXPECT_FALSE(store.write(QStringLiteral("io.tovanel.test"), QStringLiteral("anything"), randomKey()).ok);
    EXPECT_FALSE(store.remove(QStringLiteral("io.tovanel.test"), QStringLiteral("anything")).ok);
}

TEST(LibsecretSecretStore, UnreachableServiceIsUnreadableNeverMissing)
{
    // The session bus connection is shared for the life of a process, so the unreachable bus needs a fresh one.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOVANEL_SECRET_STORE_CHILD"), QStringLiteral("1"));
    environment.insert(
        QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/tovanel-test-bus"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=LibsecretSecretStoreChild.UnreachableServiceIsUnreadable")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}
