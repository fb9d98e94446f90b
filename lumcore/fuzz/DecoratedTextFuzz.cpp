// Fuzzes decorated strings: the bytes up to the first NUL are markup, the
// bytes after it a script of queries and edits. Hunts for crashes, hangs,
// leaks and undefined behaviour in the markup reader and writer, the run
// algorithms and the sub-string and character-index members. It aborts when
// a law breaks:
//   - after the read and after every edit each kind's runs keep the run
//     invariant (alternating, touching, from 0 to the text length);
//   - a sub-string's text is the text's own slice and its runs keep the
//     invariant;
//   - markup just read is written so that it reads back to the same text
//     and runs and writes the same bytes again, except that equal runs
//     which touch come back joined (a second empty pair of one kind at the
//     place of the first takes its pending run away and leaves the run it
//     had cut in two halves); after edits the written markup gives every
//     byte the same decoration (adjacent equal runs and pending runs have
//     no stable written form) and is a fixed point after one more round.
//     Three things the markup cannot carry are left out: a lone CR (it has
//     no written form), a run boundary between CR and LF (the pair is
//     written as one escape) and a value holding ">" (written unescaped, it
//     ends its tag); colours compare by their written form, which drops the
//     alpha (two touching colours that differ in alpha alone are written
//     alike and read back as one run, so that markup is only a fixed point
//     after one more round). Markup of text that is no XML character data
//     reads back as plain text.
#include "lumpaint/PlatformLib/GraphicValue/Cy_DecoratedXString.h"

#include "FuzzInput_p.h"
#include "tests/PlatformLib/GraphicValue/DecoratedTextCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using K = Cy_DecoratedXString;

void Require(bool law)
{
    if (!law)
        std::abort();
}

void RequireRuns(const Cy_DecoratedXString& s) { Require(CheckRuns(s).empty()); }

// Whether the written markup can carry this string exactly.
bool RoundTrips(const Cy_DecoratedXString& s)
{
    const char* text = s.GetText().GetString();
    const int length = s.GetText().GetLength();
    for (int i = 0; i < length; ++i) {
        if (text[i] == '\r' && (i + 1 == length || text[i + 1] != '\n'))
            return false;
        if (text[i] == '\0')
            return false;
    }
    for (const CY_DECORATE_ENTRY& entry : s.GetDecorateTable()->entries) {
        for (const CY_DECORATE_NODE* node = entry.points.GetHead(); node; node = node->next) {
            if (node->point.value.GetTag() == CY_VT_STRING && std::strchr(node->point.value.ToString().GetString(), '>'))
                return false;
            const int at = node->point.position;
            if (at > 0 && at < length && text[at - 1] == '\r' && text[at] == '\n')
                return false;
        }
    }
    return true;
}

// A kind's decoration byte by byte: the decorated runs with pending runs
// dropped and equal neighbours joined, colours by their written form.
std::string NormalRuns(const Cy_DecoratedXString& s, int kind)
{
    std::string out;
    int lastEnd = -1;
    std::string lastValue;
    for (const CY_DECORATE_NODE* node = s.GetDecorateTable()->entries[kind].points.GetHead(); node && node->next;
         node = node->next->next) {
        const int from = node->point.position;
        const int to = node->next->point.position;
        if (from == to)
            continue;
        std::string value = DecorateValueText(node->point.value);
        if (kind == K::KindColor || kind == K::KindOutlineColor)
            value = value.substr(value.size() > 6 ? value.size() - 6 : 0);
        if (from == lastEnd && value == lastValue) {
            out.resize(out.rfind('-') + 1);
        } else {
            out += " " + std::to_string(from) + "-";
        }
        out += std::to_string(to) + ":" + value;
        lastEnd = to;
        lastValue = value;
    }
    return out;
}

// A kind's runs with pending runs kept and touching runs of one value
// joined: what markup just read can carry.
std::string JoinedRuns(const Cy_DecoratedXString& s, int kind)
{
    struct Run {
        int from;
        int to;
        std::string value;
    };
    std::vector<Run> runs;
    for (const CY_DECORATE_NODE* node = s.GetDecorateTable()->entries[kind].points.GetHead(); node && node->next;
         node = node->next->next) {
        Run run{node->point.position, node->next->point.position, DecorateValueText(node->point.value)};
        Run* last = runs.empty() ? nullptr : &runs.back();
        if (last && last->from < last->to && run.from < run.to && last->value == run.value)
            last->to = run.to;
        else
            runs.push_back(run);
    }
    std::string out;
    for (const Run& run : runs)
        out += (out.empty() ? "" : " ") + std::to_string(run.from) + "-" + std::to_string(run.to) + ":" + run.value;
    return out;
}

// Whether two touching colour runs differ in their alpha alone: written
// alike, they read back as one run, so the markup changes once more.
bool AlphaJoinsRuns(const Cy_DecoratedXString& s)
{
    for (const int kind : {int(K::KindColor), int(K::KindOutlineColor)}) {
        const CY_DECORATE_NODE* last = nullptr;
        for (const CY_DECORATE_NODE* node = s.GetDecorateTable()->entries[kind].points.GetHead(); node && node->next;
             node = node->next->next) {
            if (node->point.position == node->next->point.position)
                continue;
            if (last && last->next->point.position == node->point.position && !last->point.value.IsEmpty() &&
                !node->point.value.IsEmpty() && last->point.value.ToUInt32() != node->point.value.ToUInt32() &&
                (last->point.value.ToUInt32() & 0xFFFFFF) == (node->point.value.ToUInt32() & 0xFFFFFF))
                return true;
            last = node;
        }
    }
    return false;
}

