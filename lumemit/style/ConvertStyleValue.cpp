// The five style-value converters over the engine's style-value classes.
#include "lumemit/style/ConvertStyleValue.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/text/TextEncoders.h"

#include <initializer_list>
#include <vector>

namespace lumemit {

namespace {

// Closes one quoted argument and opens the next: the fields 1 and solid become 1","solid, which
// the outer quotes of the caller complete.
constexpr const char kFieldSeparator[] = "\",\"";

// The fields as script string pieces: each escaped, joined by the
// separator; already-joined lists are joined as they are.
Cy_XString JoinFields(const std::vector<Cy_XString>& fields, bool escape = true)
{
    Cy_XString joined;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i)
            joined += kFieldSeparator;
        // Each field is escaped before joining, so the quotes of the separator stay unescaped.
        // ConvertBorder turns escaping off because its parts come from ConvertLine, already
        // escaped and joined.
        joined += escape ? EscapeScriptString(fields[i]) : fields[i];
    }
    return joined;
}

// Loads the value into a fresh object of the class, blank-separated; null
// when the class does not take it.
template <typename T>
Cy_ObjectPtrT<T> Loaded(const Cy_XString& value)
{
    Cy_ObjectPtrT<T> object(new T());
    // A negative answer means the class refused the text; the converters then return their
    // defaults.
    if (object->Load(value, Cy_XString(" ")) < 0)
        return Cy_ObjectPtrT<T>();
    return object;
}

// A property that is an object value, as its text; "" otherwise, and for
// a part left unset (whose text is "undefined").
Cy_XString ObjectText(const Cy_Object& owner, const char* name, Cy_Object** held = nullptr)
{
    // When the property cannot be read, held is not written, so a caller must set it to null
    // beforehand.
    Cy_Variant property;
    if (owner.GetProperty(Cy_XString(name), property) < 0)
        return Cy_XString();
    const Cy_Variant& value = property.Deref();
    Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr;
    // Handed out even when the text turns out to be "undefined" and "" is returned; the caller has
    // to judge the object by itself.
    if (held)
        *held = object;
    Cy_XString text;
    if (object)
        (void)object->ConvToString(text);
    return text.Compare("undefined") == 0 ? Cy_XString() : text;
}

// A property that is a text value; "" otherwise.
Cy_XString StringText(const Cy_Object& owner, const char* name)
{
    // Object values give "" here, as text values do in ObjectText, so each property must be read
    // with the function that fits its kind.
    Cy_Variant property;
    if (owner.GetProperty(Cy_XString(name), property) < 0)
        return Cy_XString();
    const Cy_Variant& value = property.Deref();
    return value.GetTag() == CY_VT_STRING ? value.GetStringRaw() : Cy_XString();
}

// The two blank-separated parts of a text.
void SplitPair(const Cy_XString& text, Cy_XString& first, Cy_XString& second)
{
    Cy_XString rest = text;
    rest.Trim();
    const int blank = rest.Find(" ", 0);
    // A single word goes to first and leaves second empty. Of three words, the last two stay
    // together in second.
    first = blank < 0 ? rest : rest.Left(blank);
    second = blank < 0 ? Cy_XString() : rest.Mid(blank + 1);
    // Further blanks between the parts end up at the front of second: "10  20" is first cut into
    // "10" and " 20".
    second.Trim();
}

// A position part: its keyword's percentage, digits or a percentage as
// written, else "0".
Cy_XString PositionPart(const Cy_XString& part, const char* start, const char* middle, const char* end)
{
    if (part.CompareNoCase(start) == 0)
        return Cy_XString("0");
    if (part.CompareNoCase(middle) == 0)
        return Cy_XString("50");
    if (part.CompareNoCase(end) == 0)
        return Cy_XString("100");
    // The emptiness test must come first, because the last character is read at length - 1. "25%"
    // and "12" stay as written, while "12px" falls through to "0".
    if (!part.IsEmpty() && (IsAllDigits(part) || part.GetAt(part.GetLength() - 1) == '%'))
        return part;
    return Cy_XString("0");
}

