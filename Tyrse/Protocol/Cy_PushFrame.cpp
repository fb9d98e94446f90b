// The frame writers and the cutting of received frames. Every writer builds
// its frame through AppendFrame, which knows L before it writes a byte: a
// frame whose L would need a seventh digit is refused whole, so a peer never
// sees a length field that lies about what follows.
#include "Tyrse/Protocol/Cy_PushFrame.h"

#include "lumbase/text/Cy_XStrArray.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

struct Piece {
    const uint8_t* data;
    size_t size;
};

Piece TextPiece(const Cy_XString& text)
{
    return {reinterpret_cast<const uint8_t*>(text.GetString()), size_t(text.GetLength())};
}

Piece BytePiece(const uint8_t& byte)
{
    return {&byte, 1};
}

// Appends length field, command (four bytes, or none for the empty frame),
// the body pieces in order and the terminator. -1, out unchanged, when L
// passes six digits or memory runs out.
int32_t AppendFrame(Cy_Buffer& out, const uint8_t* command, std::initializer_list<Piece> body)
{
    int64_t length = (command ? 4 : 0) + 1;
    for (const Piece& piece : body)
        length += int64_t(piece.size);
    if (length > kPushMaxLength)
        return -1;
    const int old = out.GetLength();
    char* data = out.GrowDataLength(old + kPushLengthDigits + int(length));
    if (!data)
        return -1;
    uint8_t* at = reinterpret_cast<uint8_t*>(data) + old;
    char digits[kPushLengthDigits + 1];
    std::snprintf(digits, sizeof digits, "%06d", int(length));
    std::memcpy(at, digits, kPushLengthDigits);
    at += kPushLengthDigits;
    if (command) {
        std::memcpy(at, command, 4);
        at += 4;
    }
    for (const Piece& piece : body) {
        if (piece.size)
            std::memcpy(at, piece.data, piece.size);
        at += piece.size;
    }
    *at = kPushTerminator;
    return 0;
}

int32_t AppendCommandFrame(Cy_Buffer& out, const char* command, std::initializer_list<Piece> body)
{
    return AppendFrame(out, reinterpret_cast<const uint8_t*>(command), body);
}

// The five bytes a type takes at the start of a subscription body: the type
// and 0x11, cut or zero-filled to five bytes, so a four-character type
// gives type + 0x11.
void TypePrefix(const Cy_XString& type, uint8_t (&prefix)[5])
{
    std::memset(prefix, 0, sizeof prefix);
    const int n = type.GetLength() < 5 ? type.GetLength() : 5;
    std::memcpy(prefix, type.GetString(), size_t(n));
    if (n < 5)
        prefix[n] = kPushFieldSeparator;
}

// "ADDF" or "DELF": the type prefix, then each key followed by 0x11. The
// keys are counted first so that the frame is written in one piece.
int32_t AppendKeyFrame(Cy_Buffer& out, const char* command, const Cy_XString& type, const Cy_XStrArrayBase* keys)
{
    uint8_t prefix[5];
    TypePrefix(type, prefix);
    const int count = keys ? keys->GetSize() : 0;
    Cy_Buffer body;
    int64_t bodyLength = 0;
    for (int i = 0; i < count; ++i)
        bodyLength += keys->GetAt(i).GetLength() + 1;
    if (bodyLength + 5 + 5 > kPushMaxLength)
        return -1;
    if (bodyLength > 0) {
        char* at = body.SetDataLength(int(bodyLength));
        if (!at)
            return -1;
        for (int i = 0; i < count; ++i) {
            const Cy_XString& key = keys->GetAt(i);
            std::memcpy(at, key.GetString(), size_t(key.GetLength()));
            at += key.GetLength();
            *at++ = char(kPushFieldSeparator);
        }
    }
    return AppendCommandFrame(out, command, {{prefix, 5}, {body.GetData(), size_t(body.GetLength())}});
}

void CopyFour(const Cy_XString& text, uint8_t (&four)[4])
{
    std::memset(four, 0, sizeof four);
    std::memcpy(four, text.GetString(), size_t(text.GetLength() < 4 ? text.GetLength() : 4));
}

bool IsDigits(const uint8_t* digits)
{
    for (int i = 0; i < kPushLengthDigits; ++i)
        if (digits[i] < '0' || digits[i] > '9')
            return false;
    return true;
}

}  // namespace

