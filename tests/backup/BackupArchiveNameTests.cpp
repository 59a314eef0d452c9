/*
 * Checks how automatic backup files are named from a moment and a computer name, read back,
 * sorted, and picked for deletion once too many pile up. Reading a name underlies the rest: one
 * whose time can't be read is dropped from the sorting and isn't offered for deletion. The fixture
 * pins the time zone for the test that turns a moment into local time and back; the other tests
 * compare plain strings and do without it.
 */
#include "backup/BackupArchiveName.h"

#include <QDateTime>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace tovanel {
namespace {

namespace Name = BackupArchiveName;

// Archive names are local time: each test here pins the zone and restores it.
class BackupArchiveNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = qgetenv("TZ");
        // An unset variable and an empty one both come back from qgetenv as an empty array, so
        // this flag tells TearDown whether to put a value back or remove the variable.
        m_hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Europe/Berlin");
        // qputenv changes just the environment; tzset makes the C library take up the new zone.
        tzset();
    }
    void TearDown() override
    {
        if (m_hadZone)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }

    // A QDateTime built without a zone means local time, so the result is Berlin time only while
    // SetUp's zone is in force.
    static Timestamp localTime(int y, int mo, int d, int h, int mi, int s)
    {
        return Timestamp::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
    }

private:
    QByteArray m_saved;
    bool m_hadZone = false;
};

