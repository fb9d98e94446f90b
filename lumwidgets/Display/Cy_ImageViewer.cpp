// The image viewer's class, its "stretch" keywords, its script surface as
// rows, its values, the image it shows and the player's methods, and
// loading an image from a local file. Input and the state machines are in
// Cy_ImageViewerInput.cpp, painting in Cy_ImageViewerPaint.cpp.
#include "lumwidgets/Display/Cy_ImageViewer.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"

#include "lumwidgets/Common/Cy_LocalFileAccess.h"
#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <algorithm>

// Binds script names to getters, setters and methods through constant tables, then implements the
// values behind them. Setters store first and ask for a repaint only once the component has
// finished initialising, so a form can set values in any order while it is built. A new image
// reaches the picture either through set_image or through loadFromFile; both stop the player and
// clear its prepared flag, leaving the next paint to start afresh. The flags m_loadedFromFile and
// m_imageChanged carry what happened here over to painting. Teardown runs in the opposite
// direction: player, resampled copy, then picture and alignment.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ImageViewer, Cy_Component, 0, 1)

Cy_StyledEnumInfo g_Enum_ImageStretch(3, "none", 0, 0, "fit", 1, 0, "fixaspectratio", 2, 0);

namespace {

using namespace cy_widget_style_rows;

constexpr uint32_t kValueRow = 0x2000;
// Rows carrying this flag name a getter and no setter, as displaytext, imagewidth and imageheight
// do.
constexpr uint32_t kReadOnlyRow = 0x60;

// Shortens the rows of the viewer's own values by fixing the category to kCategoryText. Support
// defaults to 1, and wordwrap and resampling pass 0 instead; an enum row must also hand over its
// keyword table, since values is null otherwise.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO ValueRow(const char* name, uint32_t flags, int32_t typeCode, const char* typeName,
                                     const char* defaultText, const char* help, int32_t support = 1,
                                     CyRowValueTable values = nullptr)
{
    return Row<Getter, Setter>(name, flags, typeCode, typeName, defaultText, kCategoryText, help, support, values);
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ImageViewer> {
    // The bounds are written out here and again at the definitions, so a row added to a table
    // means changing both numbers.
    static const _MAP_OBJPROP_INFO properties[21];
    static const _MAP_OBJMETHOD_INFO methods[4];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[4];
};

// Fourteen value rows are followed by seven event rows, which makes the 21. The default texts
// repeat what a new viewer holds: "-1" is the initial m_repeatCount, "none" is kStretchNone and
// "center middle" is what the constructor loads. Change a default in both places, or the table
// will describe a value the object does not have.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ImageViewer>::properties[21] = {
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999", kCategoryState,
                                                                  "TabOrder Property", 1),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, 2, "", "true", kCategoryState,
                                                                "TabStop Property", 1),
    Row<&Cy_Component::get_text, &Cy_Component::set_text>("text", 0, 1, "", "", kCategoryText, "Text Property", 1),
    Row<&Cy_Component::get_expr, &Cy_Component::set_expr>("expr", 0, 1, "Expr", "", kCategoryText, "Expr Property", 1),
    Row<&Cy_Component::get_displaytext>("displaytext", kReadOnlyRow, 28, "", "", kCategoryText, "DisplayText Property",
                                        1),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>("focusborder", kStyleRow, 100, "LineType", "",
                                                                        kCategoryStyle, "FocusBorder Property", 0),
    Row<&Cy_ImageViewer::get_imagewidth>("imagewidth", kReadOnlyRow, 3, "", "0", kCategoryText, "Image Width Property",
                                         1),
    Row<&Cy_ImageViewer::get_imageheight>("imageheight", kReadOnlyRow, 3, "", "0", kCategoryText,
                                          "Image Height Property", 1),
    ValueRow<&Cy_ImageViewer::get_repeatcount, &Cy_ImageViewer::set_repeatcount>("repeatcount", 0, 0, "", "-1",
                                                                                 "Repeatcount Property"),
    ValueRow<&Cy_ImageViewer::get_image, &Cy_ImageViewer::set_image>("image", kValueRow, 7, "Picture", "",
                                                                     "Image Property"),
    ValueRow<&Cy_ImageViewer::get_imagealign, &Cy_ImageViewer::set_imagealign>("imagealign", kValueRow, 100, "Align",
                                                                               "center middle", "Imagealign Property"),
    ValueRow<&Cy_ImageViewer::get_stretch, &Cy_ImageViewer::set_stretch>("stretch", kValueRow, 21, "Enum", "none",
                                                                         "Stretch Property", 1, &g_Enum_ImageStretch),
    ValueRow<&Cy_ImageViewer::get_wordwrap, &Cy_ImageViewer::set_wordwrap>(
        "wordwrap", kValueRow, 21, "Enum", "none", "WordWrap Property", 0, &g_Enum_WordWrapType),
    ValueRow<&Cy_ImageViewer::get_resampling, &Cy_ImageViewer::set_resampling>("resampling", 0, 2, "", "FALSE",
                                                                               "Resampling Property", 0),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)", 1, 0,
                                                      "lumetra.SetFocusEventInfo"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)", 1, 0,
                                                        "lumetra.KillFocusEventInfo"),
    EventRow<&Cy_Component::onclick, "onclick">("onclick( obj:Object, e:lumetra.ClickEventInfo )", 1, 0,
                                                "lumetra.ClickEventInfo"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)", 1, 0,
                                                            "lumetra.MouseEventInfo"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)", 1, 0,
                                                        "lumetra.MouseEventInfo"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)", 1, 0,
                                                    "lumetra.KeyEventInfo"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)", 1, 0,
                                                "lumetra.KeyEventInfo"),
};