int32_t MakeFrame(Cy_Buffer& out, const PushFrameRecord& record)
{
    if (record.length < 0 || record.length > record.body.GetLength())
        return -1;
    uint8_t command[4];
    CopyFour(record.command, command);
    return AppendFrame(out, command, {{record.body.GetData(), size_t(record.length)}});
}

int32_t BuildFilterFrame(Cy_Buffer& out, const Cy_XString& type, const Cy_XString& keys, int32_t kind)
{
    switch (kind) {
    case PUSH_KIND_KEEPALIVE:
        return AppendFrame(out, nullptr, {});
    case PUSH_KIND_DATA:
        return AppendCommandFrame(out, "DATA", {TextPiece(keys)});
    case PUSH_KIND_ADD:
    case PUSH_KIND_DELETE: {
        Cy_XStrArrayBase split;
        if (SplitPushKeys(keys, split) < 0)
            return -1;
        return AppendKeyFrame(out, kind == PUSH_KIND_ADD ? "ADDF" : "DELF", type, &split);
    }
    default:
        return -1;
    }
}

int32_t BuildServerKeyFrame(Cy_Buffer& out, const Cy_XString& type, const Cy_XStrArrayBase* keys)
{
    return AppendKeyFrame(out, "ADDF", type, keys);
}

int32_t BuildAuthFrame(Cy_Buffer& out, const Cy_XString& user, const Cy_XString& credential)
{
    return AppendCommandFrame(out, "AUTH", {TextPiece(user), BytePiece(kPushFieldSeparator), TextPiece(credential)});
}

int32_t BuildSessionFrame(Cy_Buffer& out, const Cy_XString& session)
{
    return AppendCommandFrame(out, "SESS", {TextPiece(session)});
}

int32_t BuildDataRequestFrame(Cy_Buffer& out, const Cy_XString& payload)
{
    return AppendCommandFrame(out, "REQD", {TextPiece(payload)});
}

int32_t BuildByeFrame(Cy_Buffer& out, int32_t final)
{
    static const uint8_t kFinal[] = {'F', 'I', 'N', 'A', 'L'};
    static const uint8_t kTry[] = {'T', 'R', 'Y'};
    if (final == 1)
        return AppendCommandFrame(out, "BYEC", {{kFinal, sizeof kFinal}});
    return AppendCommandFrame(out, "BYEC", {{kTry, sizeof kTry}});
}

int32_t SplitPushKeys(const Cy_XString& text, Cy_XStrArrayBase& keys)
{
    // Every comma ends a key (no collapsing, no separator carried into the
    // next key), quotes group and are dropped, no escape character.
    return keys.Parse(text.GetString(), text.GetLength(), ",", 0, 0, 1, 1, 1, 0);
}

int32_t ParsePushLength(const uint8_t* digits)
{
    // Six digits, the case of every frame, are read here; anything else
    // takes the engine's reading of the text up to its first zero byte.
    if (IsDigits(digits)) {
        int32_t value = 0;
        for (int i = 0; i < kPushLengthDigits; ++i)
            value = value * 10 + (digits[i] - '0');
        return value;
    }
    char text[kPushLengthDigits + 1] = {};
    std::memcpy(text, digits, kPushLengthDigits);
    return Cy_XString(text).ToInt32(10);
}

int32_t PushBodyLength(int32_t length, size_t rest)
{
    // Fewer than five bytes cannot hold command and terminator: such a
    // frame reads as an empty record. The body never runs past what L
    // announces (L - 4 under the unterminated "DATA" rule).
    if (length < 5 || rest < 4)
        return -1;
    const size_t body = rest - 4;
    return int32_t(body < size_t(length - 4) ? body : size_t(length - 4));
}

int32_t ParseFrame(const uint8_t* bytes, size_t count, PushFrameRecord& record)
{
    record.reserved = 0;
    record.command.ReleaseBuffer();
    record.body.SetDataLength(0);
    if (!bytes || count < size_t(kPushLengthDigits)) {
        record.length = 0;
        return -1;
    }
    record.length = ParsePushLength(bytes);
    const int32_t body = PushBodyLength(record.length, count - kPushLengthDigits);
    if (body < 0)
        return 0;
    const uint8_t* command = bytes + kPushLengthDigits;
    record.command.Set(reinterpret_cast<const char*>(command), 4);
    if (body > 0) {
        char* to = record.body.SetDataLength(body);
        if (!to)
            return -1;
        std::memcpy(to, command + 4, size_t(body));
    }
    return 0;
}
