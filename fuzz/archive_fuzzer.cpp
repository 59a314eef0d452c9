// Untrusted archive bytes through the probe, the envelope reader, the container reader and a whole restore into a
// scratch data folder (see tests/storage/archive/HostileArchiveHarness.h). A refused archive must leave the data folder
// as it was and nothing behind elsewhere; anything else stops the run.

#include "storage/archive/HostileArchiveHarness.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Scratch {
    QTemporaryDir root;
    int generation = 0;
    std::unique_ptr<tovanel::testing::HostileArchiveHarness> harness;

    void renew()
    {
        harness = std::make_unique<tovanel::testing::HostileArchiveHarness>(
            root.path() + QStringLiteral("/g%1").arg(++generation));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Scratch scratch;
    if (!scratch.harness) {
        scratch.renew();
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const auto& key : {tovanel::ArchiveKey::none(), tovanel::ArchiveKey::fromRecoveryKey(QByteArray(32, 'K'))}) {
        const auto outcome = scratch.harness->run(bytes, tovanel::ImportMode::Merge, key);
        if (!outcome.nothingElseWritten || (!outcome.restored && !outcome.untouchedWhenRefused)) {
            std::abort();
        }
        if (outcome.restored) {
            scratch.renew();
        }
    }
    return 0;
}
