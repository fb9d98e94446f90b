// Cy_Sign's class object, its keyword tables, its script rows, its
// construction, its values and methods, committing and pushing the
// signature and its binding. Input is in Cy_SignInput.cpp, canvases and
// painting in Cy_SignPaint.cpp.
#include "lumwidgets/Display/Cy_Sign.h"

#include "lumwidgets/Common/Cy_ValueBinding.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Display/Cy_ShapeDraw.h"
#include "lumwidgets/Display/Cy_SignMouseMoveEventInfo.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumdata/Cy_Dataset.h"

#include <cctype>
#include <cstring>

// Keeps a signature in two forms: the strokes as a list of paths while it is being drawn, and an
// image in m_value once it is committed. Commit fires onsigned, captures the drawing canvas into
// m_value, may push the bytes to the bound column and then drops the strokes. The m_signed flag
// blocks a second capture until clear resets it. Values come in through set_value or
// NotifyBindColumn, which both decode bytes with Decoded, and go out to the binding through
// PushValue. The script tables tie these accessors and methods to the names scripts use.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Sign, Cy_Component, 0, 1)

Cy_EnumInfo g_Enum_ImageFormat(6, "BMP", 0, 0, "PNG", 1, 0, "JPG", 2, 0, "GIF", 3, 0, "TIF", 4, 0, "BMP,Mono", 5, 0);
// The leading count has to match the keywords that follow, two here and six for the image formats.
// Each keyword is followed by the number the pad stores for it, so "text" is kept as 1.
Cy_EnumInfo g_Enum_DisplaySignedType(2, "image", 0, 0, "text", 1, 0);
Cy_EnumInfo g_Enum_BindUpdateType(2, "valuechange", 0, 0, "afterkillfocus", 1, 0);

namespace {

using namespace cy_widget_style_rows;
using namespace cy_shape_draw;

// The literal is above 0x7FFFFFFF and therefore unsigned; the cast turns it into the negative
// int32_t that a method returns as its result code.
constexpr int32_t kMissingArgument = static_cast<int32_t>(0x8500012b);

// Fixes the category to style, so a row states only what differs. values is the keyword table of
// an enum property and stays null for the others.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO StyleRow(const char* name, uint32_t flags, int32_t typeCode, const char* typeName,
                                     const char* defaultText, const char* help, CyRowValueTable values = nullptr)
{
    return Row<Getter, Setter>(name, flags, typeCode, typeName, defaultText, kCategoryStyle, help, 0, values);
}

// The counterpart for plain values: flags are 0 and the type name is empty, while the category is
// chosen row by row.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO ValueRow(const char* name, int32_t typeCode, const char* defaultText, int32_t category,
                                     const char* help, CyRowValueTable values = nullptr)
{
    return Row<Getter, Setter>(name, 0, typeCode, "", defaultText, category, help, 0, values);
}

}  // namespace

// The array sizes are repeated at the definitions below, so adding a row means changing both. A
// size larger than the rows given would compile and leave zeroed rows at the end. The status and
// pseudo tables are not const because they are sorted in place.
template <>
struct Cy_ScriptTable<Cy_Sign> {
    static const _MAP_OBJPROP_INFO properties[21];
    static const _MAP_OBJMETHOD_INFO methods[5];
    static _MAP_OBJSTATUS_INFO status[4];
    static _MAP_OBJPSEUDO_INFO pseudo[4];
};