// strict: the runs themselves must come back (markup just read); otherwise
// the decoration they give the bytes, and the markup is a fixed point after
// one more round.
void CheckRoundTrip(const Cy_DecoratedXString& s, bool strict)
{
    if (!s.HasRuns() || !RoundTrips(s))
        return;
    const Cy_XString written = s.ToString(1);
    const Cy_DecoratedXStringPtr again(new Cy_DecoratedXString(written.GetString(), -1, 1));
    Require(again);
    // Edits can bring in text that is no XML character data (a lone
    // surrogate half, U+FFFE); its markup then reads back plain.
    if (!again->HasRuns()) {
        Require(again->GetText() == written);
        return;
    }
    RequireRuns(*again);
    Require(again->GetText() == s.GetText());
    const Cy_XString rewritten = again->ToString(1);
    if (strict && !AlphaJoinsRuns(s)) {
        Require(rewritten == written);
    } else {
        const Cy_DecoratedXStringPtr third(new Cy_DecoratedXString(rewritten.GetString(), -1, 1));
        Require(third && third->ToString(1) == rewritten);
    }
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind) {
        const bool colour = kind == K::KindColor || kind == K::KindOutlineColor;
        if (strict && !colour)
            Require(JoinedRuns(*again, kind) == JoinedRuns(s, kind));
        else
            Require(NormalRuns(*again, kind) == NormalRuns(s, kind));
    }
}

void CheckSub(const Cy_DecoratedXStringPtr& sub)
{
    if (sub)
        RequireRuns(*sub);
}

Cy_XString Piece(FuzzInput& in)
{
    static const char* const pieces[] = {"x", "\xea\xb0\x80", "<b v='1'>y</b>", "\\n", "-", "<fc v='red'></fc>",
                                         "\r\n", "<i v='2'>zz</i>w", ""};
    return Cy_XString(pieces[in.Range(9)]);
}

void Edit(Cy_DecoratedXString& s, FuzzInput& in)
{
    const int length = s.GetText().GetLength();
    const int position = in.Range(length + 3) - 1;
    const int count = in.Range(8) - 1;
    const Cy_XString piece = Piece(in);
    switch (in.Range(14)) {
    case 0:
        s.Insert(position, piece.GetString(), -1, 0);
        break;
    case 1:
        s.Insert(position, piece.GetString(), -1, 1);
        break;
    case 2:
        s.Delete(position, count);
        break;
    case 3:
        s.Replace(position, count, piece.GetString(), -1, in.Range(2));
        break;
    case 4:
        s.ReplaceChar(position, count, piece.GetString(), piece.GetLength());
        break;
    case 5:
        s.InsertChar(position, piece.GetString(), piece.GetLength());
        break;
    case 6:
        s.Concatenate(piece, in.Range(2));
        break;
    case 7:
        s.DeleteW(position, count);
        break;
    case 8:
        s.InsertW(position, piece, in.Range(2));
        break;
    case 9:
        s.Remove("-", in.Range(3));
        break;
    case 10:
        s.Replace("x", -1, piece.GetString(), -1, in.Range(2));
        break;
    case 11: {
        const Cy_DecoratedXString copy(s);
        s.Insert(position, copy);
        break;
    }
    case 12:
        s.ReplaceW(position, count, piece.GetString(), -1, in.Range(2));
        break;
    default:
        s.Insert(position, char16_t(in.Byte() | (in.Byte() << 8)));
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 13))
        return 0;
    const auto* bytes = reinterpret_cast<const char*>(data);
    const size_t markupLength = strnlen(bytes, size);
    const Cy_XString markup(bytes, int(markupLength));
    FuzzInput in(data + markupLength, size - markupLength);
    in.Byte();  // the NUL

    Cy_DecoratedXStringPtr s(new Cy_DecoratedXString(markup.GetString(), -1, 1));
    if (!s)
        return 0;
    if (!s->IsDecorated()) {
        Require(s->GetText() == markup);
        return 0;
    }
    RequireRuns(*s);
    CheckRoundTrip(*s, true);

    for (int step = 0; step < 24 && !in.Empty(); ++step) {
        const int length = s->GetText().GetLength();
        const int start = in.Range(length + 3) - 1;
        const int count = in.Range(length + 3) - 1;
        switch (in.Range(6)) {
        case 0: {
            s->DecorateGetValue(in.Range(CY_DECORATE_TABLE::KindCount), start);
            Cy_VariantArray values;
            s->DecorateGetValueW(start, values);
            Require(values.GetCount() == CY_DECORATE_TABLE::KindCount);
            break;
        }
        case 1: {
            const Cy_DecoratedXStringPtr sub = s->Mid(start, count, 1);
            Require(sub && sub->GetText() == s->GetText().Mid(start, count));
            CheckSub(sub);
            break;
        }
        case 2:
            CheckSub(s->Left(count, 1));
            CheckSub(s->LeftW(count, 1));
            break;
        case 3:
            CheckSub(s->MidW(start, count, 1));
            CheckSub(s->RightW(count, 1));
            break;
        case 4:
            s->GetFixIndex(start);
            s->GetWCharByteSizeFromXPos(start, count, Cy_XString());
            break;
        default:
            Edit(*s, in);
            RequireRuns(*s);
            break;
        }
    }
    CheckRoundTrip(*s, false);
    return 0;
}
