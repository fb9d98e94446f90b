// Cy_GraphicPathData: the segment list, the path text reader and writer,
// the script methods, and the flattening into painter paths.
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>

// Keeps a path as an ordered list of segment objects and moves it between path text, script calls
// and painter paths. Text is cut into tokens by Split and turned into segments by Load, and
// GetValue prints the list back. The script methods check their arguments and call the typed
// builders, which append to the same list. Segments keep their numbers as given, relative or
// absolute; only GetPainterPath resolves them, against a current point that it carries from
// segment to segment.
CY_IMPLEMENT_CLASS_OBJECT(Cy_GraphicPathData, Cy_Object, 0)

namespace {

constexpr auto kPathDataMethodRows = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_GraphicPathData::method_clear>("clear", "clear()"),
    CyMethodRow<&Cy_GraphicPathData::method_getCount>("getCount", "getCount()"),
    CyMethodRow<&Cy_GraphicPathData::method_getSegment>("getSegment", "getSegment(nIndex)"),
    CyMethodRow<&Cy_GraphicPathData::method_insertSegment>("insertSegment",
                                                           "insertSegment(nIndex,objGraphicPathSegment)"),
    CyMethodRow<&Cy_GraphicPathData::method_replaceSegment>("replaceSegment",
                                                            "replaceSegment(nIndex,objGraphicPathSegmen)"),
    CyMethodRow<&Cy_GraphicPathData::method_deleteSegment>("deleteSegment", "deleteSegment(nIndex)"),
    CyMethodRow<&Cy_GraphicPathData::method_appendSegment>("appendSegment", "appendSegment(objGraphicPathSegmen)"),
    CyMethodRow<&Cy_GraphicPathData::method_moveTo>("moveTo", "moveTo(nX,nY,bAbs)"),
    CyMethodRow<&Cy_GraphicPathData::method_lineTo>("lineTo", "lineTo(nX,nYt,bAbs)"),
    CyMethodRow<&Cy_GraphicPathData::method_horizontalLineTo>("horizontalLineTo", "horizontalLineTo(nX,bAbs)"),
    CyMethodRow<&Cy_GraphicPathData::method_verticalLineTo>("verticalLineTo", "verticalLineTo(nY,bAbs)"),
    CyMethodRow<&Cy_GraphicPathData::method_curveTo>("curveTo", "curveTo(nCx1,nCy1,nCx2,nCy2,nX,nY,bAbs)"),
    CyMethodRow<&Cy_GraphicPathData::method_arcTo>("arcTo",
                                                   "arcTo(nRx,nRy,nAngle,bLargearcflag,bSweepflag,nX,nY,bAbs)"),
    CyMethodRow<&Cy_GraphicPathData::method_closePath>("closePath", "closePath()"),
});
// The member map macro takes a property table as well, so a class without properties passes one of
// length zero.
constexpr std::array<_MAP_OBJPROP_INFO, 0> kPathDataPropRows{};

// Script result codes.
constexpr int32_t kWrongArgCount = int32_t(0x8500012b);
constexpr int32_t kWrongClass = 0x05000001;
// What the coordinate methods answer when the arguments do not give the
// coordinates.
constexpr int32_t kNotGiven = 0x7fffffff;

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char ToUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Numbers a command letter reads, or -1 for a letter that is no command.
int NumberCount(char letter)
{
    // Each count has to agree with the reads in ReadSegment, which takes its tokens without a
    // bounds check of its own; Load checks the token list against this count beforehand.
    switch (ToUpper(letter)) {
    case 'M':
    case 'L':
    case 'T':
        return 2;
    case 'H':
    case 'V':
        return 1;
    case 'C':
        return 6;
    case 'S':
    case 'Q':
        return 4;
    case 'A':
        return 7;
    case 'Z':
        return 0;
    default:
        return -1;
    }
}

float ToSingle(const Cy_Variant& value)
{
    return float(value.ToDouble());
}