// The signature text is not what checks the arguments: the viewer's methods receive args and argc
// and test the count themselves. That is how loadFromFile can be called with strUrl alone.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_ImageViewer>::methods[4] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_ImageViewer::method_repeatStart>("repeatStart", "repeatStart(nCount)", 1, 1, 1, 0x0),
    CyMethodRow<&Cy_ImageViewer::method_repeatStop>("repeatStop", "repeatStop()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_ImageViewer::method_loadFromFile>("loadFromFile", "loadFromFile(strUrl, bResize)", 1, 2, 0,
                                                      0x0),
};

// Sorted by name in place on first use; the empty row is the normal state.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_ImageViewer>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_ImageViewer>::pseudo[4] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ImageViewer, Cy_Component, Cy_ScriptTable<Cy_ImageViewer>::properties,
                         Cy_ScriptTable<Cy_ImageViewer>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_ImageViewer, Cy_ScriptTable<Cy_ImageViewer>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_ImageViewer, Cy_ScriptTable<Cy_ImageViewer>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_ImageViewer::Cy_ImageViewer() : m_picture(new Cy_Picture(this)), m_imageAlign(new Cy_Align(this))
{
    // The same text as the default in the imagealign row, so an alignment never set by a script
    // agrees with its declared default.
    if (m_imageAlign)
        m_imageAlign->Init(Cy_XString("center middle"));
}

Cy_ImageViewer::~Cy_ImageViewer()
{
    // The player first: it must not step over a picture that goes. An
    // image loaded from a file belongs to the picture's image, which frees
    // it; it is not freed here a second time.
    (void)m_animation.StopAnigif();
    DestroyComponentCanvas(this);
    // Inside a destructor this call resolves to the viewer's own OnDestroy, even when the object
    // was of a derived class, so a derived class must release its own members itself.
    OnDestroy();
    SetParentObject(nullptr);
}

// The player stops before the image it steps over is released, and the resampled copy goes before
// the picture it was made from. The base class comes last, after the viewer has let go of its own
// objects. Code that can run later tests m_picture or m_imageAlign before using them.
void Cy_ImageViewer::OnDestroy()
{
    (void)m_animation.StopAnigif();
    m_animationPrepared = 0;
    UnloadResampledImage();
    m_picture.Release();
    m_imageAlign.Release();
    Cy_Component::OnDestroy();
}

// The base class does the work; its answer is dropped and the hook reports 0 whatever happened.
int32_t Cy_ImageViewer::OnCreateCanvas(Cy_Object* made, Cy_Object* parent)
{
    (void)Cy_Component::OnCreateCanvas(made, parent);
    return 0;
}

int32_t Cy_ImageViewer::OnDestroyCanvas(Cy_Object* gone)
{
    (void)Cy_Component::OnDestroyCanvas(gone);
    return 0;
}

