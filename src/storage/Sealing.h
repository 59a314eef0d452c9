#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tovanel {

// Sealing of values at rest: the sensitive columns of history rows, blob files, the collections and contexts files,
// the JSON history and the pending-edit journal. A sealed value is
//
//     "TVNS1" | 24-byte nonce | 16-byte Poly1305 tag | ciphertext (as long as the plaintext)
//
// made with libsodium's secret box (XSalsa20-Poly1305) under a raw 32-byte key, a fresh nonce per seal. Anything that
// does not carry the prefix (or is only the prefix) is legacy plaintext and passes through opening unchanged, so
// stores can hold a mix of values written before and after sealing was switched on.
//
// Every function is stateless and safe to call from any thread. None throws or logs: a failure is the absent result.

inline constexpr int kSealedPrefixLength = 5;
inline constexpr int kSealNonceLength = 24;
inline constexpr int kSealTagLength = 16;
inline constexpr int kSealOverhead = kSealedPrefixLength + kSealNonceLength + kSealTagLength; // 45
inline constexpr int kSealKeyLength = 32;

// The five ASCII bytes "TVNS1".
const QByteArray& sealedPrefix();

// True when the bytes are strictly longer than the prefix and begin with it.
bool isSealedData(QByteArrayView data);

// The sealed value of the plaintext, or nothing when the key is not 32 bytes long or the secret box fails.
std::optional<QByteArray> sealData(const QByteArray& plaintext, const QByteArray& key);

// The same sealing in the buffer itself, for values too large to hold twice (a blob of up to 50 MiB): the plaintext
// becomes the sealed value, the buffer growing by kSealOverhead (reserve it beforehand to spare a reallocation).
// False, with the plaintext left as it was, when sealData would give nothing.
bool sealDataInPlace(QByteArray& data, const QByteArray& key);

// The plaintext of a sealed value; unsealed input comes back unchanged (no key needed); nothing when the input is
// sealed but there is no usable key, it is too short to hold nonce and tag, or it does not authenticate.
std::optional<QByteArray> openSealedData(const QByteArray& data, const std::optional<QByteArray>& key);

// The same opening for bulk reads: the plaintext goes into a buffer that the caller reuses from value to value (its
// capacity is kept, so opening many values allocates once). False when openSealedData would give nothing.
bool openSealedDataInto(QByteArrayView data, const std::optional<QByteArray>& key, QByteArray& plaintext);

// The same opening in the buffer itself: a sealed value becomes its plaintext, unsealed input stays as it is. False
// when openSealedData would give nothing (the buffer's bytes are then of no use).
bool openSealedDataInPlace(QByteArray& data, const std::optional<QByteArray>& key);

// openSealedData, then UTF-8 decoding with invalid sequences replaced by U+FFFD; nothing only when opening gives
// nothing.
std::optional<QString> openSealedString(const QByteArray& data, const std::optional<QByteArray>& key);

// Fills a buffer of the given length with cryptographically random bytes.
QByteArray randomBytes(int length);

} // namespace tovanel