int ToAbs(const Cy_Variant* args, int argc, int at)
{
    // A missing flag means absolute. The index differs from call to call because the flag follows
    // either a Point in one argument or x and y in two.
    return argc > at ? args[at].ToBoolean() : 1;
}

Cy_GraphicPathSegment* SegmentOf(const Cy_Variant& value)
{
    // The class is tested before the cast, since a script can pass any value here. The callers
    // turn null into their error code.
    Cy_Object* object = value.ToObject();
    if (!object || !object->IsInstanceOf(Cy_GraphicPathSegment::_TypeCode()))
        return nullptr;
    return static_cast<Cy_GraphicPathSegment*>(object);
}

// A script Point: its integer x and y. The point class is known here only by
// its type name, before ("Cy_PointObject") or after ("Point") the registry
// names it, and read through its properties.
bool PointOf(const Cy_Variant& value, float& x, float& y)
{
    Cy_Object* object = value.ToObject();
    if (!object || !(object->IsInstanceOf("Point") || object->IsInstanceOf("Cy_PointObject")))
        return false;
    // x and y are written only on success, so a caller's starting zeros survive a false answer.
    // Fractions do not pass this way, while plain number arguments keep theirs through ToSingle.
    Cy_Variant vx;
    Cy_Variant vy;
    object->GetProperty(Cy_XString("x"), vx);
    object->GetProperty(Cy_XString("y"), vy);
    x = float(vx.ToInt32());
    y = float(vy.ToInt32());
    return true;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GraphicPathData, Cy_Object, kPathDataPropRows, kPathDataMethodRows)

Cy_GraphicPathData::~Cy_GraphicPathData() = default;

const char* Cy_GraphicPathData::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Cy_GraphicPathData::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_GraphicPathData::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

// --- the segment list ----------------------------------------------------------------

Cy_GraphicPathSegmentPtr Cy_GraphicPathData::GetSegment(int index) const
{
    // The cast relies on the list being filled through AppendSegment, InsertSegment and
    // ReplaceSegment, which accept segments only. The builders pass the index they got from
    // Append, which may be -1, and test the pointer before they use it.
    return static_cast<Cy_GraphicPathSegment*>(m_segments.GetAt(index));
}

int Cy_GraphicPathData::AppendSegment(Cy_GraphicPathSegmentPtr segment)
{
    return m_segments.Add(segment.Get());
}

int Cy_GraphicPathData::InsertSegment(int index, Cy_GraphicPathSegmentPtr segment)
{
    // Tested before Create, so a negative index does not lead to an array being made.
    if (index < 0)
        return -1;
    Cy_ObjectArrayObject* array = m_segments.Create();
    return array ? array->InsertAt(index, Cy_ObjectPtr(segment.Get())) : -1;
}

int Cy_GraphicPathData::ReplaceSegment(int index, Cy_GraphicPathSegmentPtr segment)
{
    // Here 0 means success and 1 failure, unlike appending and inserting, which answer an index or
    // -1.
    if (index < 0 || index >= Count())
        return 1;
    return m_segments->SetAt(index, Cy_ObjectPtr(segment.Get())) ? 0 : 1;
}

int Cy_GraphicPathData::DeleteSegment(int index, int n)
{
    // The answer is the number of segments left undeleted: 0 when the removal worked, the full n
    // when it did not.
    if (!m_segments.Get())
        return n;
    return m_segments->RemoveAt(index, n) ? 0 : n;
}

void Cy_GraphicPathData::Clear()
{
    m_segments.Release();
}

int Cy_GraphicPathData::Append(char type, int bAbs)
{
    // The letter's case and the relative flag have to be set together: GetValue prints the letter
    // while GetPainterPath obeys the flag, so a mismatch would make text and drawing differ. type
    // must be upper case, as the shift to lower case assumes it: 'M' becomes 'm'.
    Cy_GraphicPathSegmentPtr segment(new Cy_GraphicPathSegment);
    if (!segment)
        return -1;
    segment->SetType(bAbs ? type : char(type - 'A' + 'a'));
    segment->SetRelative(bAbs ? 0 : 1);
    return AppendSegment(segment);
}

