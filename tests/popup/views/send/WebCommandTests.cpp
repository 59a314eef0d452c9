#include "SendTestSupport.h"
#include "clipboard/FilePathBytes.h"
#include "popup/views/send/FileRevealer.h"
#include "popup/views/send/WebCommand.h"
#include "support/FileListFixture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace tovanel::testing {
namespace {

// A private bus for the stand-in file manager. It starts no service of its own: a file manager installed on the
// machine would otherwise be started by the first ShowItems and own the name the stand-in wants.
class PrivateBus {
public:
    PrivateBus()
    {
        QFile config(m_folder.filePath(QStringLiteral("bus.conf")));
        if (!m_folder.isValid() || !config.open(QIODevice::WriteOnly))
            return;
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>\n"
                     "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted(3000) || !m_daemon.waitForReadyRead(3000))
            return;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        for (const QString& name : std::as_const(m_names))
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }
    QDBusConnection connect(const QString& name)
    {
        m_names.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }
    bool ready() const { return !m_address.isEmpty(); }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

// The file manager's ShowItems, recording what it was asked.
class StandInFileManager final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QList<QStringList> shown;
    QStringList startupIDs;

public Q_SLOTS:
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString& startupID)
    {
        shown.append(uris);
        startupIDs.append(startupID);
    }
};

class WebCommandTest : public SendFixture {
protected:
    WebCommand& command()
    {
        if (!m_command) {
            WebCommand::Desktop desktop;
            desktop.openURL = [this](const QUrl& url, std::function<void(bool)> done) {
                opened.append(url);
                done(applicationTakesIt);
            };
            desktop.reveal = [this](const QUrl& url) { revealed.append(url); };
            m_command = std::make_unique<WebCommand>(*host, desktop);
        }
        return *m_command;
    }

    // Runs the command and waits for a reveal's existence test.
    void searchWeb(const ClipboardEntry& entry)
    {
        int settled = 0;
        QObject::connect(&command(), &WebCommand::revealSettled, &host->context, [&settled] { settled += 1; });
        command().searchWeb(entry);
        if (entry.kind == ClipboardContentType::File && !entry.text.toString().trimmed().isEmpty()) {
            ASSERT_TRUE(waitUntil([&settled] { return settled > 0; }));
        }
    }

    QList<QUrl> opened;
    QList<QUrl> revealed;
    // What the desktop's opener answers: whether an application took the address.
    bool applicationTakesIt = true;
    std::unique_ptr<WebCommand> m_command;
};

