#pragma once

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace tovanel {

// The two dialogs of a save, answered by the user (or by a test).
class SaveDialogs {
public:
    // What a folder save counts: the marked clips, or the files of one several-file clip.
    enum class Counting { clips, files };

    virtual ~SaveDialogs() = default;
    // The file to save one clip to, proposing the name (none when empty); nothing when cancelled.
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& proposedName) = 0;
    // The folder to save `count` clips or files into; nothing when cancelled.
    virtual std::optional<QString> chooseFolder(QWidget* parent, int count, Counting counting) = 0;
};

// Qt's own dialogs (not the desktop's, so the counted button title shows), application-modal and parented to the
// panel so they stay above it, starting in the downloads folder every time (home when there is none); hidden and
// system entries listed.
class QtSaveDialogs final : public SaveDialogs {
public:
    std::optional<QString> saveFile(QWidget* parent, const QString& proposedName) override;
    std::optional<QString> chooseFolder(QWidget* parent, int count, Counting counting) override;

    // The dialogs as they are set up, for screenshots and tests: nothing is run.
    static QFileDialog* makeSaveDialog(QWidget* parent, const QString& proposedName);
    static QFileDialog* makeFolderDialog(QWidget* parent, int count, Counting counting = Counting::clips);
};

} // namespace tovanel