int Cy_GraphicPathData::MoveTo(float x, float y, int bAbs)
{
    // The segment joins the list first and is filled in afterwards through the pointer to the same
    // object. The MoveTo to ArcTo builders all work in this order.
    const int index = Append('M', bAbs);
    if (Cy_GraphicPathSegmentPtr s = GetSegment(index)) {
        s->SetX(x);
        s->SetY(y);
    }
    return index;
}

int Cy_GraphicPathData::LineTo(float x, float y, int bAbs)
{
    const int index = Append('L', bAbs);
    if (Cy_GraphicPathSegmentPtr s = GetSegment(index)) {
        s->SetX(x);
        s->SetY(y);
    }
    return index;
}

int Cy_GraphicPathData::HorizontalLineTo(float x, int bAbs)
{
    // Only x is set, because GetPainterPath takes y for this command from the current point.
    const int index = Append('H', bAbs);
    if (Cy_GraphicPathSegmentPtr s = GetSegment(index))
        s->SetX(x);
    return index;
}

int Cy_GraphicPathData::VerticalLineTo(float y, int bAbs)
{
    // Only y is set; the drawing keeps the current x.
    const int index = Append('V', bAbs);
    if (Cy_GraphicPathSegmentPtr s = GetSegment(index))
        s->SetY(y);
    return index;
}

int Cy_GraphicPathData::CurveTo(float cx1, float cy1, float cx2, float cy2, float x, float y, int bAbs)
{
    const int index = Append('C', bAbs);
    if (Cy_GraphicPathSegmentPtr s = GetSegment(index)) {
        s->SetCx1(cx1);
        s->SetCy1(cy1);
        s->SetCx2(cx2);
        s->SetCy2(cy2);
        s->SetX(x);
        s->SetY(y);
    }
    return index;
}

int Cy_GraphicPathData::ArcTo(float rx, float ry, float angle, int large, int sweep, float x, float y, int bAbs)
{
    const int index = Append('A', bAbs);
    if (Cy_GraphicPathSegmentPtr s = GetSegment(index)) {
        s->SetRx(rx);
        s->SetRy(ry);
        s->SetAngle(angle);
        s->SetLargeArcFlag(large);
        s->SetSweepFlag(sweep);
        s->SetX(x);
        s->SetY(y);
    }
    return index;
}

// Always the lower-case letter with relative 0: a close has no coordinates.
int Cy_GraphicPathData::ClosePath()
{
    // Built without Append, which would tie the lower-case letter to a relative flag of 1.
    Cy_GraphicPathSegmentPtr segment(new Cy_GraphicPathSegment);
    if (!segment)
        return -1;
    segment->SetType('z');
    return AppendSegment(segment);
}

// --- path text -------------------------------------------------------------------------

int32_t Cy_GraphicPathData::Split(const Cy_XString& text, Cy_XStrArray& tokens)
{
    // Letters become tokens of their own, and numbers end at a blank, a comma, a letter or a minus
    // sign. "M10-20L5,6" gives M, 10, -20, L, 5 and 6.
    const char* bytes = text.GetString();
    const int length = text.GetLength();
    int start = 0;
    auto flush = [&](int end) {
        // Neighbouring separators, as in "10, 20", leave an empty range, which adds no token. Load
        // relies on this when it reads the first character of each token.
        if (end > start) {
            Cy_XString token = text.Mid(start, end - start);
            token.Trim();
            if (!token.IsEmpty())
                (void)tokens.Add(token);
        }
    };
    for (int i = 0; i < length; ++i) {
        const char c = bytes[i];
        if (IsAsciiLetter(c)) {
            flush(i);
            (void)tokens.Add(bytes + i, 1);
            start = i + 1;
        } else if (c == ' ' || c == ',') {
            flush(i);
            start = i + 1;
        } else if (c == '-' && i > 0) {
            // A minus straight after a number ends that number and starts the next. After a letter
            // or a separator, start already stands on the minus, so there is nothing to flush. The
            // test for i > 0 keeps this index inside the text.
            const char before = bytes[i - 1];
            if (!IsAsciiLetter(before) && before != ' ' && before != ',') {
                flush(i);
                start = i;
            }
        }
    }
    // The last number has no separator behind it to end it.
    flush(length);
    return 0;
}

