/*
 * Checks, row by row, how an archive header's kind and the key found on this computer decide
 * whether a restore goes ahead, asks for a passphrase or is refused.
 */
#include "backup/BackupRestoreKeyPlan.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

TEST(BackupRestoreKeyPlanTests, PlanFollowsTheHeaderKindAndTheStoredKey)
{
    const ArchiveKey managed = ArchiveKey::fromRecoveryKey(QByteArray(32, 'k'));
    struct Case {
        const char* name;
        std::optional<int> kind;
        std::optional<ArchiveKey> stored;
        RestoreKeyPlan expected;
    };
    // Kind 0 depends on the stored key: with it no prompt is needed, without it the archive is
    // unreadable. Kind 1 leads to a prompt, kind 2 needs no key, and 3, 255 or no kind end as
    // unreadable.
    const Case cases[] = {
        {"raw key stored here", 0, managed, {RestoreKeyPlan::Kind::promptFree, managed}},
        {"raw key from another computer", 0, std::nullopt, {RestoreKeyPlan::Kind::unreadable, {}}},
        {"passphrase", 1, std::nullopt, {RestoreKeyPlan::Kind::needsPassphrase, {}}},
        {"plain", 2, ArchiveKey::none(), {RestoreKeyPlan::Kind::promptFree, ArchiveKey::none()}},
        {"unknown kind", 3, std::nullopt, {RestoreKeyPlan::Kind::unreadable, {}}},
        {"kind 255", 255, std::nullopt, {RestoreKeyPlan::Kind::unreadable, {}}},
        {"not an archive", std::nullopt, std::nullopt, {RestoreKeyPlan::Kind::unreadable, {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(restoreKeyPlan(c.kind, c.stored), c.expected) << c.name;
}

} // namespace