TEST_F(WebCommandTest, EachKindOpensSearchesOrRevealsAndTheOpeningClosesThePopup)
{
    QTemporaryDir dir;
    QFile present(dir.filePath("present.txt"));
    ASSERT_TRUE(present.open(QIODevice::WriteOnly));
    present.close();

    ClipboardEntry withText = item("any text", false, ClipboardContentType::Image);
    withText.ocrText = QStringLiteral(" recognised ");
    const struct Case {
        const char* name;
        WebSearchEngine engine;
        bool keepOnTop;
        ClipboardEntry entry;
        QList<QUrl> opened;
        QList<QUrl> revealed;
        QString toast;
        bool hides;
        bool noApplication = false;
    } cases[] = {
        {"text, engine off: nothing", WebSearchEngine::Off, false, item("hello"), {}, {}, {}, false},
        {"link, engine off: still opens", WebSearchEngine::Off, false,
            item("https://example.com/a", false, ClipboardContentType::Link), {QUrl("https://example.com/a")}, {}, {},
            true},
        {"file, engine off: still reveals", WebSearchEngine::Off, false,
            item(present.fileName(), false, ClipboardContentType::File), {}, {QUrl::fromLocalFile(present.fileName())},
            {}, true},
        {"text searched", WebSearchEngine::DuckDuckGo, false, item("two words"),
            {QUrl("https://duckduckgo.com/?q=two%20words")}, {}, {}, true},
        {"a link that is no web address is searched", WebSearchEngine::DuckDuckGo, false,
            item("not a link", false, ClipboardContentType::Link), {QUrl("https://duckduckgo.com/?q=not%20a%20link")},
            {}, {}, true},
        {"image by its recognised text", WebSearchEngine::DuckDuckGo, false, withText,
            {QUrl("https://duckduckgo.com/?q=recognised")}, {}, {}, true},
        {"image without text", WebSearchEngine::DuckDuckGo, false, item("", false, ClipboardContentType::Image), {}, {},
            "Nothing to search", false},
        {"moved file", WebSearchEngine::DuckDuckGo, false,
            item(dir.filePath("moved.txt"), false, ClipboardContentType::File), {}, {}, "Can't find that file", false},
        {"empty file path", WebSearchEngine::DuckDuckGo, false, item("  ", false, ClipboardContentType::File), {}, {},
            "Nothing to search", false},
        {"file: link refused: nothing, popup stays", WebSearchEngine::DuckDuckGo, false,
            item("file:///etc/passwd", false, ClipboardContentType::Link), {}, {}, {}, false},
        {"keep on top: stays open", WebSearchEngine::DuckDuckGo, true,
            item("https://example.com/b", false, ClipboardContentType::Link), {QUrl("https://example.com/b")}, {}, {},
            false},
        // The opener started but nothing took the address: no browser on this desktop.
        {"link, no application: the popup stays and says so", WebSearchEngine::DuckDuckGo, false,
            item("https://example.com/c", false, ClipboardContentType::Link), {QUrl("https://example.com/c")}, {},
            "No application could open the link", false, true},
        {"search, no application: the same", WebSearchEngine::DuckDuckGo, false, item("words"),
            {QUrl("https://duckduckgo.com/?q=words")}, {}, "No application could open the link", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useHistory({c.entry});
        m_command.reset();
        opened.clear();
        revealed.clear();
        settings.setWebSearchEngine(c.engine);
        model->layers().applyKeepWindowOpen(c.keepOnTop);
        applicationTakesIt = !c.noApplication;
        searchWeb(c.entry);
        // The file: link must not even reach the opener: only http, https and mailto do.
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(revealed, c.revealed);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(host->dismissals, c.hides ? 1 : 0);
        EXPECT_EQ(model->sessionCompletedPending(), c.hides) << "the next showing starts fresh";
    }
}

TEST_F(WebCommandTest, RevealAsksTheFileManagerOnTheBusElseOpensTheFolder)
{
    PrivateBus bus;
    if (!bus.ready())
        GTEST_SKIP() << "no dbus-daemon";
    QTemporaryDir dir;
    const QString file = dir.filePath("shown file.txt");
    QList<QUrl> openedFolders;
    auto opener = [&openedFolders](const QUrl& url) {
        openedFolders.append(url);
        return true;
    };

    // No file manager on the bus: the folder opens, by its own URL, never the file's.
    FileRevealer withoutService(bus.connect("client-1"), opener, 2000);
    withoutService.reveal(QUrl::fromLocalFile(file));
    ASSERT_TRUE(waitUntil([&] { return !openedFolders.isEmpty(); }));
    EXPECT_EQ(openedFolders, QList<QUrl> {QUrl::fromLocalFile(dir.path())});

    // A folder that is gone by then is not opened either.
    openedFolders.clear();
    int gaveUp = 0;
    QObject::connect(&withoutService, &FileRevealer::gaveUp, [&gaveUp] { gaveUp += 1; });
    withoutService.reveal(QUrl::fromLocalFile(dir.filePath("gone/x.txt")));
    ASSERT_TRUE(waitUntil([&] { return gaveUp == 1; }));
    EXPECT_TRUE(openedFolders.isEmpty());

    // The stand-in file manager is asked with the file's URI and an empty startup id.
    StandInFileManager manager;
    QDBusConnection service = bus.connect("file-manager");
    ASSERT_TRUE(service.registerService("org.freedesktop.FileManager1"));
    ASSERT_TRUE(
        service.registerObject("/org/freedesktop/FileManager1", &manager, QDBusConnection::ExportScriptableSlots));
    FileRevealer revealer(bus.connect("client-2"), opener, 2000);
    int revealed = 0;
    QObject::connect(&revealer, &FileRevealer::revealed, [&revealed] { revealed += 1; });
    revealer.reveal(QUrl::fromLocalFile(file));
    ASSERT_TRUE(waitUntil([&] { return revealed == 1; }));
    EXPECT_EQ(manager.shown, QList<QStringList> {{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)}});
    EXPECT_EQ(manager.startupIDs, QStringList {QString()});
    EXPECT_TRUE(openedFolders.isEmpty());
}