Cy_Canvas* Cy_ImageViewer::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Plain);
}

// The child index is ignored, so the role is the same for whatever part is asked about.
int Cy_ImageViewer::GetAccessibleRole(int)
{
    return kRoleStaticText;
}

void Cy_ImageViewer::RedrawIfCreated()
{
    // IsInit() is true while the component is still being set up; a value set then is only stored,
    // and the first paint picks it up.
    if (!IsInit())
        Redraw(4);
}

// --- values ---------------------------------------------------------------------------------

int32_t Cy_ImageViewer::get_imagewidth(Cy_Variant& out)
{
    // The picture always holds an image object; without a loaded image
    // there is no size to tell.
    const Cy_ImagePtr image = m_picture ? m_picture->GetImageObject() : Cy_ImagePtr();
    // Without a loaded image out is left exactly as the caller passed it, and the call still
    // returns 0, so the return value does not tell whether a width was written.
    if (image && image->GetLoadedImage())
        out = Cy_Variant(int32_t(image->Width()));
    return 0;
}

int32_t Cy_ImageViewer::get_imageheight(Cy_Variant& out)
{
    // The picture always holds an image object; without a loaded image
    // there is no size to tell.
    const Cy_ImagePtr image = m_picture ? m_picture->GetImageObject() : Cy_ImagePtr();
    // As with the width, out stays untouched when nothing is loaded.
    if (image && image->GetLoadedImage())
        out = Cy_Variant(int32_t(image->Height()));
    return 0;
}

int32_t Cy_ImageViewer::get_repeatcount(Cy_Variant& out)
{
    out = Cy_Variant(m_repeatCount);
    return 0;
}

int32_t Cy_ImageViewer::set_repeatcount(const Cy_Variant& value)
{
    m_repeatCount = value.Deref().ToInt32();
    // While initialising, the count is only stored. Afterwards the player is told as well, so an
    // animation already prepared takes the new count without a call to repeatStart.
    if (!IsInit()) {
        (void)m_animation.UpdateRepeatAnigif(m_repeatCount, 0);
        Redraw(4);
    }
    return 0;
}

int32_t Cy_ImageViewer::get_image(Cy_Variant& out)
{
    // Hands out the very pointer the viewer holds, not a duplicate made here, so a script can
    // assign it straight back; set_image checks for that case.
    out.SetObject(m_picture.Get(), 0);
    return 0;
}

// Tries the kinds of value in order: a picture object, an image object, a byte block, and finally
// anything else as text for the picture to load. The object tests come first because the last
// branch would turn an object into a string. Every branch ends in the same reset of the file flag
// and the player.
int32_t Cy_ImageViewer::set_image(const Cy_Variant& given)
{
    if (!m_picture)
        return 0;
    // The picture is tied to this viewer before any source is loaded into it, in case it has no
    // target component yet.
    if (!m_picture->GetTargetComp())
        m_picture->SetTargetComp(this);
    const Cy_Variant& value = given.Deref();
    Cy_Object* object = value.ToObject();
    if (auto* picture = object ? dynamic_cast<Cy_Picture*>(object) : nullptr) {
        // Another picture is copied through its saved text, so the viewer keeps its own Cy_Picture
        // and later edits to the given one do not replace it. Assigning the viewer's own picture
        // skips the copy, but the reset below still runs.
        if (picture != m_picture.Get()) {
            Cy_XString saved;
            (void)picture->Save(saved, Cy_XString());
            (void)m_picture->Load(saved, Cy_XString());
        }
    } else if (auto* image = object ? dynamic_cast<Cy_Image*>(object) : nullptr) {
        // The image object itself is passed on; no copy of its pixels is made here.
        m_picture->SetImageObject(Cy_ImagePtr(image));
    } else if (value.GetTag() == CY_VT_BLOB) {
        Cy_ImagePtr image = m_picture->GetImageObject();
        // A picture without an image object gets a new one first, since the bytes need an object
        // to be stored in.
        if (!image) {
            image = new Cy_Image;
            m_picture->SetImage(image);
        }
        if (image) {
            // New bytes are the picture's new source, written past its own
            // members.
            (void)image->SetImageBuffer(value.GetBlobRaw());
            CyNoteStyleValueChange();
        }
    } else {
        (void)m_picture->Load(value.ToString(), Cy_XString());
    }
    // The new source did not come from loadFromFile. While this flag stays set, no resampled copy
    // is made, so leaving it would keep resampling off for the new image.
    m_loadedFromFile = 0;
    // After creation the player may still be stepping over the old image's frames. It is stopped,
    // and clearing the prepared flag lets the next paint prepare it for the new image.
    if (!IsInit()) {
        (void)m_animation.StopAnigif();
        m_animationPrepared = 0;
        m_imageChanged = 1;
        Redraw(4);
    }
    return 0;
}