namespace {

// Reads the numbers of command letter from tokens[first...] into a new
// segment, in the order the path text gives them.
Cy_GraphicPathSegment* ReadSegment(char letter, const Cy_XStrArray& tokens, int first)
{
    Cy_GraphicPathSegment* s = new Cy_GraphicPathSegment;
    if (!s)
        return nullptr;
    // Both readers count from first, so k is the place of the number within its command.
    auto number = [&](int k) { return tokens.GetAt(first + k).ToDouble(); };
    auto flag = [&](int k) { return tokens.GetAt(first + k).ToBoolean() ? 1 : 0; };
    s->SetType(letter);
    // Keeps the same pairing as Append: a lower-case letter goes with relative 1.
    s->SetRelative(letter >= 'a' && letter <= 'z' ? 1 : 0);
    switch (ToUpper(letter)) {
    case 'M':
    case 'L':
    case 'T':
        s->SetX(number(0));
        s->SetY(number(1));
        break;
    case 'H':
        s->SetX(number(0));
        break;
    case 'V':
        s->SetY(number(0));
        break;
    case 'C':
        s->SetCx1(number(0));
        s->SetCy1(number(1));
        s->SetCx2(number(2));
        s->SetCy2(number(3));
        s->SetX(number(4));
        s->SetY(number(5));
        break;
    case 'S':
        // The single control point of S goes into the second pair and that of Q into the first;
        // GetValue and GetPainterPath read them from the same places.
        s->SetCx2(number(0));
        s->SetCy2(number(1));
        s->SetX(number(2));
        s->SetY(number(3));
        break;
    case 'Q':
        s->SetCx1(number(0));
        s->SetCy1(number(1));
        s->SetX(number(2));
        s->SetY(number(3));
        break;
    case 'A':
        s->SetRx(number(0));
        s->SetRy(number(1));
        s->SetAngle(number(2));
        s->SetLargeArcFlag(flag(3));
        s->SetSweepFlag(flag(4));
        s->SetX(number(5));
        s->SetY(number(6));
        break;
    default:
        break;
    }
    return s;
}

// Path text has no spelling for a number that is not finite ("nan" and "inf"
// would read back as letters), so those are written as 0 and as the largest
// single-precision value of their sign.
double W(double v)
{
    if (std::isnan(v))
        return 0;
    if (std::isinf(v))
        return v > 0 ? double(FLT_MAX) : -double(FLT_MAX);
    return v;
}

}  // namespace

// The scan keeps the last command letter so that bare numbers repeat it.
// Every step moves forward at least one token: a command takes its letter
// and its numbers, a repetition its numbers; a close takes no numbers, so a
// number after it is skipped rather than repeating the close on the same
// token forever.
int32_t Cy_GraphicPathData::Load(const Cy_XString& text, const Cy_XString&)
{
    // The old path goes before the text is looked at, so blank text answers 0 and leaves an empty
    // path.
    Clear();
    Cy_XString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return 0;

    Cy_XStrArray tokens;
    Split(trimmed, tokens);
    const int count = tokens.GetCount();
    char last = 0;
    int32_t result = 0;
    int i = 0;
    while (i < count) {
        const char first = tokens.GetAt(i).GetAt(0);
        char letter;
        int numbersAt;
        if (IsAsciiLetter(first)) {
            // An unknown letter is stepped over and last stays as it was, so in "L 1 2 B 3 4" the
            // numbers 3 and 4 make a second L.
            if (NumberCount(first) < 0) {
                ++i;
                continue;
            }
            letter = first;
            numbersAt = i + 1;
        } else if (i > 0 && last && NumberCount(last) > 0) {
            letter = last;
            numbersAt = i;
        } else {
            ++i;
            continue;
        }
        const int numbers = NumberCount(letter);
        // A command short of numbers fails the whole load: in "L 1 2 3" the repeated L finds only
        // the 3 and needs two. The test also keeps ReadSegment inside the token list.
        if (numbersAt + numbers > count) {
            result = -1;
            break;
        }
        Cy_GraphicPathSegmentPtr segment(ReadSegment(letter, tokens, numbersAt));
        if (!segment || AppendSegment(segment) < 0) {
            result = -1;
            break;
        }
        last = letter;
        // A C at token 0 has its numbers at 1 to 6, so the scan goes on at 7.
        i = numbersAt + numbers;
    }
    // Loading is all or nothing: segments read before the error are dropped too.
    if (result != 0)
        Clear();
    return result;
}

