#include "platform/linux/DesktopOpener.h"

#include "DesktopTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing::waitUntil;

// A stand-in for xdg-open: a script that records its argument, then does what the case says.
QString writeOpener(const QTemporaryDir& folder, const QByteArray& then)
{
    const QString path = folder.filePath(QStringLiteral("opener"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\n" + then + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TEST(DesktopOpenerTest, TellsWhetherAnApplicationTookTheAddress)
{
    const struct {
        const char* name;
        QByteArray script; // empty: no program at all
        bool opened;
    } cases[] = {
        {"the opener hands it on and ends", "exit 0", true},
        // xdg-open's status when no application opens the address.
        {"no application", "exit 3", false},
        // A desktop without a launcher of its own: xdg-open runs the browser and waits for it.
        {"the browser runs in the opener", "sleep 2", true},
        {"no opener installed", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString program
            = c.script.isEmpty() ? folder.filePath(QStringLiteral("missing")) : writeOpener(folder, c.script);
        std::optional<bool> answer;
        int answers = 0;
        DesktopOpener(program, 500).open(QUrl(QStringLiteral("https://example.com/a b")), [&](bool opened) {
            answer = opened;
            ++answers;
        });
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }, 10000));
        EXPECT_EQ(*answer, c.opened);
        if (!c.script.isEmpty()) {
            QFile asked(folder.filePath(QStringLiteral("asked")));
            ASSERT_TRUE(waitUntil([&] { return asked.exists(); }));
            ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
            EXPECT_EQ(asked.readAll(), QByteArray("https://example.com/a%20b")) << "one argument, encoded, no shell";
        }
        // Answered once, even when the opener ends after its grace.
        testing::pumpFor(700);
        EXPECT_EQ(answers, 1);
    }
}

} // namespace
} // namespace tovanel
