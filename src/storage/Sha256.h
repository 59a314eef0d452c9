#pragma once

#include <QByteArray>
#include <QByteArrayView>

struct evp_md_ctx_st;

namespace tovanel {

// SHA-256 fed piece by piece, from OpenSSL's libcrypto (the library SQLCipher itself runs on), which uses the
// processor's SHA instructions where it has them: an archive's checksums hash its whole snapshot on the way in and on
// the way out, and libsodium's portable SHA-256 took most of the time that staging a large history spends on the
// archive. One hasher per use; not shared between threads.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(QByteArrayView bytes);
    // The 32-byte digest of everything added; the hasher starts over afterwards.
    QByteArray digest();

    // The digest of the bytes in one call.
    static QByteArray of(QByteArrayView bytes);

private:
    evp_md_ctx_st* m_context;
};

} // namespace tovanel