void Cy_GraphicPathData::SetValue(const Cy_XString& text)
{
    // The result code is dropped, so text that fails to load shows up as an empty path.
    Load(text, Cy_XString());
}

Cy_XString Cy_GraphicPathData::GetValue() const
{
    // Numbers are written with one decimal, so 1.26 comes back from the text as 1.3. A move to
    // (10, 20.5) and a close give "M 10.0 20.5 z".
    Cy_XString text;
    Cy_XString segmentText;
    for (int i = 0; i < Count(); ++i) {
        Cy_GraphicPathSegmentPtr s = GetSegment(i);
        if (!s)
            continue;
        const char type = s->GetType();
        switch (ToUpper(type)) {
        case 'M':
        case 'L':
        case 'T':
            segmentText.Format("%c %.1f %.1f ", type, W(s->GetX()), W(s->GetY()));
            break;
        case 'H':
            segmentText.Format("%c %.1f ", type, W(s->GetX()));
            break;
        case 'V':
            segmentText.Format("%c %.1f ", type, W(s->GetY()));
            break;
        case 'C':
            segmentText.Format("%c %.1f %.1f %.1f %.1f %.1f %.1f ", type, W(s->GetCx1()), W(s->GetCy1()), W(s->GetCx2()),
                         W(s->GetCy2()), W(s->GetX()), W(s->GetY()));
            break;
        case 'S':
            segmentText.Format("%c %.1f %.1f %.1f %.1f ", type, W(s->GetCx2()), W(s->GetCy2()), W(s->GetX()),
                         W(s->GetY()));
            break;
        case 'Q':
            segmentText.Format("%c %.1f %.1f %.1f %.1f ", type, W(s->GetCx1()), W(s->GetCy1()), W(s->GetX()),
                         W(s->GetY()));
            break;
        case 'A':
            // The two flags are printed as integers, and ReadSegment turns them back into 0 or 1.
            segmentText.Format("%c %.1f %.1f %.1f %d %d %.1f %.1f ", type, W(s->GetRx()), W(s->GetRy()),
                         W(s->GetAngle()), s->GetLargeArcFlag(), s->GetSweepFlag(), W(s->GetX()), W(s->GetY()));
            break;
        case 'Z':
            segmentText.Format("%c ", type);
            break;
        default:
            // This continues the for loop, not the switch. Falling through to the append would add
            // the text of the previous segment a second time.
            continue;
        }
        text += segmentText;
    }
    // Each segment's text ends in a blank; this takes off the last one.
    text.Trim();
    return text;
}

int32_t Cy_GraphicPathData::Save(Cy_XString& out, const Cy_XString&) const
{
    out = GetValue();
    return 0;
}

// --- script methods ----------------------------------------------------------------------

int32_t Cy_GraphicPathData::method_clear(const Cy_Variant*, int, Cy_Variant& result)
{
    // The count is read before clearing, so the script learns how many segments went.
    result.Set(int32_t(Count()));
    Clear();
    return 0;
}

int32_t Cy_GraphicPathData::method_getCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(Count()));
    return 0;
}

int32_t Cy_GraphicPathData::method_getSegment(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // An index without a segment answers this null with code 0; only a missing argument gives an
    // error code.
    result.SetNULL();
    if (argc < 1)
        return kWrongArgCount;
    if (Cy_GraphicPathSegmentPtr s = GetSegment(args[0].ToInt32()))
        result.SetObject(s.Get(), 0);
    return 0;
}

