#!/usr/bin/env python3
# An NTLM authentication helper for squid in the tests: it speaks squid's
# helper protocol ("YR <negotiate>" -> "TT <challenge>", "KK <authenticate>"
# -> "AF <user>" or "NA <reason>"), sends a well-formed challenge with target
# information, and accepts an authenticate message only when its NTLMv2 proof
# matches the one password it was started with. A log line per decision goes
# to the file named by the second argument.
#
#   ntlm_test_auth.py <password> <log file>
import base64
import hmac
import os
import struct
import sys


def md4(data):
    # MD4 is gone from the crypto library's default provider; NTLM still
    # hashes passwords with it.
    def f(x, y, z): return (x & y) | (~x & z)
    def g(x, y, z): return (x & y) | (x & z) | (y & z)
    def h(x, y, z): return x ^ y ^ z
    def rotl(v, s): return ((v << s) | (v >> (32 - s))) & 0xffffffff
    message = bytearray(data) + b'\x80'
    while len(message) % 64 != 56:
        message.append(0)
    message += struct.pack('<Q', (len(data) * 8) & 0xffffffffffffffff)
    state = [0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476]
    for block in range(0, len(message), 64):
        x = list(struct.unpack('<16I', message[block:block + 64]))
        a, b, c, d = state
        for i in range(16):
            k, s = i, (3, 7, 11, 19)[i % 4]
            a, b, c, d = d, rotl((a + f(b, c, d) + x[k]) & 0xffffffff, s), b, c
        for i in range(16):
            k, s = (i % 4) * 4 + i // 4, (3, 5, 9, 13)[i % 4]
            a, b, c, d = d, rotl((a + g(b, c, d) + x[k] + 0x5a827999) & 0xffffffff, s), b, c
        order = (0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15)
        for i in range(16):
            k, s = order[i], (3, 9, 11, 15)[i % 4]
            a, b, c, d = d, rotl((a + h(b, c, d) + x[k] + 0x6ed9eba1) & 0xffffffff, s), b, c
        state = [(v + w) & 0xffffffff for v, w in zip(state, (a, b, c, d))]
    return struct.pack('<4I', *state)


def field(message, at):
    length, _, offset = struct.unpack('<HHI', message[at:at + 8])
    if offset + length > len(message):
        raise ValueError('field outside the message')
    return message[offset:offset + length]


def challenge_message(server_challenge):
    target = 'CORP'.encode('utf-16-le')
    info = struct.pack('<HH', 2, len(target)) + target + struct.pack('<HH', 0, 0)
    flags = 0x00000001 | 0x00000004 | 0x00000200 | 0x00010000 | 0x00080000 | 0x00800000 | 0x20000000 | 0x80000000
    header_size = 56
    message = b'NTLMSSP\x00' + struct.pack('<I', 2)
    message += struct.pack('<HHI', len(target), len(target), header_size)
    message += struct.pack('<I', flags) + server_challenge + b'\x00' * 8
    message += struct.pack('<HHI', len(info), len(info), header_size + len(target))
    message += b'\x06\x01\xb1\x1d\x00\x00\x00\x0f'
    return message + target + info


def check_authenticate(message, server_challenge, password):
    if message[:8] != b'NTLMSSP\x00' or struct.unpack('<I', message[8:12])[0] != 3:
        raise ValueError('not an authenticate message')
    nt_response = field(message, 20)
    domain = field(message, 28).decode('utf-16-le')
    user = field(message, 36).decode('utf-16-le')
    if len(nt_response) <= 24 or nt_response[16:18] != b'\x01\x01':
        raise ValueError('not an NTLMv2 response')
    nt_hash = md4(password.encode('utf-16-le'))
    key = hmac.new(nt_hash, (user.upper() + domain).encode('utf-16-le'), 'md5').digest()
    proof = hmac.new(key, server_challenge + nt_response[16:], 'md5').digest()
    if not hmac.compare_digest(proof, nt_response[:16]):
        raise ValueError('wrong proof for %s\\%s' % (domain, user))
    return domain + '\\' + user


def main():
    password, log_path = sys.argv[1], sys.argv[2]
    server_challenge = b''
    with open(log_path, 'a') as log:
        for line in sys.stdin:
            parts = line.strip().split(' ', 1)
            token = base64.b64decode(parts[1]) if len(parts) > 1 else b''
            try:
                if parts[0] == 'YR':
                    server_challenge = os.urandom(8)
                    reply = 'TT ' + base64.b64encode(challenge_message(server_challenge)).decode()
                elif parts[0] == 'KK':
                    user = check_authenticate(token, server_challenge, password)
                    reply = 'AF ' + user
                    log.write('accepted %s\n' % user)
                else:
                    reply = 'BH unknown request'
            except (ValueError, struct.error, UnicodeDecodeError) as error:
                reply = 'NA ' + str(error)
                log.write('refused: %s\n' % error)
            log.flush()
            sys.stdout.write(reply + '\n')
            sys.stdout.flush()


main()