// A file whose name is not UTF-8 is shown by a URI that carries its bytes, whether it is the one file of an item (its
// text shows U+FFFD; the bytes come from its snapshot's list) or a file chosen in a list (its text holds the path
// escaped); the file manager is asked with that URI, and without one the folder opened is the file's own.
TEST_F(WebCommandTest, AFileWhoseNameIsNotUtf8IsRevealedByTheBytesOfItsName)
{
    PrivateBus bus;
    if (!bus.ready())
        GTEST_SKIP() << "no dbus-daemon";
    StandInFileManager manager;
    QDBusConnection service = bus.connect("file-manager");
    ASSERT_TRUE(service.registerService("org.freedesktop.FileManager1"));
    ASSERT_TRUE(
        service.registerObject("/org/freedesktop/FileManager1", &manager, QDBusConnection::ExportScriptableSlots));
    FileRevealer revealer(bus.connect("client"), {}, 2000);
    QList<QUrl> openedFolders;
    // No session bus at all: the folder is opened at once.
    FileRevealer withoutService(QDBusConnection(QStringLiteral("no bus")), [&openedFolders](const QUrl& url) {
        openedFolders.append(url);
        return true;
    });
    const auto reveals = [&](const ClipboardEntry& entry, const QByteArray& path) {
        useHistory({entry});
        m_command.reset();
        revealed.clear();
        searchWeb(entry);
        ASSERT_EQ(revealed.size(), 1) << toastText().toStdString();
        EXPECT_EQ(FilePathBytes::fromFileUrl(revealed.first()), path);

        manager.shown.clear();
        revealer.reveal(revealed.first());
        ASSERT_TRUE(waitUntil([&] { return !manager.shown.isEmpty(); }));
        EXPECT_EQ(FilePathBytes::localPath(manager.shown.first().first().toUtf8()), path);

        openedFolders.clear();
        withoutService.reveal(revealed.first());
        ASSERT_TRUE(waitUntil([&] { return !openedFolders.isEmpty(); }));
        EXPECT_EQ(FilePathBytes::fromFileUrl(openedFolders.first()), FilePathBytes::folder(path));
    };
    // Qt cannot name a folder whose name is not UTF-8: the temporary folders could not remove these.
    const auto clean = [](const FileListFixture& files) {
        for (const QByteArray& path : files.paths)
            ::unlink(path.constData());
        ::rmdir(FilePathBytes::folder(files.paths.last()).constData());
    };
    for (const QByteArray& name :
        {QByteArray("caf\xC3\xA9.txt"), QByteArray("caf\xE9.txt"), QByteArray("bad\xC3\x28.txt"), QByteArray("\xFF")}) {
        SCOPED_TRACE(name.toHex().toStdString());
        {
            FileListFixture one({"sub\xE9/" + name});
            ASSERT_TRUE(one.written);
            one.entry.lineCount = std::nullopt;
            reveals(one.entry, one.paths.at(0));
            clean(one);
        }
        FileListFixture two({"first.txt", "sub\xE9/" + name});
        ASSERT_TRUE(two.written);
        ClipboardEntry chosen = two.entry;
        chosen.text = FilePathBytes::escaped(two.paths.at(1));
        reveals(chosen, two.paths.at(1));
        clean(two);
    }
}

} // namespace
} // namespace tovanel::testing

#include "WebCommandTests.moc"
