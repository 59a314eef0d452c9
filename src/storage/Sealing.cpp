#include "storage/Sealing.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <sodium.h>

namespace tovanel {

namespace {

// libsodium must be initialised once before its random generator is used; sodium_init is itself thread-safe and
// idempotent, the static only saves the repeated call.
void ensureSodium()
{
    static const bool ready = [] {
        if (sodium_init() < 0) {
            std::abort(); // no usable random source: sealing must never run with a broken generator
        }
        return true;
    }();
    (void)ready;
}

// A fresh random nonce. Asking the random source for each one was a system call per sealed value (a third of the
// sealing time of a large restore); they are drawn a few kilobytes at a time per thread instead, each byte handed out
// once and cleared from the batch as it goes.
void drawNonce(unsigned char* nonce)
{
    constexpr std::size_t kBatch = 4096 / kSealNonceLength * kSealNonceLength;
    thread_local std::array<unsigned char, kBatch> batch {};
    thread_local std::size_t used = kBatch;
    if (used == kBatch) {
        randombytes_buf(batch.data(), kBatch);
        used = 0;
    }
    std::copy_n(batch.data() + used, kSealNonceLength, nonce);
    sodium_memzero(batch.data() + used, kSealNonceLength);
    used += kSealNonceLength;
}

} // namespace

const QByteArray& sealedPrefix()
{
    static const QByteArray prefix = QByteArrayLiteral("TVNS1");
    return prefix;
}

bool isSealedData(QByteArrayView data)
{
    return data.size() > kSealedPrefixLength && data.startsWith(QByteArrayView(sealedPrefix()));
}

std::optional<QByteArray> sealData(const QByteArray& plaintext, const QByteArray& key)
{
    if (key.size() != kSealKeyLength) {
        return std::nullopt;
    }
    ensureSodium();
    static_assert(crypto_secretbox_NONCEBYTES == kSealNonceLength && crypto_secretbox_MACBYTES == kSealTagLength
        && crypto_secretbox_KEYBYTES == kSealKeyLength);

    QByteArray sealed(kSealOverhead + plaintext.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    std::copy(sealedPrefix().cbegin(), sealedPrefix().cend(), sealed.data());
    unsigned char* nonce = out + kSealedPrefixLength;
    drawNonce(nonce);
    if (crypto_secretbox_easy(nonce + kSealNonceLength, reinterpret_cast<const unsigned char*>(plaintext.constData()),
            static_cast<unsigned long long>(plaintext.size()), nonce,
            reinterpret_cast<const unsigned char*>(key.constData()))
        != 0) {
        return std::nullopt;
    }
    return sealed;
}

bool sealDataInPlace(QByteArray& data, const QByteArray& key)
{
    if (key.size() != kSealKeyLength) {
        return false;
    }
    ensureSodium();
    const qsizetype length = data.size();
    data.resize(kSealOverhead + length);
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    std::memmove(bytes + kSealOverhead, bytes, static_cast<size_t>(length));
    std::copy(sealedPrefix().cbegin(), sealedPrefix().cend(), data.data());
    unsigned char* nonce = bytes + kSealedPrefixLength;
    drawNonce(nonce);
    unsigned char* tag = nonce + kSealNonceLength;
    unsigned char* text = tag + kSealTagLength;
    // The secret box encrypts in place: the ciphertext takes the plaintext's bytes.
    if (crypto_secretbox_detached(text, tag, text, static_cast<unsigned long long>(length), nonce,
            reinterpret_cast<const unsigned char*>(key.constData()))
        != 0) {
        data.remove(0, kSealOverhead); // the bytes are untouched when the box fails
        return false;
    }
    return true;
}

bool openSealedDataInPlace(QByteArray& data, const std::optional<QByteArray>& key)
{
    if (!isSealedData(data)) {
        return true;
    }
    if (!key || key->size() != kSealKeyLength || data.size() < kSealOverhead) {
        return false;
    }
    ensureSodium();
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    const unsigned char* nonce = bytes + kSealedPrefixLength;
    const unsigned char* tag = nonce + kSealNonceLength;
    unsigned char* text = bytes + kSealOverhead;
    if (crypto_secretbox_open_detached(text, text, tag, static_cast<unsigned long long>(data.size() - kSealOverhead),
            nonce, reinterpret_cast<const unsigned char*>(key->constData()))
        != 0) {
        return false;
    }
    data.remove(0, kSealOverhead);
    return true;
}

std::optional<QByteArray> openSealedData(const QByteArray& data, const std::optional<QByteArray>& key)
{
    if (!isSealedData(data)) {
        return data;
    }
    QByteArray plaintext;
    if (!openSealedDataInto(data, key, plaintext)) {
        return std::nullopt;
    }
    return plaintext;
}

bool openSealedDataInto(QByteArrayView data, const std::optional<QByteArray>& key, QByteArray& plaintext)
{
    if (!isSealedData(data)) {
        plaintext.resize(data.size());
        std::copy(data.begin(), data.end(), plaintext.begin());
        return true;
    }
    if (!key || key->size() != kSealKeyLength) {
        return false;
    }
    const qsizetype bodyLength = data.size() - kSealedPrefixLength;
    if (bodyLength < kSealNonceLength + kSealTagLength) {
        return false;
    }
    ensureSodium();
    const auto* nonce = reinterpret_cast<const unsigned char*>(data.data()) + kSealedPrefixLength;
    const unsigned char* box = nonce + kSealNonceLength;
    const qsizetype boxLength = bodyLength - kSealNonceLength;
    plaintext.resize(boxLength - kSealTagLength);
    return crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plaintext.data()), box,
               static_cast<unsigned long long>(boxLength), nonce,
               reinterpret_cast<const unsigned char*>(key->constData()))
        == 0;
}

std::optional<QString> openSealedString(const QByteArray& data, const std::optional<QByteArray>& key)
{
    auto opened = openSealedData(data, key);
    if (!opened) {
        return std::nullopt;
    }
    return QString::fromUtf8(*opened); // invalid sequences become U+FFFD
}

QByteArray randomBytes(int length)
{
    ensureSodium();
    QByteArray bytes(length, Qt::Uninitialized);
    randombytes_buf(bytes.data(), static_cast<size_t>(length));
    return bytes;
}

} // namespace tovanel