// The first four rows and the focus and mouse events point at members of Cy_Component; the pen,
// value and mode rows point at the pad's own accessors. The onsigned row has a getter and no
// setter, since scripts are handed the event object itself.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Sign>::properties[21] = {
    StyleRow<&Cy_Component::get_background, &Cy_Component::set_background>("background", 0x18, 100, "Background", "",
                                                                           "Background Property"),
    StyleRow<&Cy_Component::get_gradation, &Cy_Component::set_gradation>("gradation", 0x8, 100, "Gradations", "",
                                                                         "Gradation Property"),
    StyleRow<&Cy_Component::get_border, &Cy_Component::set_border>("border", 0x18, 100, "Border", "",
                                                                   "Border Property"),
    StyleRow<&Cy_Component::get_color, &Cy_Component::set_color>("color", 0x18, 9, "Color", "", "Color Property"),
    StyleRow<&Cy_Sign::get_strokepen, &Cy_Sign::set_strokepen>("strokepen", 0x8, 100, "Stroke", "1 solid black",
                                                               "StrokePen Property"),
    StyleRow<&Cy_Sign::get_strokejoin, &Cy_Sign::set_strokejoin>("strokejoin", 0x8, 21, "Enum", "bevel",
                                                                 "StrokeJoin Property", &g_Enum_StrokeJoin),
    StyleRow<&Cy_Sign::get_strokecap, &Cy_Sign::set_strokecap>("strokecap", 0x8, 21, "Enum", "flat",
                                                               "StrokeCap Property", &g_Enum_StrokeCap),
    StyleRow<&Cy_Sign::get_miterjoinlimit, &Cy_Sign::set_miterjoinlimit>("miterjoinlimit", 0x8, 100, "Scalar", "3",
                                                                         "MiterJoinLimit Property"),
    CY_ACCESSOR_ROW(ValueRow, Cy_Sign, value, 7, "", kCategoryText, "Value Property", nullptr),
    CY_ACCESSOR_ROW(ValueRow, Cy_Sign, displaynulltext, 1, "", kCategoryText, "Display Null Text Property", nullptr),
    CY_ACCESSOR_ROW(ValueRow, Cy_Sign, displaysignedtext, 1, "", kCategoryText, "Display Signed Text Property",
                    nullptr),
    CY_ACCESSOR_ROW(ValueRow, Cy_Sign, displaysigneddata, 21, "image", kCategoryText, "Display Signed Data Property",
                    &g_Enum_DisplaySignedType),
    CY_ACCESSOR_ROW(ValueRow, Cy_Sign, imageformat, 21, "BMP,Mono", kCategoryBehaviour, "Image Format Property",
                    &g_Enum_ImageFormat),
    CY_ACCESSOR_ROW(ValueRow, Cy_Sign, jpegquality, 0, "100", kCategoryBehaviour, "JpegQuality Property", nullptr),
    CY_ACCESSOR_ROW(ValueRow, Cy_Sign, updatebindingvalue, 21, "valuechange", kCategoryBehaviour,
                    "Update Binding Value Property", &g_Enum_BindUpdateType),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)", 0, 0,
                                                      "lumetra.SetFocusEventInfo"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)", 0, 0,
                                                        "lumetra.KillFocusEventInfo"),
    EventRow<&Cy_Component::onlbuttondown, "onlbuttondown">("onlbuttondown(obj:Object,e:lumetra.MouseEventInfo)", 0, 0,
                                                            "lumetra.MouseEventInfo"),
    EventRow<&Cy_Component::onlbuttonup, "onlbuttonup">("onlbuttonup(obj:Object,e:lumetra.MouseEventInfo)", 0, 0,
                                                        "lumetra.MouseEventInfo"),
    EventRow<&Cy_Component::onmousemove, "onmousemove">("onmousemove(obj:Object,e:lumetra.MouseEventInfo)", 0, 0,
                                                        "lumetra.MouseEventInfo"),
    Row<&Cy_Sign::get_onsigned>("onsigned", CY_PROPFLAG_EVENT | 0x80, kEventType, "Cy_SignMouseMoveEventInfo", "",
                                kCategoryEvent, "onsigned(obj:Object,e:lumetra.EventInfo)", 0),
};

// Each row binds a script name to a member function. Here setFocus comes from the component, and
// the other four are the pad's own methods.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Sign>::methods[5] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_Sign::method_clear>("clear", "clear(bUpdateValue)", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_Sign::method_saveSign>("saveSign", "saveSign()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_Sign::method_saveSignToFile>("saveSignToFile", "saveSignToFile(strFilePath)", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_Sign::method_updateToDataset>("updateToDataset", "updateToDataset()", 0, 0, 1, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Sign>::status[4] = {CY_STATUS_ROWS_FOCUS_MOUSE_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Sign>::pseudo[4] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Sign, Cy_Component, Cy_ScriptTable<Cy_Sign>::properties,
                         Cy_ScriptTable<Cy_Sign>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Sign, Cy_ScriptTable<Cy_Sign>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Sign, Cy_ScriptTable<Cy_Sign>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_Sign::Cy_Sign() = default;