// The file of an image written URL(...), its quotes dropped.
Cy_XString ImageFile(const Cy_XString& image)
{
    // The shortest complete form, URL(), has five characters. Other text is taken for a plain file
    // name and returned unchanged.
    if (image.GetLength() < 5 || image.Left(3).CompareNoCase("URL") != 0)
        return image;
    // Single quotes are tried first, then double quotes, then bare parentheses. The last quote
    // closes the name, so a quote inside the name stays part of it.
    int open = image.Find("'", 0);
    int close = open >= 0 ? image.ReverseFind('\'') : -1;
    if (open < 0) {
        open = image.Find("\"", 0);
        close = open >= 0 ? image.ReverseFind('"') : -1;
    }
    if (open < 0) {
        open = image.Find("(", 0);
        close = open >= 0 ? image.Find(")", open + 1) : -1;
    }
    if (open < 0)
        return image;
    // Without a closing mark the name runs to the end of the text. A lone quote is found by both
    // searches, which makes close equal to open.
    if (close <= open)
        close = image.GetLength();
    // For URL('a.png') open is 4 and close is 10, so five characters from position 5 are taken.
    return image.Mid(open + 1, close - open - 1);
}

Cy_XString BackgroundColor(const Cy_BackGround& background)
{
    Cy_Object* held = nullptr;
    const Cy_XString text = ObjectText(background, "color", &held);
    // The cast gives null both for an unset color and for an object of another class; either way
    // the field stays empty.
    auto* color = dynamic_cast<Cy_Color*>(held);
    if (!color)
        return Cy_XString();
    Cy_XString gradation;
    (void)color->GetGradationColor(gradation);
    // A gradation is passed on in its own text; the RGBA form below is for plain colors only.
    if (gradation.Compare(text) == 0)
        return text;
    Cy_XString rgba;
    (void)color->GetRGBAColor(rgba);
    // Fully transparent black is written as no color at all.
    return rgba.Compare("#00000000") == 0 ? Cy_XString() : rgba;
}

}  // namespace

Cy_XString ConvertAccessibility(const Cy_XString& value)
{
    // The order is role, enable, desclevel, label, description, action, and the script side takes
    // the fields by position. A value that does not load gives these defaults.
    std::vector<Cy_XString> fields{"", "true", "all", "", "", ""};
    const Cy_ObjectPtrT<Cy_Accessibility> object = Loaded<Cy_Accessibility>(value);
    if (object) {
        // The names run parallel to fields. The null at index 1 stands for enable, which is no
        // text value and is read separately below.
        const char* const names[] = {"role", nullptr, "desclevel", "label", "description", "action"};
        for (size_t i = 0; i < fields.size(); ++i) {
            if (!names[i])
                continue;
            const Cy_XString text = StringText(*object, names[i]);
            // An empty text must not replace a default; desclevel would otherwise lose its "all".
            if (!text.IsEmpty())
                fields[i] = text;
        }
        Cy_Variant enable;
        // Only an integer 0 switches the field to "false"; a missing property or a value of
        // another kind leaves "true".
        if (object->GetProperty(Cy_XString("enable"), enable) >= 0 && enable.Deref().GetTag() == CY_VT_INT32 &&
            enable.Deref().GetInt32Raw() == 0)
            fields[1] = "false";
    }
    return JoinFields(fields);
}

Cy_XString ConvertBackground(const Cy_XString& value)
{
    // The order is color, image, repeat, edge x, edge y, position x, position y, clientonly.
    std::vector<Cy_XString> fields{"", "", "", "0", "0", "0", "0", "true"};
    const Cy_ObjectPtrT<Cy_BackGround> object = Loaded<Cy_BackGround>(value);
    if (object) {
        fields[0] = BackgroundColor(*object);
        fields[1] = ImageFile(ObjectText(*object, "image"));
        fields[2] = ObjectText(*object, "repeat");
        Cy_XString edgeX, edgeY;
        SplitPair(ObjectText(*object, "imageedge"), edgeX, edgeY);
        // Each edge is replaced on its own, so an imageedge of "5" gives "5" and keeps "0" for the
        // second.
        if (!edgeX.IsEmpty())
            fields[3] = edgeX;
        if (!edgeY.IsEmpty())
            fields[4] = edgeY;
        Cy_XString x, y;
        SplitPair(ObjectText(*object, "position"), x, y);
        // PositionPart supplies the "0" for a missing part, so no emptiness test is needed here.
        // The text "right 25%" gives "100" and "25%".
        fields[5] = PositionPart(x, "left", "center", "right");
        fields[6] = PositionPart(y, "top", "middle", "bottom");
        const Cy_XString clientOnly = ObjectText(*object, "clientonly");
        if (!clientOnly.IsEmpty())
            fields[7] = clientOnly;
    }
    return JoinFields(fields);
}

