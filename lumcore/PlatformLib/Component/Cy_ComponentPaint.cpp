// How a component paints: the five hooks its canvas calls on every paint
// (outline clip, client clip, border, background, skip rectangles) with
// their built-in routines, the script functions a script class may put in
// their place, the skip rectangles that spare a parent's background under
// opaque children, the focus rectangle, and the repaint requests a
// component makes (Redraw, RedrawRect and the enableredraw switch).
//
// A component never paints on its own: it asks its canvas to be
// invalidated, and the window's paint calls the hooks back. Every request
// is dropped while the component, or any component above it, has its
// redraw switched off, except in design mode where the surface must always
// show what is there.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasChildBounds.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <typeinfo>

namespace {

// Script hooks get their record in a block of this size, as every engine
// message record is handed out; the largest form must fit in it.
constexpr size_t kHookRecordSize = 512;
static_assert(sizeof(CY_WINDOW_MESSAGE_ARGUMENT) <= kHookRecordSize);
static_assert(sizeof(CY_WINMSG_DRAG_ARG) <= kHookRecordSize);
static_assert(sizeof(CY_WINMSG_KEY_ARG) <= kHookRecordSize);

// Engine codes of the paint hooks; the message handlers OnDraw and its
// twins are reached through them and find the painter in lParam.
enum : uint32_t {
    kCodeDraw = 1669,
    kCodeNcDraw = 1670,
    kCodeRegion = 1673,
    kCodeNcRegion = 1680,
    kCodeSkipRegion = 1681,
};

// The built-in routines take any object, as a script may call them with
// one; the painter a paint hands them is of the painter class itself,
// which its type tells without the walk up the class chain. The class
// records are compared by address, inline: a record another library holds
// of the same class fails that, and its painter walks the chain, as
// anything else does.
inline Cy_Painter* PainterOf(Cy_Object* object)
{
    if (!object)
        return nullptr;
    if (&typeid(*object) == &typeid(Cy_Painter))
        return static_cast<Cy_Painter*>(object);
    return object->IsInstanceOf(Cy_Painter::_TypeCode()) ? static_cast<Cy_Painter*>(object) : nullptr;
}

bool IsRound(const Cy_BorderType* type)
{
    return type && type->GetType() && type->GetType()->GetCurValue() == 0;
}

int ScalarInt(const Cy_Scalar* scalar)
{
    return scalar ? CyStyleNumberInt(scalar->GetValue()) : 0;
}

// Strict overlap: rectangles that only touch do not overlap.
bool Overlap(const Cy_Rect& a, const Cy_Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Cy_Rect Intersection(const Cy_Rect& a, const Cy_Rect& b)
{
    return Cy_Rect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom));
}

bool Inside(int32_t x, int32_t y, const Cy_Rect& r)
{
    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}

bool IsHidden(const Cy_Canvas* canvas)
{
    return (canvas->GetStatus() & CY_CANVAS_HIDDEN) != 0;
}

// The component attached to a child canvas, when it is one and not owner.
Cy_Component* ChildComponent(const Cy_Canvas* child, const Cy_Component* owner)
{
    Cy_Object* object = child ? child->GetAttachedObject() : nullptr;
    if (!object || object == owner || !object->IsInstanceOf(Cy_Component::_TypeCode()))
        return nullptr;
    return static_cast<Cy_Component*>(object);
}

// Runs a hook bound to a script function, with the canvas and a
// window-message info around a record made for this call. Kept apart from
// RunHook: the record and the info it builds would give every native call
// their stack frame.
[[gnu::noinline]] int32_t RunScriptHook(Cy_FunctionObject* hook, const char* eventName, uint32_t code,
                                        Cy_Canvas* canvas, Cy_Painter* painter)
{
    // The hook object is held: the script may rebind or clear it meanwhile.
    Cy_ObjectPtrT<Cy_FunctionObject> keep(hook);
    alignas(std::max_align_t) unsigned char block[kHookRecordSize] = {};
    auto* record = new (block) CY_WINDOW_MESSAGE_ARGUMENT;
    record->code = code;
    record->target = canvas;
    record->lParam = reinterpret_cast<LPARAM>(painter);

    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(record));
    if (!info)
        return -1;
    Cy_Object* attached = canvas ? canvas->GetAttachedObject() : nullptr;
    info->SetEventID(Cy_XString(eventName));
    info->SetFromObject(attached);
    info->SetFromReferenceObject(attached);
    const int32_t result = hook->InvokeScriptHandler_A2(attached, canvas, info.Get(), 0);
    // A script that kept the info must not reach the record once it is gone.
    info->SetMessageArgument(nullptr);
    return result;
}

// Runs one hook: its native routine directly, or its script function.
int32_t RunHook(Cy_FunctionObject* hook, const char* eventName, uint32_t code, Cy_Canvas* canvas,
                Cy_Painter* painter)
{
    const Cy_FunctionBinding* binding = hook ? hook->GetBinding() : nullptr;
    if (!binding || !binding->object)
        return -1;
    if (binding->kind == CY_FUNC_MEMBER_A1)
        return binding->memberA1 ? (binding->object->*binding->memberA1)(painter) : -1;
    if (binding->kind != CY_FUNC_SCRIPT)
        return hook->CallMethod_A1(painter, 0);
    return RunScriptHook(hook, eventName, code, canvas, painter);
}

