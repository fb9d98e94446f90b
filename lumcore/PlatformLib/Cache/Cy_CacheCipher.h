// Cy_CacheCipher: how the cache database keeps downloaded content unreadable
// and untouchable to anyone but the user who stored it. Content is sealed
// with AES-256-GCM under a random key that lives in a file of the user's
// own (mode 0600) in the application-data folder; the row's id is bound in
// as associated data, so a blob copied onto another row does not open.
//
// A sealed blob is the 12-byte nonce, the cipher text (as long as the
// plain content) and the 16-byte tag.
#pragma once

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <array>
#include <cstdint>
#include <string>

class Cy_CacheCipher {
public:
    static constexpr int kKeyBytes = 32;
    static constexpr int kNonceBytes = 12;
    static constexpr int kTagBytes = 16;
    static constexpr int kOverhead = kNonceBytes + kTagBytes;

    using Key = std::array<uint8_t, kKeyBytes>;

    // lumetra/cache.key in the user's application-data folder; empty when
    // no such folder is known.
    static std::string UserKeyPath();

    // Reads the key file, making it first when it is missing: a fresh
    // random key written to a private temporary file and linked into place,
    // so that of two processes racing, both end up with the one that won.
    // A file that is not a regular file of the user's own, readable by
    // others, or not exactly one key long is refused, never replaced.
    // 0, or -1.
    [[nodiscard]] static int32_t LoadOrCreateKey(const std::string& path, Key& key);

    // out becomes the sealed blob of the plain bytes; 0, or -1 (out empty).
    [[nodiscard]] static int32_t Seal(const Key& key, const Cy_XString& id, const uint8_t* plain, int32_t length,
                                      Cy_Buffer& out);

    // out becomes the plain bytes of a sealed blob stored for id, which must
    // hold exactly plainLength bytes; 0, or -1 (out empty) for a blob that
    // is short, of another length, altered, or stored for another id.
    [[nodiscard]] static int32_t Open(const Key& key, const Cy_XString& id, const uint8_t* sealed, int32_t sealedLength,
                                      int32_t plainLength, Cy_Buffer& out);
};
