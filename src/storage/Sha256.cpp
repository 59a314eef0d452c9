#include "storage/Sha256.h"

#include <cstdlib>
#include <openssl/evp.h>

namespace tovanel {

namespace {

constexpr int kDigestLength = 32;

// Fetched once: handing EVP_sha256() to every initialisation would look the implementation up again each time, which
// costs more than hashing a short text.
const EVP_MD* sha256()
{
    static EVP_MD* const md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    if (!md) {
        std::abort(); // libcrypto without its default provider: no hash could be trusted
    }
    return md;
}

void start(EVP_MD_CTX* context)
{
    if (!context || EVP_DigestInit_ex2(context, sha256(), nullptr) != 1) {
        std::abort();
    }
}

} // namespace

Sha256::Sha256()
    : m_context(EVP_MD_CTX_new())
{
    start(m_context);
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(m_context);
}

void Sha256::add(QByteArrayView bytes)
{
    if (!bytes.isEmpty()) {
        EVP_DigestUpdate(m_context, bytes.data(), static_cast<size_t>(bytes.size()));
    }
}

QByteArray Sha256::digest()
{
    QByteArray digest(kDigestLength, Qt::Uninitialized);
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_context, reinterpret_cast<unsigned char*>(digest.data()), &length);
    start(m_context);
    return digest;
}

QByteArray Sha256::of(QByteArrayView bytes)
{
    // One context per thread, started over after each digest, so hashing many short values allocates nothing.
    thread_local Sha256 hasher;
    hasher.add(bytes);
    return hasher.digest();
}

} // namespace tovanel
