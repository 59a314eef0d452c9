/*
 * Compares directoryEntriesNamed with QDir::entryList on one temporary folder. Files and folders
 * with near-miss names are made first, then each case lists the folder both ways with the same
 * filters and sort flags and expects equal lists, so QDir itself supplies the expected answer.
 */
#include "platform/DirectoryListing.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;

// The same names, in the same order, as QDir's own name filter "<prefix>*<suffix>" gives.
TEST(DirectoryListing, NamesAreThoseOfTheEquivalentNameFilter)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir directory(folder.path());
    for (const char* name : {"tovanel_de.qm", "TOVANEL_fr.QM", "tovanel_.qm", "tovanel.qm", "xtovanel_de.qm",
             "tovanel_de.qm.bak", "a.desktop", "B.DESKTOP", ".desktop", "desktop", "c.desktop~", ".hidden.desktop"}) {
        QFile file(directory.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    // Folders with matching names separate the cases: QDir::Files leaves them out,
    // QDir::AllEntries lets them in.
    ASSERT_TRUE(directory.mkdir(QStringLiteral("tovanel_folder.qm")));
    ASSERT_TRUE(directory.mkdir(QStringLiteral("d.desktop")));

    const struct {
        const char16_t* prefix;
        const char16_t* suffix;
        QDir::Filters filters;
        QDir::SortFlags sort;
    } cases[] = {
        {u"tovanel_", u".qm", QDir::Files, QDir::Name},
        {u"", u".desktop", QDir::Files | QDir::Readable, QDir::Name},
        {u"", u".desktop", QDir::Files | QDir::Hidden, QDir::NoSort},
        {u"", u".desktop", QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed},
    };
    for (const auto& c : cases) {
        const QString prefix = QString::fromUtf16(c.prefix);
        const QString suffix = QString::fromUtf16(c.suffix);
        QStringList expected = directory.entryList({prefix + QLatin1Char('*') + suffix}, c.filters, c.sort);
        QStringList listed = directoryEntriesNamed(directory, prefix, suffix, c.filters, c.sort);
        // Unsorted listings promise no order, so both are sorted and only the set of names is
        // compared.
        if (c.sort == QDir::NoSort) {
            expected.sort();
            listed.sort();
        }
        EXPECT_EQ(listed, expected) << (prefix + QLatin1Char('*') + suffix).toStdString();
        // Two empty lists would also be equal; each case must find something.
        EXPECT_FALSE(listed.isEmpty());
    }
}
