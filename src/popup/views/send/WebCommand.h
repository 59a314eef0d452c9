#pragma once

#include "clipboard/ClipboardEntry.h"
#include "history/WebActionLauncher.h"

#include <QObject>
#include <QUrl>

#include <functional>

namespace tovanel {

class SendHost;

// The web command: searches the web for a clip's text with the chosen engine, opens a link in the browser, or shows a
// file in the file manager. Only http, https and mailto addresses are opened (WebActionLauncher); a refused link
// opens nothing, shows nothing and leaves the popup open. The popup closes once an application took the address; when
// none could, it stays and a toast says so. Main thread only; the file's existence is tested on the pool.
class WebCommand final : public QObject {
    Q_OBJECT

public:
    struct Desktop {
        // Hands an address to the desktop's opener and tells, later, whether an application took it (DesktopOpener).
        std::function<void(const QUrl& address, std::function<void(bool opened)> done)> openURL;
        // Shows the file in the file manager, without waiting (FileRevealer).
        std::function<void(const QUrl& fileUrl)> reveal;
        // Whether a file exists at the path (in the escaped form of FilePathBytes); runs on the pool.
        std::function<bool(const QString& path)> fileExists;
    };

    WebCommand(SendHost& host, Desktop desktop, QObject* parent = nullptr);

    void searchWeb(const ClipboardEntry& entry);

Q_SIGNALS:
    // A reveal's existence test came back and was acted on (tests wait for it).
    void revealSettled();
    // The opener answered for an address and the answer was acted on.
    void openSettled();

private:
    // The file's bytes are found on the pool (ItemFiles::firstPath): a name that is not UTF-8 is revealed by a file
    // URI that carries them.
    void revealIfPresent(const ClipboardEntry& entry);
    void openAddress(const QUrl& address);
    // After opening or revealing: the popup hides unless Keep on Top is on, and the next showing starts fresh.
    void closeAfterOpening();

    SendHost& m_host;
    Desktop m_desktop;
};

} // namespace tovanel
