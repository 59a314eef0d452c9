/*
 * Checks that file dialogs remember their last folder separately for each purpose, and otherwise
 * use the caller's folder, then the home folder. The remembered folders are shared static state,
 * so the test clears them first and leaves them cleared.
 */
#include "ui/FileDialogPlaces.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

TEST(FileDialogPlaces, EachPurposeOpensWhereItsLastDialogWas)
{
    FileDialogPlaces::forgetAll();
    QTemporaryDir saves;
    QTemporaryDir applications;
    QTemporaryDir fallback;
    // Nothing remembered: the purpose's own start, else home.
    EXPECT_EQ(FileDialogPlaces::folderFor(FileDialogPlaces::kBackupExport, fallback.path()), fallback.path());
    EXPECT_EQ(FileDialogPlaces::folderFor(FileDialogPlaces::kBackupExport, QString()), QDir::homePath());

    FileDialogPlaces::remember(FileDialogPlaces::kApplication, applications.path());
    EXPECT_EQ(FileDialogPlaces::folderFor(FileDialogPlaces::kBackupExport, fallback.path()), fallback.path())
        << "another purpose's folder is not an export's";
    // Remembered with a trailing slash but expected back without it, so the path is tidied
    // somewhere between the two calls.
    FileDialogPlaces::remember(FileDialogPlaces::kBackupExport, saves.path() + QStringLiteral("/"));
    EXPECT_EQ(FileDialogPlaces::folderFor(FileDialogPlaces::kBackupExport, fallback.path()), saves.path());
    EXPECT_EQ(FileDialogPlaces::folderFor(FileDialogPlaces::kApplication, QString()), applications.path());

    // A folder gone since is not opened.
    saves.remove();
    EXPECT_EQ(FileDialogPlaces::folderFor(FileDialogPlaces::kBackupExport, fallback.path()), fallback.path());
    FileDialogPlaces::forgetAll();
}

} // namespace
} // namespace tovanel