int32_t Cy_GraphicPathData::method_insertSegment(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(-1));
    if (argc < 2)
        return kWrongArgCount;
    Cy_GraphicPathSegment* segment = SegmentOf(args[1]);
    if (!segment)
        return kWrongClass;
    result.Set(int32_t(InsertSegment(args[0].ToInt32(), segment)));
    return 0;
}

int32_t Cy_GraphicPathData::method_replaceSegment(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // True stands for failure here, in line with ReplaceSegment, which answers 0 when the segment
    // was replaced.
    result.SetBoolean(1);
    if (argc < 2)
        return kWrongArgCount;
    Cy_GraphicPathSegment* segment = SegmentOf(args[1]);
    if (!segment)
        return kWrongClass;
    result.SetBoolean(ReplaceSegment(args[0].ToInt32(), segment));
    return 0;
}

int32_t Cy_GraphicPathData::method_deleteSegment(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(0));
    if (argc < 1)
        return kWrongArgCount;
    // Without a second argument one segment is deleted.
    const int n = argc > 1 ? args[1].ToInt32() : 1;
    result.Set(int32_t(DeleteSegment(args[0].ToInt32(), n)));
    return 0;
}

int32_t Cy_GraphicPathData::method_appendSegment(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(-1));
    if (argc < 1)
        return kNotGiven;
    Cy_GraphicPathSegment* segment = SegmentOf(args[0]);
    if (!segment)
        return kWrongArgCount;
    result.Set(int32_t(AppendSegment(segment)));
    return 0;
}

// (Point [, bAbs]) or (x, y [, bAbs]). A single argument that is no Point
// gives no coordinates: the segment goes to (0, 0) and the code says so.
int32_t Cy_GraphicPathData::MoveOrLine(char type, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(-1));
    if (argc < 1)
        return kWrongArgCount;
    float x = 0;
    float y = 0;
    int bAbs = 1;
    int32_t code = 0;
    // The Point form is tried first because it decides where the flag sits: index 1 in
    // moveTo(point, 0), index 2 in moveTo(10, 20, 0).
    if (PointOf(args[0], x, y)) {
        bAbs = ToAbs(args, argc, 1);
    } else if (argc >= 2) {
        x = ToSingle(args[0]);
        y = ToSingle(args[1]);
        bAbs = ToAbs(args, argc, 2);
    } else {
        code = kNotGiven;
    }
    // The segment is appended even when no coordinates were given, so a valid index can come with
    // a non-zero code.
    result.Set(int32_t(type == 'M' ? MoveTo(x, y, bAbs) : LineTo(x, y, bAbs)));
    return code;
}

int32_t Cy_GraphicPathData::method_moveTo(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return MoveOrLine('M', args, argc, result);
}

int32_t Cy_GraphicPathData::method_lineTo(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return MoveOrLine('L', args, argc, result);
}

int32_t Cy_GraphicPathData::method_horizontalLineTo(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(-1));
    if (argc < 1)
        return kWrongArgCount;
    result.Set(int32_t(HorizontalLineTo(ToSingle(args[0]), ToAbs(args, argc, 1))));
    return 0;
}

int32_t Cy_GraphicPathData::method_verticalLineTo(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(-1));
    if (argc < 1)
        return kWrongArgCount;
    result.Set(int32_t(VerticalLineTo(ToSingle(args[0]), ToAbs(args, argc, 1))));
    return 0;
}