Cy_Painter* PainterOfRecord(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = canvas && info ? info->GetMessageArgument() : nullptr;
    return record ? reinterpret_cast<Cy_Painter*>(record->lParam) : nullptr;
}

}  // namespace

// --- hooks ------------------------------------------------------------------------------

// Whether slot is bound to this component's own routine, as RunHook would
// call it: told from what was found while the binding era stands and the
// slot is the one it was found in (a new slot moves the era too).
bool Cy_Component::OwnHook(OwnHookSeen& seen, const Cy_FunctionObject* slot,
                           int32_t (Cy_Component::*routine)(Cy_Object*))
{
    const uint64_t era = CyFunctionBindingEra();
    if (slot && seen.slot == slot && seen.era == era)
        return true;
    const Cy_FunctionBinding* binding = slot ? slot->GetBinding() : nullptr;
    const bool own = binding && binding->kind == CY_FUNC_MEMBER_A1 &&
                     binding->object == static_cast<Cy_Object*>(this) &&
                     binding->memberA1 == static_cast<CY_FUNC_HANDLER_A1>(routine);
    seen = own ? OwnHookSeen{slot, era} : OwnHookSeen{};
    return own;
}

int32_t Cy_Component::_OnSetNCRegion(Cy_Canvas* target, Cy_Painter* painter)
{
    if (OwnHook(m_ownHooks[0], onsetncregion.Get(), &Cy_Component::OnSetNCRegion))
        return OnSetNCRegion(painter);
    return RunHook(onsetncregion.Get(), "OnNcRegion", kCodeNcRegion, target, painter);
}

int32_t Cy_Component::_OnSetRegion(Cy_Canvas* target, Cy_Painter* painter)
{
    if (OwnHook(m_ownHooks[1], onsetregion.Get(), &Cy_Component::OnSetRegion))
        return OnSetRegion(painter);
    return RunHook(onsetregion.Get(), "OnRegion", kCodeRegion, target, painter);
}

int32_t Cy_Component::_OnDrawNC(Cy_Canvas* target, Cy_Painter* painter)
{
    if (OwnHook(m_ownHooks[2], ondrawnc.Get(), &Cy_Component::OnDrawNC))
        return OnDrawNC(painter);
    return RunHook(ondrawnc.Get(), "OnNcDraw", kCodeNcDraw, target, painter);
}

int32_t Cy_Component::_OnDraw(Cy_Canvas* target, Cy_Painter* painter)
{
    if (OwnHook(m_ownHooks[3], ondraw.Get(), &Cy_Component::OnDrawClient))
        return OnDrawClient(painter);
    return RunHook(ondraw.Get(), "OnDraw", kCodeDraw, target, painter);
}

int32_t Cy_Component::_OnSetSkipRegion(Cy_Canvas* target, Cy_Painter* painter)
{
    if (OwnHook(m_ownHooks[4], onsetskipregion.Get(), &Cy_Component::OnSetSkipRegion))
        return OnSetSkipRegion(painter);
    return RunHook(onsetskipregion.Get(), "OnSkipRegion", kCodeSkipRegion, target, painter);
}

void Cy_Component::OnRegion(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (Cy_Painter* painter = PainterOfRecord(target, info))
        (void)_OnSetRegion(target, painter);
}

void Cy_Component::OnNcRegion(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (Cy_Painter* painter = PainterOfRecord(target, info))
        (void)_OnSetNCRegion(target, painter);
}

void Cy_Component::OnSkipRegion(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (Cy_Painter* painter = PainterOfRecord(target, info))
        (void)_OnSetSkipRegion(target, painter);
}

void Cy_Component::OnDraw(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (Cy_Painter* painter = PainterOfRecord(target, info))
        (void)_OnDraw(target, painter);
}

void Cy_Component::OnNcDraw(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (Cy_Painter* painter = PainterOfRecord(target, info))
        (void)_OnDrawNC(target, painter);
}

// A client rectangle as measure finds it, kept from one ask to the next
// while the bounds era stands and the canvas is the same. It is kept only
// when measuring it asked no component for its margins: margins the
// canvases keep change only with the bounds era, while a canvas on the way
// that measures at every request may answer otherwise next time.
template <class Measure>
Cy_Rect Cy_Component::KeptClientRect(KeptClient& kept, Measure measure)
{
    const uint64_t boundsEra = Cy_Canvas::BoundsEra();
    if (kept.bounds == boundsEra && kept.canvas == canvas.Get())
        return kept.rect;
    const uint64_t marginEra = Cy_Canvas::MarginEra();
    Cy_Rect rect;
    measure(rect);
    const bool keep = boundsEra == Cy_Canvas::BoundsEra() && marginEra == Cy_Canvas::MarginEra();
    kept.bounds = keep ? boundsEra : 0;
    kept.canvas = canvas.Get();
    kept.rect = rect;
    return rect;
}

// What the border or the background draws, read from its two values once
// and kept while the same two values answer and no value's contents
// changed anywhere since.
template <class Look, class First, class Second>
Look Cy_Component::KeptLook(KeptLookOf<Look>& kept, First* first, Second* second,
                            Look (*read)(const First*, const Second*))
{
    const uint64_t valueEra = CyStyleValueEra();
    if (kept.valueEra == valueEra && kept.first.Get() == first && kept.second.Get() == second)
        return kept.look;
    kept.look = read(first, second);
    kept.first = first;
    kept.second = second;
    kept.valueEra = valueEra;
    return kept.look;
}