int32_t Cy_ImageViewer::get_imagealign(Cy_Variant& out)
{
    out.SetObject(m_imageAlign.Get(), 0);
    return 0;
}

int32_t Cy_ImageViewer::set_imagealign(const Cy_Variant& value)
{
    // The space is the separator between the two keywords, so "center middle" is read as two
    // parts.
    if (m_imageAlign)
        (void)m_imageAlign->Load(value.Deref().ToString(), Cy_XString(" "));
    RedrawIfCreated();
    return 0;
}

int32_t Cy_ImageViewer::get_stretch(Cy_Variant& out)
{
    out.Set(g_Enum_ImageStretch.ConvToName(m_stretch));
    return 0;
}

int32_t Cy_ImageViewer::set_stretch(const Cy_Variant& value)
{
    // The keyword is turned into its number through the table: "fit" gives 1, which is
    // kStretchFit. kStretchNone is passed along as the value to fall back on.
    m_stretch = g_Enum_ImageStretch.ConvToValue(value.Deref().ToString().GetString(), kStretchNone);
    RedrawIfCreated();
    return 0;
}

int32_t Cy_ImageViewer::get_wordwrap(Cy_Variant& out)
{
    out.Set(Cy_XString(g_Enum_WordWrapType.ConvToName(m_wordWrap)));
    return 0;
}

int32_t Cy_ImageViewer::set_wordwrap(const Cy_Variant& value)
{
    // Kept and given back only: the text over the image is one line.
    const int32_t wrap = g_Enum_WordWrapType.ConvToValue(value.Deref().ToString().GetString(), kWordWrapNone);
    // Setting the same keyword again returns before the repaint.
    if (wrap == m_wordWrap)
        return 0;
    m_wordWrap = wrap;
    RedrawIfCreated();
    return 0;
}

int32_t Cy_ImageViewer::get_resampling(Cy_Variant& out)
{
    // The setter keeps the plain integer, so it is reduced to true or false here: a stored 2 reads
    // back as true.
    out.SetBoolean(m_resampling != 0);
    return 0;
}

int32_t Cy_ImageViewer::set_resampling(const Cy_Variant& value)
{
    // The comparison is between integers, not truth values. Going from 1 to 2 therefore counts as
    // a change, though all it costs is a repaint.
    const int32_t on = value.Deref().ToInt32();
    if (on == m_resampling)
        return 0;
    m_resampling = on;
    // A resampled copy that is no longer wanted is not freed here; the repaint leads to
    // PrepareResampledImage, which releases it while resampling is off.
    RedrawIfCreated();
    return 0;
}

// --- the player ------------------------------------------------------------------------------

int32_t Cy_ImageViewer::method_repeatStart(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_COMPONENT_E_ARGCOUNT;
    // The count is stored as well as passed on, so repeatcount reports it afterwards:
    // repeatStart(3) leaves 3, while repeatStart(3, 1) leaves -1.
    m_repeatCount = argc == 1 ? args[0].Deref().ToInt32() : -1;
    result = Cy_Variant(int32_t(m_animation.StartAnigif(m_repeatCount, 0)));
    return 0;
}

int32_t Cy_ImageViewer::method_repeatStop(const Cy_Variant*, int, Cy_Variant& result)
{
    // Only the player stops; m_repeatCount keeps its value.
    result = Cy_Variant(int32_t(m_animation.StopAnigif()));
    return 0;
}

// --- loading a local file --------------------------------------------------------------------

Cy_XString Cy_ImageViewer::PermittedFile(const Cy_XString& location)
{
    // Only a local file is read, and only where the application may load
    // from: its own folder or one the user trusts.
    return Cy_XString(cy_local_file::PermittedApplicationFile(GetPlatformGlobal(), location).c_str());
}