// Three Points [, bAbs] or six numbers [, bAbs]; three to five arguments
// that are not three Points append a curve of zeros.
int32_t Cy_GraphicPathData::method_curveTo(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(-1));
    if (argc < 3)
        return kWrongArgCount;
    float p[6] = {};
    // The test stops at the first argument that is no Point. Coordinates already put in p do no
    // harm: the number form overwrites all six, and the short form passes zeros of its own.
    if (PointOf(args[0], p[0], p[1]) && PointOf(args[1], p[2], p[3]) && PointOf(args[2], p[4], p[5])) {
        result.Set(int32_t(CurveTo(p[0], p[1], p[2], p[3], p[4], p[5], ToAbs(args, argc, 3))));
        return 0;
    }
    // Too few arguments for the number form, so the appended curve is all zeros and absolute.
    if (argc < 6) {
        result.Set(int32_t(CurveTo(0, 0, 0, 0, 0, 0, 1)));
        return kNotGiven;
    }
    for (int i = 0; i < 6; ++i)
        p[i] = ToSingle(args[i]);
    result.Set(int32_t(CurveTo(p[0], p[1], p[2], p[3], p[4], p[5], ToAbs(args, argc, 6))));
    return 0;
}

// (rx, ry, angle, large, sweep, Point [, bAbs]) or (..., x, y [, bAbs]);
// six arguments whose sixth is no Point end the arc at (0, 0).
int32_t Cy_GraphicPathData::method_arcTo(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(-1));
    if (argc < 6)
        return kWrongArgCount;
    const float rx = ToSingle(args[0]);
    const float ry = ToSingle(args[1]);
    const float angle = ToSingle(args[2]);
    // Both flags are brought to 0 or 1, the form in which GetValue later prints them.
    const int large = args[3].ToBoolean() ? 1 : 0;
    const int sweep = args[4].ToBoolean() ? 1 : 0;
    float x = 0;
    float y = 0;
    int bAbs = 1;
    // The flag follows the end point, so it is at index 6 after a Point and at index 7 after two
    // numbers.
    if (PointOf(args[5], x, y)) {
        bAbs = ToAbs(args, argc, 6);
    } else if (argc >= 7) {
        x = ToSingle(args[5]);
        y = ToSingle(args[6]);
        bAbs = ToAbs(args, argc, 7);
    }
    result.Set(int32_t(ArcTo(rx, ry, angle, large, sweep, x, y, bAbs)));
    return 0;
}

int32_t Cy_GraphicPathData::method_closePath(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(ClosePath()));
    return 0;
}

// --- painter paths -----------------------------------------------------------------------

namespace {

// The arc rotation in whole degrees, truncated toward zero; defined for any
// stored value.
int WholeDegrees(double angle)
{
    // Tested first, since a NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(angle))
        return 0;
    // The limits keep the cast in range: 359.9 becomes 359, -0.5 becomes 0 and 1e10 becomes
    // INT32_MAX.
    if (angle >= 2147483647.0)
        return INT32_MAX;
    if (angle <= -2147483648.0)
        return INT32_MIN;
    return int(angle);
}

}  // namespace