// --- built-in routines -----------------------------------------------------------------

int32_t Cy_Component::OnDrawClient(Cy_Object* object)
{
    Cy_Painter* painter = PainterOf(object);
    if (!canvas || !painter)
        return -1;
    // The rectangle the client region was made from, kept for both.
    const Cy_Rect rect =
        KeptClientRect(m_regionClient, [this](Cy_Rect& client) { GetClientCoord(client, CY_COORD_CLIENT); });
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return -1;
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    const Cy_BackgroundLook look = KeptLook(m_backgroundLook, back, gradient, LookOfBackground);
    if (look.kind == Cy_BackgroundLook::Color)
        painter->FillRectangle(Cy_Brush(look.color), rect);
    else if (look.kind == Cy_BackgroundLook::FromValues)
        (void)DrawBackGround(painter, rect, back, gradient);
    (void)DrawBackGroundImage(painter, rect, back, 0);
    return 0;
}

int32_t Cy_Component::OnDrawNC(Cy_Object* object)
{
    Cy_Painter* painter = PainterOf(object);
    if (!canvas || !painter)
        return -1;
    const Cy_Rect rect =
        KeptClientRect(m_borderCanvas, [this](Cy_Rect& outline) { GetCanvasCoord(outline, CY_COORD_CANVAS); });
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return -1;
    Cy_Border* line = CyStyleValueOf<Cy_Border>(*this, border, "border");
    Cy_BorderType* type = CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype");
    const Cy_BorderLook look = KeptLook(m_borderLook, line, type, LookOfBorder);
    if (look.kind == Cy_BorderLook::FromValues)
        (void)DrawBorder(painter, rect, line, type);
    else
        DrawBorderLook(painter, rect, look);
    return 0;
}

int32_t Cy_Component::OnSetRegion(Cy_Object* object)
{
    Cy_Painter* painter = PainterOf(object);
    if (!canvas || !painter)
        return -1;
    // The border's width rounds the corners of a round border only.
    Cy_BorderType* type = CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype");
    Cy_Border* line = IsRound(type) ? CyStyleValueOf<Cy_Border>(*this, border, "border") : nullptr;
    const Cy_Rect rect =
        KeptClientRect(m_regionClient, [this](Cy_Rect& client) { GetClientCoord(client, CY_COORD_CLIENT); });
    (void)MakeClientRegion(painter, rect, line, type);
    return 0;
}

int32_t Cy_Component::OnSetNCRegion(Cy_Object* object)
{
    Cy_Painter* painter = PainterOf(object);
    if (!canvas || !painter)
        return -1;
    Cy_Border* line = CyStyleValueOf<Cy_Border>(*this, border, "border");
    Cy_BorderType* type = CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype");
    Cy_Rect rect;
    GetCanvasCoord(rect, CY_COORD_CANVAS);
    (void)MakeNCRegion(painter, rect, line, type);
    return 0;
}

int32_t Cy_Component::OnSetSkipRegion(Cy_Object* object)
{
    Cy_Painter* painter = PainterOf(object);
    Cy_PainterContext* context = painter ? painter->GetCurrentRasterizer() : nullptr;
    if (!canvas || !context)
        return -1;
    Cy_VGSkipRegion& region = context->skipRegion;
    if (SkipRegionStands(*canvas, *painter, region))
        return 0;
    region.Reset();
    const uint64_t fresh = region.Stamp();
    (void)DoClipChildren(painter);
    (void)region.Build();
    KeepSkipRegion(canvas.Get(), region, fresh);
    return 0;
}

// A region is kept only when DoClipChildren's own listing began on the
// region just reset and nothing was listed after it: a class that lists
// more of its own around it lists afresh in every pass.
void Cy_Component::KeepSkipRegion(const Cy_Canvas* self, const Cy_VGSkipRegion& region, uint64_t fresh)
{
    KeptSkipRegion& kept = m_keptSkipRegion;
    kept.stamp = 0;
    const SkipListing& listed = m_skipListing;
    if (!self || !self->PaintSerial() || listed.from != fresh || listed.to != region.Stamp())
        return;
    kept.region = &region;
    kept.stamp = region.Stamp();
    kept.paint = self->PaintSerial();
    kept.boundsEra = Cy_Canvas::BoundsEra();
    kept.styleEra = CyStyleEra();
    kept.statusEra = Cy_Canvas::StatusEra();
    kept.bound = Cy_Rect(region.bound.left, region.bound.top, region.bound.right, region.bound.bottom);
    kept.clip = listed.clip;
    kept.childless = listed.childless;
}

bool Cy_Component::SkipRegionStands(const Cy_Canvas& self, const Cy_Painter& painter,
                                    const Cy_VGSkipRegion& region) const
{
    const KeptSkipRegion& kept = m_keptSkipRegion;
    const Cy_VGRect& b = region.bound;
    if (!kept.stamp || kept.stamp != region.Stamp() || kept.region != &region || kept.paint != self.PaintSerial() ||
        kept.boundsEra != Cy_Canvas::BoundsEra() || kept.styleEra != CyStyleEra() ||
        kept.statusEra != Cy_Canvas::StatusEra() || kept.bound != Cy_Rect(b.left, b.top, b.right, b.bottom))
        return false;
    if (kept.childless)
        return self.GetChildCount() == 0;
    Cy_Rect clip;
    painter.GetClipBox(&clip);
    return clip == kept.clip;
}

