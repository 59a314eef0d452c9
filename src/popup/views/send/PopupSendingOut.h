#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QObject>

#include <memory>

namespace tovanel {

class FileRevealer;
class RowActionsMenu;
class SaveCommand;
class SendHost;
class ShareAnchorStore;
class ShareCommand;
class SharePresenter;
class WebCommand;
class QtSaveDialogs;

// Everything that sends clips out of one popup, over the desktop's real services: the browser and the file manager
// (FileManager1 on the session bus), the share picker with Copy and mail, Qt's save dialogs, the image cache's blob
// reads, and the clip rows' menu. The root view owns one and hands its commands to the action performer.
class PopupSendingOut final : public QObject {
    Q_OBJECT

public:
    explicit PopupSendingOut(SendHost& host, QObject* parent = nullptr);
    ~PopupSendingOut() override;

    // The commands of the popup shortcuts.
    void searchWeb(const ClipboardEntry& entry);
    void saveToFile(const ClipboardEntry& entry);
    void shareActive();
    void openRowActionsForSelection();
    // The active clip's pin and delete: the clip, or the marked clips it belongs to.
    void togglePinActive();
    void deleteActive();

    WebCommand& web() const { return *m_web; }
    ShareCommand& share() const { return *m_share; }
    SaveCommand& save() const { return *m_save; }
    RowActionsMenu& rowActions() const { return *m_rowActions; }
    SharePresenter& presenter() const { return *m_presenter; }

private:
    SendHost& m_host;
    std::unique_ptr<FileRevealer> m_revealer;
    std::unique_ptr<SharePresenter> m_presenter;
    std::unique_ptr<QtSaveDialogs> m_dialogs;
    std::unique_ptr<WebCommand> m_web;
    std::unique_ptr<ShareCommand> m_share;
    std::unique_ptr<SaveCommand> m_save;
    std::unique_ptr<RowActionsMenu> m_rowActions;
};

} // namespace tovanel