// Takes over the image and gives back the one to use from then on. When a smaller copy is made the
// original is unloaded here, so the caller must replace its pointer with the returned one and not
// touch the old one.
void* Cy_ImageViewer::FitToClient(void* image)
{
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    int width = 0, height = 0;
    if (Cy_Painter::GetImageSize(image, &width, &height, 0) < 0 || width <= 0 || height <= 0)
        return image;
    // An image that already fits in both directions is kept, so this step never enlarges.
    if (client.Width() >= width && client.Height() >= height)
        return image;
    // The smaller of the two ratios keeps the aspect ratio and fits both sides. For a 200 × 100
    // client and a 400 × 400 image they are 0.25 and 0.5; 0.25 wins and the copy is 100 × 100.
    const double scale = std::min(double(client.Height()) / height, double(client.Width()) / width);
    auto* frames = static_cast<Cy_ImageLoadInfoList*>(image);
    Cy_ImageLoadInfoList* smaller =
        Cy_Painter::CreateResampleImage(frames->GetImageLoadInfo(0), int(width * scale), int(height * scale));
    // The original is unloaded only once the copy exists, so a failed resample still leaves an
    // image to show. The copy is made from frame 0 alone, so a shrunk animation becomes a still
    // image.
    if (!smaller)
        return image;
    (void)Cy_ImageLoader::UnLoadImage(image);
    return smaller;
}

int32_t Cy_ImageViewer::method_loadFromFile(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_COMPONENT_E_ARGCOUNT;
    // The location is made full and checked first, and what is read is the
    // checked location, never the text as given.
    const Cy_XString path = PermittedFile(args[0].Deref().ToString());
    // A refused location fails the call itself, whereas a permitted file that cannot be shown
    // returns 0 with false in result.
    if (path.IsEmpty())
        return -1;
    // Leaving bResize out means true; only an explicit second argument that is not true keeps the
    // full size.
    const bool resize = argc == 1 || args[1].Deref().ToBoolean() == 1;
    int decoded = 0;
    Cy_ImageLoader::Startup();
    void* image = Cy_ImageLoader::LoadImageW(path, decoded);
    Cy_ImageLoader::Shutdown();
    bool shown = false;
    // Both the pointer and the decoded count must be set. Otherwise the picture shown so far
    // stays, and whatever was loaded is released further down.
    if (image && decoded && m_picture) {
        if (resize)
            image = FitToClient(image);
        Cy_ImagePtr target(new Cy_Image);
        if (target) {
            (void)m_animation.StopAnigif();
            // Everything derived from the old image goes before the new one is put in: the
            // player's position and the resampled copy both belong to the old frames.
            m_animationPrepared = 0;
            UnloadResampledImage();
            target->SetLoadedImage(image);
            // The image now belongs to target. Clearing the local pointer keeps the cleanup below
            // from unloading it a second time.
            image = nullptr;
            m_picture->SetImageObject(target);
            // Tells painting not to keep a resampled copy for this image.
            m_loadedFromFile = 1;
            m_imageChanged = 1;
            shown = true;
            Redraw(4);
        }
    }
    // Reached with a pointer only when the image was not handed over, for example when nothing was
    // decoded or the picture is gone.
    if (image)
        (void)Cy_ImageLoader::UnLoadImage(image);
    result.SetBoolean(shown);
    return 0;
}

// --- helpers ----------------------------------------------------------------------------------------

void Cy_ImageViewer::Change(int16_t& current, int16_t& previous, int value)
{
    // The old value must be saved before it is overwritten. From current 1 and previous 0, a
    // change to 2 gives current 2 and previous 1; setting 2 again makes both 2, so the earlier
    // transition is no longer visible.
    previous = current;
    current = static_cast<int16_t>(value);
}

int Cy_ImageViewer::IsDisabled() const
{
    // Without a canvas only the component's own enable value can be consulted; with one,
    // IsEnabled() decides.
    return canvas ? !IsEnabled() : enable == 0;
}

int Cy_ImageViewer::IsOwnCanvas(const Cy_Canvas* target) const
{
    // A null target is never the viewer's own, even before the canvas exists, when both pointers
    // would be null and compare equal.
    return target && target == canvas.Get() ? 1 : 0;
}