// --- skip rectangles ---------------------------------------------------------------------

int Cy_Component::GetRunningAnimationCnt()
{
    return canvas ? canvas->GetAnimationCount() : 0;
}

namespace {

bool Encloses(const Cy_Rect& outer, const Cy_Rect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Lists the part of a child's opaque rectangle inside the component's own
// client rectangle and the permit region's bound.
void AddSkip(Cy_PainterContext& context, const Cy_Rect& opaque, const Cy_Rect& own)
{
    // The region cuts it to its bound and passes over an empty one.
    const Cy_Rect skip = Intersection(opaque, own);
    context.skipRegion.AddRect(Cy_VGRect{skip.left, skip.top, skip.right, skip.bottom});
}

// Whether a child's canvas puts its component's pixels where and as they
// are drawn: a turn, a translucency, an effect or an own bitmap of the
// canvas itself is not in the component's style, so its answer would
// leave out what the canvas no longer covers.
bool PaintsAsItsStyleSays(const Cy_Canvas& canvas)
{
    return !canvas.GetTransform() && canvas.GetOpacity() >= 100 && !canvas.GetCanvasEffectProp() &&
           !canvas.GetOwnBitmap();
}

}  // namespace

namespace {

template <class T>
T* ValueAs(Cy_Object* object)
{
    return object && object->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(object) : nullptr;
}

// Whether value is of the class the skip answer reads the value at index
// as (transformation, opacity, background, bordertype).
bool IsOfSkipClass(int index, Cy_Object* value)
{
    switch (index) {
    case 0: return ValueAs<Cy_Transformation>(value) != nullptr;
    case 1: return ValueAs<Cy_Scalar>(value) != nullptr;
    case 2: return ValueAs<Cy_BackGround>(value) != nullptr;
    default: return ValueAs<Cy_BorderType>(value) != nullptr;
    }
}

}  // namespace

// The value at index of values when it is of class T, else null, T being
// the class the answer reads that value as: by the class found when the
// value was kept, asked when that is not known.
template <class T>
T* Cy_Component::SkipValueAs(const SkipValues& values, int index)
{
    const int8_t typed = values.typed[index];
    return typed < 0 ? ValueAs<T>(values.value[index]) : typed ? static_cast<T*>(values.value[index]) : nullptr;
}

// The value at index of values when it is set and of class T, else null:
// set as its check in this paint found it, asked when it was not checked.
// A value at its default counts as none whatever its class.
template <class T>
T* Cy_Component::SetSkipValue(const SkipValues& values, int index)
{
    const int8_t state = values.state[index];
    T* value = state == 1 ? nullptr : SkipValueAs<T>(values, index);
    return value && (state == 2 || CyIsStyleValueSet(value)) ? value : nullptr;
}

// The answers kept from the first pass stand for the second when it runs
// in the same paint of the same canvas, no era moved, and its clip lies in
// the first one's: the children the second pass would ask are among those
// the first asked, and each would answer as it did.
bool Cy_Component::ReplaySkipAnswers(const Cy_Canvas& self, const Cy_Rect& clip, Cy_PainterContext& context)
{
    const SkipAnswers& kept = m_skipAnswers;
    if (!kept.paint || kept.paint != self.PaintSerial() || kept.boundsEra != Cy_Canvas::BoundsEra() ||
        kept.styleEra != CyStyleEra() || kept.statusEra != Cy_Canvas::StatusEra() || !Encloses(kept.clip, clip))
        return false;
    for (const SkipAnswers::Child& child : kept.children)
        if (Overlap(child.rect, clip))
            AddSkip(context, child.opaque, kept.own);
    return true;
}

int Cy_Component::DoClipChildren(Cy_Object* object)
{
    Cy_Painter* painter = PainterOf(object);
    Cy_PainterContext* context = painter ? painter->GetCurrentRasterizer() : nullptr;
    if (!canvas || !context)
        return 0;
    const uint64_t from = context->skipRegion.Stamp();
    // Most components have no children to ask, and nothing is listed for
    // them in either pass.
    if (canvas->GetChildCount() == 0) {
        m_skipAnswers.paint = 0;
        m_skipListing = {from, from, true, Cy_Rect()};
        return 1;
    }
    Cy_Rect clip;
    painter->GetClipBox(&clip);
    if (ReplaySkipAnswers(*canvas, clip, *context))
        return 1;
    m_skipAnswers.paint = 0;
    const uint64_t boundsEra = Cy_Canvas::BoundsEra(), styleEra = CyStyleEra(), statusEra = Cy_Canvas::StatusEra();
    // A moving or transformed component is not painted where its children
    // stand in root-window terms: nothing may be left out under them. The
    // transformation is read as the component's own skip answer reads it,
    // which its parent's walk or the window's cover check has mostly asked
    // in this paint already.
    if (SetSkipValue<Cy_Transformation>(FindSkipValues(), 0) || GetRunningAnimationCnt() >= 1)
        return 0;
    // The answers stand for the rest of this paint when nothing they were
    // found under moved meanwhile, the transformation lookup included.
    // Held for the walk: a child's answer may run script.
    const Cy_ObjectPtrT<Cy_Canvas> self(canvas.Get());
    Cy_Rect own;
    if (ListChildSkips(*self, *context, clip, own) && self->PaintSerial() && boundsEra == Cy_Canvas::BoundsEra() &&
        styleEra == CyStyleEra() && statusEra == Cy_Canvas::StatusEra()) {
        SkipAnswers& kept = m_skipAnswers;
        kept.paint = self->PaintSerial();
        kept.boundsEra = boundsEra;
        kept.styleEra = styleEra;
        kept.statusEra = statusEra;
        kept.clip = clip;
        kept.own = own;
        m_skipListing = {from, context->skipRegion.Stamp(), false, clip};
    }
    return 1;
}

// Lists the skip rectangles of the children that meet clip, each cut to
// own, the client rectangle (measured once a child has an answer), and
// notes the answers that gave one; false when they may not be kept.
bool Cy_Component::ListChildSkips(const Cy_Canvas& self, Cy_PainterContext& context, const Cy_Rect& clip,
                                  Cy_Rect& own)
{
    SkipAnswers& kept = m_skipAnswers;
    bool ownKnown = false;
    kept.children.clear();
    bool keep = true;
    Cy_CanvasChildBounds bounds(self);
    for (int i = 0; i < self.GetChildCount(); ++i) {
        // A child outside the clip is passed over untouched: a skip
        // rectangle left out only paints more under a child. The scan
        // stops where the paint walk stops, so both ask the grid alike;
        // a child that may paint outside its rectangle is measured below.
        i = bounds.NextMeeting(i, self.GetChildCount(), clip, true);
        if (i >= self.GetChildCount())
            break;
        Cy_Rect childRect;
        const bool measured = bounds.RootRect(i, childRect);
        if (measured && !Overlap(childRect, clip))
            continue;
        Cy_Canvas* childCanvas = self.GetChildCanvas(i);
        Cy_Component* child = ChildComponent(childCanvas, this);
        if (!child || !child->canvas || IsHidden(child->canvas.Get()) || !PaintsAsItsStyleSays(*child->canvas))
            continue;
        if (!measured || child->canvas.Get() != childCanvas)
            child->GetCanvasRect(childRect, CY_COORD_ROOTWINDOW);
        if (!Overlap(childRect, clip))
            continue;
        // The answer may run component code, which could move, scroll or
        // restyle this container: the offsets are measured afresh then, and
        // the answers are not kept.
        const uint64_t boundsBefore = Cy_Canvas::BoundsEra(), styleBefore = CyStyleEra();
        Cy_Rect opaque;
        const int opaqueKnown = child->GetSkipRegion(opaque);
        if (opaqueKnown && !ownKnown) {
            own = SkipClientRect();
            ownKnown = true;
        }
        if (Cy_Canvas::BoundsEra() != boundsBefore || CyStyleEra() != styleBefore) {
            bounds.Forget();
            keep = false;
        }
        if (!opaqueKnown || !Overlap(opaque, own))
            continue;
        AddSkip(context, opaque, own);
        if (keep) {
            try {
                kept.children.push_back({childRect, opaque});
            } catch (const std::bad_alloc&) {
                keep = false;
            }
        }
    }
    return keep;
}

// The four values the skip answer reads, from the kept ones when they
// stand, else looked up and kept. A lookup may itself change what answers
// stand on (a first lookup makes the own value): then nothing is kept.
Cy_Component::SkipValues Cy_Component::FindSkipValues()
{
    Cy_StyleProperty* const holders[4] = {&transformation, &opacity, &background, &bordertype};
    static const char* const names[4] = {"transformation", "opacity", "background", "bordertype"};
    const uint64_t era = CyStyleEra();
    const uint64_t pass = CyStyleCheckPass();
    // The parent and super object compared once in a check pass stand for
    // the rest of it, as they do for the style answers.
    const bool compared = pass && m_styleAnswersPass == pass && era == m_styleAnswersEra;
    const Cy_Object* parent = compared ? m_styleAnswersParent : GetParentObject();
    const Cy_Object* super = compared ? m_styleAnswersSuper : GetSuperObject();
    if (!compared) {
        if (era != m_styleAnswersEra || parent != m_styleAnswersParent || super != m_styleAnswersSuper)
            ConfirmStyleAnswers();
        m_styleAnswersPass = pass;
    }
    const uint64_t answers = m_styleAnswersGeneration;
    const int pseudo = GetCurPseudo();
    const int8_t readonly = CanApplyReadonlyPseudo() ? 1 : 0;
    const uint64_t valueEra = CyStyleValueEra();
    SkipValues found;
    KeptSkipValues* slot = &m_keptSkipValues[0];
    for (KeptSkipValues& kept : m_keptSkipValues) {
        if (kept.answers == answers && kept.parent == parent && kept.super == super && kept.pseudo == pseudo &&
            kept.readonly == readonly) {
            // While no value changed anywhere (what a holder holds counts),
            // nothing they stand on is read again.
            bool stands = kept.valueEra == valueEra || (pass && kept.checkedPass == pass);
            for (int i = 0; !stands && i < 4; ++i) {
                const KeptSkipValues::Read& read = kept.reads[i];
                const Cy_Object* value = kept.found.value[i];
                if (holders[i]->GetObject() != read.own ||
                    (read.own && !CyStyleValueStillIn(read.own, read.ownState)) ||
                    (value && value != read.own && !CyStyleValueStillIn(value, kept.found.state[i])))
                    break;
                stands = i == 3;
            }
            if (stands) {
                kept.checkedPass = pass;
                kept.valueEra = valueEra;
                kept.lastAsk = ++m_skipAsks;
                return kept.found;
            }
            slot = &kept;
            break;
        }
        if (kept.lastAsk < slot->lastAsk)
            slot = &kept;
    }
    bool keep = true;
    for (int i = 0; i < 4; ++i) {
        found.value[i] = ResolvedStyleValue(*holders[i], names[i]);
        // A holder that lends its lookups to another object is asked afresh.
        keep = keep && !holders[i]->IsRefComp();
    }
    keep = keep && era == CyStyleEra() && parent == GetParentObject() && super == GetSuperObject() &&
           pseudo == GetCurPseudo();
    keep = keep && answers == m_styleAnswersGeneration;
    slot->answers = keep ? answers : 0;
    if (keep) {
        slot->checkedPass = pass;
        slot->valueEra = valueEra;
        slot->lastAsk = ++m_skipAsks;
        slot->parent = parent;
        slot->super = super;
        slot->pseudo = pseudo;
        slot->readonly = readonly;
        for (int i = 0; i < 4; ++i) {
            KeptSkipValues::Read& read = slot->reads[i];
            read.own = holders[i]->GetObject();
            read.ownState = CyStyleValueState(read.own);
            read.value = found.value[i];
            found.state[i] = CyStyleValueState(found.value[i]);
            found.typed[i] = IsOfSkipClass(i, found.value[i]) ? 1 : 0;
        }
        slot->found = found;
    }
    return found;
}

void Cy_Component::ForgetSkipValues()
{
    for (KeptSkipValues& kept : m_keptSkipValues)
        kept = KeptSkipValues();
    m_keptSkipAnswer = KeptSkipAnswer();
    m_borderLook = KeptLookOf<Cy_BorderLook>();
    m_backgroundLook = KeptLookOf<Cy_BackgroundLook>();
}

// The answer is kept while the values it read and their contents stand
// and the client rectangle it measured does (kept under the bounds era).
int Cy_Component::GetSkipRegion(Cy_Rect& rect)
{
    if (GetRunningAnimationCnt() >= 1)
        return 0;
    const SkipValues values = FindSkipValues();
    const uint64_t valueEra = CyStyleValueEra(), boundsEra = Cy_Canvas::BoundsEra();
    KeptSkipAnswer& kept = m_keptSkipAnswer;
    if (kept.valueEra == valueEra && kept.bounds == boundsEra && kept.canvas == canvas.Get() &&
        std::equal(std::begin(values.value), std::end(values.value), std::begin(kept.values),
                   [](const Cy_Object* a, const Cy_ObjectPtr& b) { return a == b.Get(); })) {
        if (kept.code)
            rect = kept.rect;
        return kept.code;
    }
    Cy_Rect found = rect;
    const int code = MakeSkipAnswer(values, found);
    const bool measured = !code || (m_skipClient.bounds == boundsEra && m_skipClient.canvas == canvas.Get());
    kept.valueEra = measured && valueEra == CyStyleValueEra() && boundsEra == Cy_Canvas::BoundsEra() ? valueEra : 0;
    kept.bounds = boundsEra;
    kept.canvas = canvas.Get();
    for (int i = 0; i < 4; ++i)
        kept.values[i] = values.value[i];
    kept.code = code;
    kept.rect = found;
    if (code)
        rect = found;
    return code;
}

// The client rectangle in root-window terms.
Cy_Rect Cy_Component::SkipClientRect()
{
    return KeptClientRect(m_skipClient, [this](Cy_Rect& rect) { GetClientRect(rect, CY_COORD_ROOTWINDOW); });
}

int Cy_Component::MakeSkipAnswer(const SkipValues& values, Cy_Rect& rect)
{
    if (SetSkipValue<Cy_Transformation>(values, 0))
        return 0;
    if (const Cy_Scalar* alpha = SetSkipValue<Cy_Scalar>(values, 1)) {
        Cy_Variant number;
        alpha->ConvToValue(number);
        if (number.ToDouble() != 100.0)
            return 0;
    }
    const Cy_BackGround* back = SkipValueAs<Cy_BackGround>(values, 2);
    if (!back || !back->GetColor() || back->GetColor()->GetColorref().a != 255)
        return 0;
    rect = SkipClientRect();
    const Cy_BorderType* type = SkipValueAs<Cy_BorderType>(values, 3);
    if (IsRound(type)) {
        // The rounded corners lie within radiusy rows of the top and the
        // bottom. A negative radius rounds nothing and must not widen the
        // rectangle past what the component paints.
        const int64_t ry = std::max(ScalarInt(type->GetRadiusY()), 0);
        rect.top = CySaturateInt32(int64_t(rect.top) + ry);
        rect.bottom = CySaturateInt32(int64_t(rect.bottom) - ry);
    }
    return 1;
}

bool Cy_Component::GetOpaqueRect(Cy_Rect& rect)
{
    if (!canvas || CyStyleSetValueOf<Cy_Gradations>(*this, gradation, "gradation"))
        return false;
    return GetSkipRegion(rect) != 0 && rect.left < rect.right && rect.top < rect.bottom;
}

// --- focus rectangle ----------------------------------------------------------------------

int32_t Cy_Component::DrawFocusRect(Cy_Painter* painter, Cy_Rect rect, int inset, int followRoundBorder)
{
    if (!painter)
        return -1;
    const Cy_LineType* focus = CyStyleValueOf<Cy_LineType>(*this, focusborder, "focusborder");
    const Cy_BorderType* own = followRoundBorder ? CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype")
                                                 : nullptr;
    const Cy_Border* frame = CyIsStyleValueSet(own) ? CyStyleValueOf<Cy_Border>(*this, border, "border") : nullptr;
    Cy_ObjectPtrT<Cy_Border> line;
    Cy_ObjectPtrT<Cy_BorderType> corners;
    {
        // The ring's values are made for this draw and dropped after it.
        const Cy_StyleScratchValues scratch;
        line = new Cy_Border(nullptr);
        if (followRoundBorder)
            corners = new Cy_BorderType(nullptr);
        if (!line || (followRoundBorder && !corners))
            return -1;
        (void)line->Load(Cy_XString("1px dotted #808080"));
        if (CyIsStyleValueSet(focus))
            line->Cy_LineType::Init(*focus);
        if (corners)
            (void)corners->Load(Cy_XString("normal"));
        if (corners && CyIsStyleValueSet(own)) {
            if (own->GetType() && corners->GetType())
                corners->GetType()->SetEnum(own->GetType()->GetCurValue());
            for (int corner = 0; corner < 4; ++corner) {
                const Cy_Boolean* from = own->GetCorner(corner);
                Cy_Boolean* to = corners->GetCorner(corner);
                if (!from || !to)
                    continue;
                if (from->ChkDefault())
                    to->SetDefault();
                else
                    to->Init(from->GetValue());
            }
            const int64_t w = frame ? ScalarInt(frame->GetWidth()) : 0;
            if (corners->GetRadiusX())
                corners->GetRadiusX()->Init(CySaturateInt32(int64_t(ScalarInt(own->GetRadiusX())) - w - inset));
            if (corners->GetRadiusY())
                corners->GetRadiusY()->Init(CySaturateInt32(int64_t(ScalarInt(own->GetRadiusY())) - w - inset));
        }
    }
    return int32_t(DrawBorder(painter, rect, line.Get(), corners.Get()));
}

// --- clipping and hit tests ---------------------------------------------------------------

int Cy_Component::SetClientClippingRect(int on)
{
    return canvas ? canvas->SetClientClipping(on) : 0;
}

// The canvas rectangle: a click is the component's wherever its canvas
// takes the message, rounded corners included, so that a press and a
// release on the same pixel always agree.
int Cy_Component::CheckRegion(Cy_Canvas* target, int x, int y, int kind)
{
    if (!target)
        return 0;
    Cy_Rect rect;
    target->GetCanvasRect(rect, static_cast<_CYCANVASCOORDINATE>(kind), nullptr, nullptr);
    return Inside(x, y, rect) ? 1 : 0;
}

int Cy_Component::CheckRegion(Cy_Point point, int screen)
{
    return CheckRegion(canvas.Get(), point.x, point.y, screen ? CY_COORD_SCREEN : CY_COORD_ROOTWINDOW);
}

Cy_Painter* Cy_Component::GetPainter()
{
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    return window ? window->GetPainter() : nullptr;
}

// --- repaint requests ---------------------------------------------------------------------

void Cy_Component::Redraw(int kind)
{
    if (!canvas || IsHidden(canvas.Get()))
        return;
    if (Cy_DesignMode::IsOn() || IsRedraw())
        (void)canvas->RedrawCanvas(kind);
}

int32_t Cy_Component::SetRedraw(int enable)
{
    const int32_t previous = enableRedraw;
    enableRedraw = enable;
    return previous;
}

int Cy_Component::IsRedraw()
{
    if (!(statusFlags & CY_COMPONENT_CREATED))
        return 0;
    // A parent chain that loops back must not hang a repaint.
    int depth = 0;
    for (Cy_Component* component = this; component && depth < 4096;
         component = component->GetParentComponent(), ++depth)
        if (component->enableRedraw == 0)
            return 0;
    return 1;
}

int32_t Cy_Component::get_enableredraw(Cy_Variant& out)
{
    out.SetBoolean(enableRedraw);
    return 0;
}

int32_t Cy_Component::set_enableredraw(const Cy_Variant& value)
{
    const int32_t on = value.ToBoolean() ? 1 : 0;
    if (on == enableRedraw)
        return 0;
    enableRedraw = on;
    if (on)
        Redraw(4);
    return 0;
}

// An explicit redraw() paints even a component whose own switch is off;
// the switches above it still decide.
int32_t Cy_Component::method_redraw(const Cy_Variant*, int, Cy_Variant&)
{
    if (enableRedraw) {
        Redraw(4);
        return 0;
    }
    enableRedraw = 1;
    Redraw(4);
    enableRedraw = 0;
    return 0;
}

namespace {

// Sets the switch of every component on the canvas's children of one side
// (non-client or client) and of everything below them.
void SetRedrawOfChildren(Cy_Component& owner, int enable, int nonClient)
{
    Cy_Canvas* canvas = owner.GetComponentCanvas();
    if (!canvas)
        return;
    for (int i = 0; i < canvas->GetChildCount(); ++i) {
        Cy_Canvas* childCanvas = canvas->GetChildCanvas(i);
        if (!childCanvas || (childCanvas->IsNCChild() ? 1 : 0) != nonClient)
            continue;
        Cy_Component* child = ChildComponent(childCanvas, &owner);
        if (!child)
            continue;
        child->enableRedraw = enable;
        child->SetRedrawNCChild(enable);
        child->SetRedrawClientChild(enable);
    }
}

}  // namespace

int32_t Cy_Component::SetRedrawAllChild(int enable)
{
    SetRedrawNCChild(enable);
    SetRedrawClientChild(enable);
    return 0;
}

int32_t Cy_Component::SetRedrawNCChild(int enable)
{
    SetRedrawOfChildren(*this, enable, 1);
    return 0;
}

int32_t Cy_Component::SetRedrawClientChild(int enable)
{
    SetRedrawOfChildren(*this, enable, 0);
    return 0;
}

int32_t Cy_Component::RedrawRect(Cy_Canvas* target, const Cy_Rect& rect, int client, int flag)
{
    if (!canvas || IsHidden(canvas.Get()))
        return 0;
    Cy_Rect area;
    if (target) {
        if (client)
            target->GetClientRect(area, CY_COORD_ROOTWINDOW, nullptr, &rect);
        else
            target->GetCanvasRect(area, CY_COORD_ROOTWINDOW, nullptr, &rect);
    }
    if (Cy_DesignMode::IsOn() || IsRedraw())
        (void)canvas->RedrawCanvasRect(area, flag);
    return 0;
}

int32_t Cy_Component::GetRedrawRect(Cy_Canvas* target, Cy_Rect* out, int client)
{
    Cy_Window* window = target ? target->GetRootWindow() : nullptr;
    Cy_Painter* painter = window ? window->GetPainter() : nullptr;
    Cy_Canvas* root = target ? target->GetRootCanvas() : nullptr;
    if (!painter || !root || !out)
        return -1;
    Cy_Rect clip;
    painter->GetClipBox(&clip);
    Cy_Point corners[4] = {{clip.left, clip.top}, {clip.right, clip.top}, {clip.left, clip.bottom},
                           {clip.right, clip.bottom}};
    for (Cy_Point& corner : corners)
        root->GetInversedPoint(&corner, target, client);
    Cy_Rect box(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const Cy_Point& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.top = std::min(box.top, corner.y);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::max(box.bottom, corner.y);
    }
    Cy_Rect origin;
    if (client)
        target->GetClientRect(origin, CY_COORD_ROOTPLAIN, nullptr, nullptr);
    else
        target->GetCanvasRect(origin, CY_COORD_ROOTPLAIN, nullptr, nullptr);
    box.Offset(-origin.left, -origin.top);
    *out = box;
    return 0;
}

// Whether anything of rect (client or canvas coordinates of target) is in
// the area being painted. A corner inside the clip box is enough, and so
// is a rectangle that overlaps the clip box with every corner outside it,
// such as one that covers the box whole.
int Cy_Component::IsRectRedraw(Cy_Canvas* target, const Cy_Rect& rect, int client)
{
    Cy_Window* window = target ? target->GetRootWindow() : nullptr;
    Cy_Painter* painter = window ? window->GetPainter() : nullptr;
    if (!painter)
        return 0;
    Cy_Rect area;
    if (client)
        target->GetClientRect(area, CY_COORD_ROOTWINDOW, nullptr, &rect);
    else
        target->GetCanvasRect(area, CY_COORD_ROOTWINDOW, nullptr, &rect);
    Cy_Rect clip;
    painter->GetClipBox(&clip);
    if (Inside(area.left, area.top, clip) || Inside(area.right, area.top, clip) ||
        Inside(area.left, area.bottom, clip) || Inside(area.right, area.bottom, clip))
        return 1;
    return Overlap(area, clip) ? 1 : 0;
}

// --- the shared drawing functions on the own canvas ----------------------------------------

int32_t Cy_Component::DrawBorder(Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* line, Cy_BorderType* type)
{
    return ::DrawBorder(canvas.Get(), painter, rect, line, type);
}

int32_t Cy_Component::DrawBackGround(Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* back,
                                  Cy_Gradations* gradient)
{
    return ::DrawBackGround(canvas.Get(), painter, rect, back, gradient);
}

int32_t Cy_Component::DrawBackGround(Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* back,
                                  Cy_Gradations* gradient, Cy_Border* line, Cy_BorderType* type)
{
    return ::DrawBackGround(canvas.Get(), painter, rect, back, gradient, line, type);
}

int32_t Cy_Component::DrawBackGroundForClient(Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* back,
                                           Cy_Gradations* gradient, Cy_Border* line, Cy_BorderType* type)
{
    return ::DrawBackGroundForClient(canvas.Get(), painter, rect, back, gradient, line, type);
}

int32_t Cy_Component::DrawBackGroundImage(Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* back,
                                       unsigned imageIndex)
{
    return ::DrawBackGroundImage(canvas.Get(), painter, rect, back, imageIndex);
}

int32_t Cy_Component::MakeClientRegion(Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* line,
                                    Cy_BorderType* type)
{
    return ::MakeClientRegion(canvas.Get(), painter, rect, line, type, 0, 0);
}

int32_t Cy_Component::MakeNCRegion(Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* line, Cy_BorderType* type)
{
    return ::MakeNCRegion(canvas.Get(), painter, rect, line, type);
}