TEST(BackupArchiveNameTag, Sanitising)
{
    // Runs of spaces become one dash, while underscores, apostrophes and accented letters vanish.
    // The limit is 24 characters: "Very-Long-Computer-Name-" is cut there and then loses its
    // trailing dash, leaving 23. If nothing is left, the tag is "Mac".
    struct Case {
        QString name;
        QString tag;
    } cases[] = {
        {QStringLiteral("Jane’s MacBook Pro"), "Janes-MacBook-Pro"},
        {QStringLiteral("Müller iMac"), "Mller-iMac"},
        {QStringLiteral("Mu\u0308ller iMac"), "Mller-iMac"}, // the same name with a combining mark
        {"A  B", "A-B"},
        {"--lab_box--", "labbox"},
        {" - x - ", "x"},
        {"!!! ???", "Mac"},
        {QStringLiteral("🙂🙂"), "Mac"},
        {"", "Mac"},
        {"Very Long Computer Name Here", "Very-Long-Computer-Name"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Name::sanitizedHostTag(c.name), c.tag) << c.name.toStdString();
}

TEST_F(BackupArchiveNameTest, NewNameIsLocalTimeInTheGrammar)
{
    // 13:29:05 UTC is 14:29:05 in Berlin in March; the fraction of a second is cut, not rounded.
    const Timestamp when
        = Timestamp::fromDateTime(QDateTime(QDate(2025, 3, 7), QTime(13, 29, 5), QTimeZone::utc())).addingSeconds(0.9);
    const QString name = Name::autoBackupFileName(when, QStringLiteral("Studio"));
    EXPECT_EQ(name, "Tovanel Auto Backup 2025-03-07-142905-Studio.tovanelbak");
    EXPECT_EQ(Name::timestamp(name), "2025-03-07-142905");
    EXPECT_EQ(Name::hostTagOf(name), "Studio");
    EXPECT_EQ(Name::date(name), localTime(2025, 3, 7, 14, 29, 5));
}

TEST(BackupArchiveNameGrammar, RecognisedAndRefusedNames)
{
    EXPECT_EQ(Name::timestamp("Tovanel-Backup-2024-12-01-080000.tvnlbak"), "2024-12-01-080000");
    EXPECT_EQ(Name::hostTagOf("Tovanel-Backup-2024-12-01-080000.tvnlbak"), std::nullopt);
    EXPECT_EQ(Name::timestamp("Tovanel Auto Backup 2024-12-01-080000-a-B-9.tvnlbak"), "2024-12-01-080000");
    // stem takes off prefix and extension without asking for a valid time.
    EXPECT_EQ(Name::stem("Tovanel-Backup-x.tovanelbak"), "x");

    for (const char* refused : {
             "Tovanel Auto Backup 2024-12-01-080000-.tovanelbak", // dash and no tag
             "Tovanel Auto Backup 2024-12-01-080000-my_box.tovanelbak", // underscore
             "Tovanel Auto Backup 2024-1-01-080000-Box.tovanelbak", // one-digit month
             "tovanel auto backup 2024-12-01-080000-Box.tovanelbak", // lower-case prefix
             "Tovanel Auto Backup 2024-12-01-080000-Box.TOVANELBAK", // extension in another case
             "Tovanel Auto Backup 2024-12-01-080000Box.tovanelbak", // no dash before the tag
             "Tovanel Auto Backup 2024/12/01-080000.tovanelbak",
             "Tovanel Manual Backup 2024-12-01 08.00.00.tovanelbak",
             "Tovanel Auto Backup 2024-12-01-08000.tovanelbak",
         })
        EXPECT_FALSE(Name::timestamp(QString::fromUtf8(refused)).has_value()) << refused;
}

TEST(BackupArchiveNameGrammar, NewestFirstAndThisMac)
{
    const QStringList names {
        "Tovanel Auto Backup 2025-01-01-000000-A.tovanelbak",
        "notes.txt",
        "Tovanel Auto Backup 2025-01-02-000000-B.tovanelbak",
        "Tovanel Auto Backup 2025-01-01-000000-B.tovanelbak",
        "Tovanel-Backup-2024-06-01-000000.tvnlbak",
    };
    // The time in the name decides, not the whole string, where "Tovanel-" would rank above
    // "Tovanel ". Equal times fall back to descending names, so B precedes A.
    EXPECT_EQ(Name::sortedNewestFirst(names),
        QStringList({
            "Tovanel Auto Backup 2025-01-02-000000-B.tovanelbak",
            "Tovanel Auto Backup 2025-01-01-000000-B.tovanelbak",
            "Tovanel Auto Backup 2025-01-01-000000-A.tovanelbak",
            "Tovanel-Backup-2024-06-01-000000.tvnlbak",
        }));
    // Just the names tagged for another computer go. Untagged ones stay, even "notes.txt", and the
    // input order is kept.
    EXPECT_EQ(Name::fromThisMac(names, "A"),
        QStringList({
            "Tovanel Auto Backup 2025-01-01-000000-A.tovanelbak",
            "notes.txt",
            "Tovanel-Backup-2024-06-01-000000.tvnlbak",
        }));
}

QString archive(int day, const QString& tag)
{
    // The day is padded to two digits (3 gives "03"), since a one-digit field would not match the
    // name grammar.
    return QStringLiteral("Tovanel Auto Backup 2025-01-%1-120000-%2.tovanelbak")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(tag);
}

TEST(BackupArchiveNameRotation, PrunesOnlyThisMacsOldestBeyondTheKeepCount)
{
    QStringList folder;
    for (int day = 1; day <= 9; ++day)
        folder.append(archive(day, "Studio"));
    for (int day = 1; day <= 3; ++day)
        folder.append(archive(day, "Laptop"));
    folder.append(QStringLiteral("Tovanel Manual Backup 2025-01-01 10.00.00.tovanelbak"));
    // If this extension were accepted, the file would be the oldest Studio archive and show up in
    // the results below.
    folder.append(QStringLiteral("Tovanel Auto Backup 2025-01-01-000000-Studio.TOVANELBAK"));

    // Nine Studio archives with seven to keep leave days 1 and 2, oldest first. The Laptop
    // archives neither use up the count nor get deleted.
    EXPECT_EQ(Name::namesToPrune(folder, 7, "Studio"), QStringList({archive(1, "Studio"), archive(2, "Studio")}));
    // The protected archive is spared without a replacement: day 3 is not deleted in its stead, so
    // eight remain.
    EXPECT_EQ(Name::namesToPrune(folder, 7, "Studio", archive(1, "Studio")), QStringList({archive(2, "Studio")}));
    EXPECT_TRUE(Name::namesToPrune(folder, 9, "Studio").isEmpty());
    // Zero or a negative count means no limit, not "delete everything".
    EXPECT_TRUE(Name::namesToPrune(folder, 0, "Studio").isEmpty());
    EXPECT_TRUE(Name::namesToPrune(folder, -1, "Studio").isEmpty());
    // Archives without a tag count as this computer's.
    folder.append(QStringLiteral("Tovanel-Backup-2024-12-31-000000.tvnlbak"));
    // The untagged archive makes ten, so keeping eight drops the two oldest.
    EXPECT_EQ(Name::namesToPrune(folder, 8, "Studio"),
        QStringList({"Tovanel-Backup-2024-12-31-000000.tvnlbak", archive(1, "Studio")}));
}

} // namespace
} // namespace tovanel