Cy_XString ConvertLine(const Cy_XString& value)
{
    // The order is width, style, color, color2. ConvertBorder relies on these four fields for each
    // of its lines.
    std::vector<Cy_XString> fields{"0", "none", "", ""};
    const Cy_ObjectPtrT<Cy_LineType> object = Loaded<Cy_LineType>(value);
    if (object) {
        Cy_XString width = ObjectText(*object, "width");
        // The width is passed as a bare number: "2px" becomes "2".
        width.Replace("px", "");
        fields[0] = width.IsEmpty() ? Cy_XString("0") : width;
        fields[1] = ObjectText(*object, "style");
        fields[2] = ObjectText(*object, "color");
        fields[3] = ObjectText(*object, "color2");
    }
    return JoinFields(fields);
}

Cy_XString ConvertBorder(const Cy_XString& value)
{
    std::vector<Cy_XString> lines;
    for (const Cy_XString& part : SplitOptionList(value)) {
        // A border has at most four lines, so at most 16 fields come out; further parts are
        // ignored.
        if (lines.size() == 4)
            break;
        lines.push_back(ConvertLine(part));
    }
    // Escaping again would damage the separators inside each line. If the value has no parts the
    // result is "", which a caller of ConvertStyleValue cannot tell from a property without a
    // converter.
    return JoinFields(lines, false);
}

Cy_XString ConvertBorderType(const Cy_XString& value)
{
    // The order is type, radiusx, radiusy, then the corners lefttop, righttop, leftbottom,
    // rightbottom.
    std::vector<Cy_XString> fields{"", "0", "0", "false", "false", "false", "false"};
    const Cy_ObjectPtrT<Cy_BorderType> object = Loaded<Cy_BorderType>(value);
    if (object) {
        fields[0] = ObjectText(*object, "type");
        const char* const radii[] = {"radiusx", "radiusy"};
        for (int i = 0; i < 2; ++i) {
            const Cy_XString text = ObjectText(*object, radii[i]);
            fields[size_t(1 + i)] = text.IsEmpty() ? Cy_XString("0") : text;
        }
        const char* const corners[] = {"lefttop", "righttop", "leftbottom", "rightbottom"};
        bool anyTrue = false;
        for (int i = 0; i < 4; ++i) {
            const Cy_XString text = ObjectText(*object, corners[i]);
            fields[size_t(3 + i)] = text.IsEmpty() ? Cy_XString("false") : text;
            anyTrue = anyTrue || fields[size_t(3 + i)].Compare("true") == 0;
        }
        // When no corner is "true", whether unset or given as "false", all four become "true".
        // With lefttop alone set, the corners stay "true", "false", "false", "false".
        if (!anyTrue)
            for (int i = 0; i < 4; ++i)
                fields[size_t(3 + i)] = "true";
    }
    return JoinFields(fields);
}

Cy_XString ConvertStyleValue(const Cy_XString& name, const Cy_XString& value)
{
    // The comparison counts case, so "Background" finds no converter and gives "".
    if (name.Compare("accessibility") == 0)
        return ConvertAccessibility(value);
    if (name.Compare("background") == 0)
        return ConvertBackground(value);
    if (name.Compare("border") == 0)
        return ConvertBorder(value);
    if (name.Compare("bordertype") == 0)
        return ConvertBorderType(value);
    if (name.Compare("line") == 0)
        return ConvertLine(value);
    return Cy_XString();
}

}  // namespace lumemit