Cy_Sign::~Cy_Sign()
{
    // The canvas goes first, while the pad still holds its paths and values. The OnDestroy call
    // inside a destructor reaches this class's version, not an override in a derived class, whose
    // part is already gone by then.
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

// Releases the pad's own state before the base class tears down the component. The loop names each
// style holder, so a new holder has to be added to it as well.
void Cy_Sign::OnDestroy()
{
    ClearPathList();
    m_value = nullptr;
    for (Cy_StyleProperty* holder : {&strokepen, &strokejoin, &strokecap, &miterjoinlimit})
        holder->Destroy();
    Cy_Component::OnDestroy();
}

// --- style holders -------------------------------------------------------------------------
// The pen's look (kind 4) against how its lines are joined and ended
// (kind 1).

#define CY_DEFINE_SIGN_STYLE_ACCESSORS(name, redraw, Value, ...)                                    \
    int32_t Cy_Sign::get_##name(Cy_Variant& out)                                                    \
    {                                                                                               \
        return GetHeld<Value>(*this, name, out __VA_OPT__(, ) __VA_ARGS__);                         \
    }                                                                                               \
    int32_t Cy_Sign::set_##name(const Cy_Variant& value)                                            \
    {                                                                                               \
        return SetHeld<Value>(*this, name, value, redraw __VA_OPT__(, ) __VA_ARGS__);               \
    }
// The two enum holders pass their keyword table on to the Cy_Enum that Held creates. The stroke
// and the scalar need no extra argument, and __VA_OPT__ then drops the comma.
CY_DEFINE_SIGN_STYLE_ACCESSORS(strokepen, 4, Cy_Stroke)
CY_DEFINE_SIGN_STYLE_ACCESSORS(strokejoin, 1, Cy_Enum, &g_Enum_StrokeJoin)
CY_DEFINE_SIGN_STYLE_ACCESSORS(strokecap, 1, Cy_Enum, &g_Enum_StrokeCap)
CY_DEFINE_SIGN_STYLE_ACCESSORS(miterjoinlimit, 4, Cy_Scalar)
#undef CY_DEFINE_SIGN_STYLE_ACCESSORS

// --- values --------------------------------------------------------------------------------

namespace {

int32_t GiveText(const Cy_XString& text, Cy_Variant& out)
{
    out.Clear();
    out = Cy_Variant(text);
    return 0;
}

// The reverse of SetMode: the stored number goes back to its keyword, so a displaysigneddata of 1
// reads as "text".
int32_t GiveKeyword(const Cy_EnumInfo& table, int value, Cy_Variant& out)
{
    return GiveText(table.ConvToName(value), out);
}

}  // namespace

// Hands out the image object itself, or a null object when the pad holds none, whereas set_value
// takes encoded bytes.
int32_t Cy_Sign::get_value(Cy_Variant& out)
{
    out.Clear();
    out.SetObject(m_value.Get(), 0);
    return 0;
}

namespace {

// The image the bytes of value decode to, or null: a failed decoding
// never replaces what the pad holds.
Cy_ObjectPtrT<Cy_ImageObject> Decoded(const Cy_Variant& value)
{
    // Only a blob is tried; text, numbers and null give no image. Decoding counts as successful
    // only when SetImageBuffer returns exactly 1.
    if (value.Deref().GetTag() != CY_VT_BLOB)
        return nullptr;
    Cy_ObjectPtrT<Cy_ImageObject> image(new Cy_ImageObject);
    if (!image || image->SetImageBuffer(value.Deref().GetBlobRaw()) != 1)
        return nullptr;
    return image;
}

}  // namespace

// Changes the image alone: the strokes and m_signed stay as they are, and nothing is pushed to the
// binding. While IsInit() holds, the value is not taken at all.
int32_t Cy_Sign::set_value(const Cy_Variant& value)
{
    if (IsInit())
        return 0;
    // A null value empties the pad; bytes that decode to no image leave it
    // as it was.
    if (value.IsEmptyOrNull()) {
        m_value = nullptr;
    } else if (Cy_ObjectPtrT<Cy_ImageObject> image = Decoded(value)) {
        m_value = image;
    } else {
        // Leaves before the redraw, as nothing on the pad has changed.
        return 0;
    }
    Redraw(4);
    return 0;
}

int32_t Cy_Sign::get_displaynulltext(Cy_Variant& out)
{
    return GiveText(m_nullText, out);
}

int32_t Cy_Sign::set_displaynulltext(const Cy_Variant& value)
{
    // The text is stored even while IsInit() holds; only the redraw is left out then. This differs
    // from set_value, which ignores the whole assignment.
    m_nullText = value.Deref().ToString();
    if (!IsInit())
        Redraw(1);
    return 0;
}

int32_t Cy_Sign::get_displaysignedtext(Cy_Variant& out)
{
    return GiveText(m_signedText, out);
}

int32_t Cy_Sign::set_displaysignedtext(const Cy_Variant& value)
{
    m_signedText = value.Deref().ToString();
    if (!IsInit())
        Redraw(1);
    return 0;
}

// Shared by the three keyword properties. A word the table doesn't know sets the fallback instead
// of keeping the old mode: an unknown displaysigneddata, for example, goes back to showing the
// image. Only displaysigneddata asks for a redraw; the image format and the push mode are stored
// silently.
int32_t Cy_Sign::SetMode(int32_t& field, const Cy_EnumInfo& table, int fallback, const Cy_Variant& value,
                         bool redraw)
{
    field = table.ConvToValue(value.Deref().ToString().GetString(), fallback);
    if (redraw && !IsInit())
        Redraw(1);
    return 0;
}

int32_t Cy_Sign::get_displaysigneddata(Cy_Variant& out)
{
    return GiveKeyword(g_Enum_DisplaySignedType, m_signedData, out);
}

int32_t Cy_Sign::set_displaysigneddata(const Cy_Variant& value)
{
    return SetMode(m_signedData, g_Enum_DisplaySignedType, kShowImage, value, true);
}

int32_t Cy_Sign::get_imageformat(Cy_Variant& out)
{
    return GiveKeyword(g_Enum_ImageFormat, m_imageFormat, out);
}

int32_t Cy_Sign::set_imageformat(const Cy_Variant& value)
{
    return SetMode(m_imageFormat, g_Enum_ImageFormat, kFormatMonoBmp, value, false);
}

int32_t Cy_Sign::get_updatebindingvalue(Cy_Variant& out)
{
    return GiveKeyword(g_Enum_BindUpdateType, m_bindUpdate, out);
}

int32_t Cy_Sign::set_updatebindingvalue(const Cy_Variant& value)
{
    return SetMode(m_bindUpdate, g_Enum_BindUpdateType, kOnValueChange, value, false);
}

int32_t Cy_Sign::get_jpegquality(Cy_Variant& out)
{
    out.Clear();
    out = Cy_Variant(m_jpegQuality);
    return 0;
}

int32_t Cy_Sign::set_jpegquality(const Cy_Variant& value)
{
    // Takes effect at the next saveSignToFile, which passes the number on together with the image
    // format. An image already held in m_value is not encoded again.
    m_jpegQuality = value.Deref().ToInt32();
    return 0;
}

// The event object is made on the first read, so until then m_onsigned is null and FireSigned has
// to test for it.
int32_t Cy_Sign::get_onsigned(Cy_Variant& out)
{
    if (!m_onsigned) {
        m_onsigned = new Cy_EventObject;
        if (m_onsigned)
            m_onsigned->SetName("onsigned");
    }
    out.Clear();
    out.SetObject(m_onsigned.Get(), 0);
    return 0;
}

// --- strokes, committing and pushing ----------------------------------------------------------

int32_t Cy_Sign::AddPathDataList(Cy_PainterPath* path)
{
    // A path becomes the current one only after the list has accepted it, so m_current always
    // refers to a listed stroke. A null path or a failed Add changes nothing, and the result is 0
    // either way.
    if (path && m_strokes.Add(path) >= 0)
        m_current = path;
    return 0;
}

// The list and m_current are reset together; otherwise m_current would go on naming a path the pad
// no longer lists.
void Cy_Sign::ClearPathList()
{
    m_strokes = Cy_ObjectArray();
    m_current = nullptr;
}

// Does nothing unless events are enabled, a handler is attached and at least one stroke exists, so
// saving an empty pad stays silent.
void Cy_Sign::FireSigned()
{
    const int strokes = m_strokes.Get() ? m_strokes.Get()->GetCount() : 0;
    if (!enableEvent || !m_onsigned || m_onsigned->GetHandlerCount() <= 0 || strokes < 1)
        return;
    // A handler is script code and may drop the last other reference to the pad or to its event
    // object. The two holds keep both alive until FireEvent returns.
    const Cy_ObjectPtrT<Cy_Sign> keep(this);
    const Cy_ObjectPtrT<Cy_EventObject> hold(m_onsigned);
    const Cy_ObjectPtrT<Cy_SignMouseMoveEventInfo> info(new Cy_SignMouseMoveEventInfo(m_strokes));
    if (info)
        (void)hold->FireEvent(this, info.Get(), 0);
}

// Order matters here. The event comes first because its info is built from the strokes, the push
// needs the new m_value, and the strokes are dropped last.
void Cy_Sign::Commit()
{
    FireSigned();
    // The event has already fired at this point, so a pad that is still marked as signed reports
    // its strokes again but keeps the image it captured before.
    if (!m_strokes.Get() || m_signed)
        return;
    Cy_Variant captured;
    (void)SaveCanvasToImageObject(m_drawing.Get(), captured);
    // Only a captured image replaces m_value; when the capture yields none, the earlier image
    // stays.
    if (auto* image = dynamic_cast<Cy_ImageObject*>(captured.Deref().ToObject()))
        m_value = image;
    // Stays set until method_clear resets it, which is what limits the capture to one per
    // signature.
    m_signed = 1;
    // With afterkillfocus nothing is pushed from here; the script can still push at a time of its
    // own choosing with updateToDataset.
    if (m_bindUpdate == kOnValueChange)
        (void)PushValue();
    ClearPathList();
    Redraw(4);
}

// Sends the image as encoded bytes under the property name "value". No image, a failed encoding
// and an empty buffer all send null, which empties the bound value. True means that
// ChangePropertyValue returned 0.
bool Cy_Sign::PushValue()
{
    Cy_Variant value;
    Cy_Buffer bytes;
    if (m_value && m_value->GetImageBuffer(&bytes) == 1 && bytes.GetLength() > 0)
        value.SetBinary(bytes);
    else
        value.SetNULL();
    return ChangePropertyValue(Cy_XString("value"), value) == 0;
}

// --- methods -------------------------------------------------------------------------------

int32_t Cy_Sign::method_clear(const Cy_Variant* args, int argc, Cy_Variant&)
{
    ClearPathList();
    // Without a true argument only the strokes go, and the image and the bound column keep their
    // content. With one, m_value is emptied before the push, so PushValue sends null.
    if (args && argc > 0 && args[0].Deref().ToBoolean()) {
        m_value = nullptr;
        if (m_bindUpdate == kOnValueChange)
            (void)PushValue();
    }
    // Lets the next Commit capture again.
    m_signed = 0;
    Redraw(4);
    return 0;
}

int32_t Cy_Sign::method_saveSign(const Cy_Variant*, int, Cy_Variant&)
{
    Commit();
    return 0;
}

namespace {

// A relative name is one inside the documents folder. The saving
// normalises it and checks where it really lands, so a name that climbs
// out ("../x") counts as anywhere else: trusted paths or the user only.
Cy_XString InDocuments(const Cy_XString& given)
{
    // Absolute means a leading slash or backslash, a drive such as "C:", or a scheme marked by
    // "://". The cast to uint8_t is needed because isalpha is undefined for negative char values,
    // which bytes outside ASCII can be.
    const char* text = given.GetString();
    const bool absolute = text[0] == '/' || text[0] == '\\' || (std::isalpha(uint8_t(text[0])) && text[1] == ':') ||
                          std::strstr(text, "://") != nullptr;
    if (absolute || given.IsEmpty())
        return given;
    // "sign.png" becomes the documents path followed directly by "sign.png". No separator is put
    // in between, so the folder path has to end with one.
    Cy_XString inside = Cy_SystemUtil::GetMyDocumentPath();
    inside += given;
    return inside;
}

}  // namespace

// Writes the drawing canvas, not m_value, in the chosen format. Handlers of onsigned run first, as
// in Commit, but the strokes stay and m_signed is not set, so the signature can still be committed
// afterwards.
int32_t Cy_Sign::method_saveSignToFile(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return kMissingArgument;
    FireSigned();
    (void)SaveCanvasToImage(m_drawing.Get(), m_imageFormat, m_jpegQuality, InDocuments(args[0].Deref().ToString()),
                            result);
    // The script gets a boolean in every case: whatever else the saving left in result is turned
    // into false.
    if (result.Deref().GetTag() != CY_VT_BOOLEAN)
        result.SetBoolean(false);
    return 0;
}

// Pushes at once, whatever updatebindingvalue says, and without a Commit: strokes not yet captured
// are not part of what is sent.
int32_t Cy_Sign::method_updateToDataset(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(PushValue());
    return 0;
}

// --- binding -------------------------------------------------------------------------------

Cy_Variant Cy_Sign::GetBindableProperties()
{
    // The same name is tested in NotifyBindColumn and sent by PushValue; the three have to agree
    // for the binding to work in both directions.
    return Cy_Variant(Cy_XString("value"));
}

// The incoming side of the binding. It sets m_value directly and never calls PushValue, so a
// change in the dataset is not written back to it. The result is 0 only when a new image was taken
// over.
int Cy_Sign::NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int)
{
    if (propertyName != "value")
        return -1;
    Cy_Variant cell = cy_value_binding::BoundCell(dataset, row, column);
    if (!m_value)
        return -1;
    Cy_ObjectPtrT<Cy_ImageObject> image = Decoded(cell);
    if (!image)
        return -1;
    m_value = image;
    Redraw(4);
    return 0;
}