// One pass over the segments with a current point, starting at (0, 0):
//   - a painter path is opened when a drawing command finds none open;
//   - M ends an open path that has segments (left open) and moves;
//   - Z closes and ends an open path that has segments, keeping the point;
//   - relative commands add the current point to each coordinate they use;
//   - T reflects the last control point when C, Q, S or T came just before;
//     S draws a quadratic curve through its second control point.
Cy_ObjectArray GetPainterPath(const Cy_GraphicPathData* pathData)
{
    Cy_ObjectArray paths;
    if (!pathData || pathData->Count() == 0)
        return paths;

    // current, control and previous carry the drawing state from one segment to the next. control
    // means something only right after a curve command, which is why previous is kept beside it.
    Cy_PointF current;
    Cy_PointF control;
    char previous = 0;
    Cy_PainterPathPtr open;
    int segmentsInOpen = 0;

    // A path without drawn segments is not handed out, so two moves in a row add nothing. The
    // array takes the path before open lets go of it, and the reset makes the next drawing command
    // start a new one.
    auto finish = [&](int32_t kind) {
        if (open && segmentsInOpen > 0) {
            open->SetKind(kind);
            (void)paths.Add(open.Get());
        }
        open.Release();
        segmentsInOpen = 0;
    };

    for (int i = 0; i < pathData->Count(); ++i) {
        Cy_GraphicPathSegmentPtr s = pathData->GetSegment(i);
        if (!s)
            continue;
        const char type = ToUpper(s->GetType());
        if (NumberCount(type) < 0)
            continue;
        // The offset is taken before current changes, so all coordinates of one segment are
        // relative to the point where it starts. With current at (10, 10), a relative end of (5,
        // 0) is (15, 10).
        const double ox = s->GetRelative() ? current.x : 0;
        const double oy = s->GetRelative() ? current.y : 0;
        const Cy_PointF end(s->GetX() + ox, s->GetY() + oy);
        if (type == 'M') {
            finish(Cy_PainterPath::kOpen);
            // A move only records the point; the next drawing command puts it into a path as its
            // start.
            current = end;
            previous = type;
            continue;
        }
        if (type == 'Z') {
            finish(Cy_PainterPath::kClosed);
            // The current point is left alone, so a command after the close starts a new path from
            // where the last one ended.
            previous = type;
            continue;
        }

        // Opened only now, so moves and closes on their own create no painter path.
        if (!open)
            open = new Cy_PainterPath;
        Cy_PainterPath* p = open.Get();
        if (!p)
            break;
        switch (type) {
        case 'L':
            // A line adds just its end, so the first one in a path has to add the start as well.
            // "M 0 0 L 10 0 L 10 10" gives three points. The curve and arc calls take the start as
            // an argument instead.
            if (segmentsInOpen == 0)
                p->AddPoint(current);
            current = end;
            p->AddPoint(current);
            break;
        case 'H':
            if (segmentsInOpen == 0)
                p->AddPoint(current);
            // Only x is taken from end; y stays that of the current point, whatever the offset
            // added to it.
            current.x = end.x;
            p->AddPoint(current);
            break;
        case 'V':
            if (segmentsInOpen == 0)
                p->AddPoint(current);
            current.y = end.y;
            p->AddPoint(current);
            break;
        case 'C': {
            const Cy_PointF c1(s->GetCx1() + ox, s->GetCy1() + oy);
            const Cy_PointF c2(s->GetCx2() + ox, s->GetCy2() + oy);
            p->AddBezier(current, c1, c2, end);
            // Kept for a T that may follow, which mirrors this second control point.
            control = c2;
            current = end;
            break;
        }
        case 'Q': {
            const Cy_PointF c1(s->GetCx1() + ox, s->GetCy1() + oy);
            p->AddBezier(current, c1, end);
            control = c1;
            current = end;
            break;
        }
        case 'S': {
            const Cy_PointF c2(s->GetCx2() + ox, s->GetCy2() + oy);
            p->AddBezier(current, c2, end);
            control = c2;
            current = end;
            break;
        }
        case 'T': {
            const bool smooth = previous == 'C' || previous == 'Q' || previous == 'S' || previous == 'T';
            // Mirrors the control point through the current point: with current (10, 0) and
            // control (5, 8) it is (15, -8). Without a curve before it, the control point falls on
            // the start and the curve runs straight to its end.
            const Cy_PointF c1 = smooth ? Cy_PointF(2 * current.x - control.x, 2 * current.y - control.y) : current;
            p->AddBezier(current, c1, end);
            // The mirrored point is stored in turn, so a run of T commands goes on mirroring from
            // one to the next.
            control = c1;
            current = end;
            break;
        }
        case 'A':
            p->AddArc(current, s->GetRx(), s->GetRy(), WholeDegrees(s->GetAngle()), s->GetLargeArcFlag(),
                      s->GetSweepFlag(), end);
            current = end;
            break;
        default:
            break;
        }
        // Reached by drawing commands only, as moves and closes have left the loop body earlier.
        // finish needs this count to tell a drawn path from an empty one.
        ++segmentsInOpen;
        previous = type;
    }
    // A path still being drawn when the segments run out is handed over as an open one.
    finish(Cy_PainterPath::kOpen);
    return paths;
}

CY_PUBLISH_CLASS(Platform, 64, "GraphicPathData", Cy_GraphicPathData, 0, CY_CLASSGROUP_GRAPHICS)
