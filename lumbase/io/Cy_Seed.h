// SEED block cipher (RFC 4269): 128-bit blocks, 128-bit keys, 16 rounds.
//
// The caller builds the 32-word round-key array once with SeedRoundKey and
// passes it to every block call. Key and block bytes are read as four
// big-endian 32-bit words. The functions touch only their arguments and
// constant tables, so any number of threads may run them at once.
#pragma once

#include <cstdint>

// Fills roundKey[0..31] (two words per round) from a 16-byte key.
void SeedRoundKey(uint32_t* roundKey, const unsigned char* key);

// Encrypts or decrypts one 16-byte block in place.
void SeedEncrypt(unsigned char* block, const uint32_t* roundKey);
void SeedDecrypt(unsigned char* block, const uint32_t* roundKey);
