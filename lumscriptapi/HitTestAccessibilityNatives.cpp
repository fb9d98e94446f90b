// The hit-test and accessibility family: elements under a point or inside
// a rectangle, a node's part in the window's frame hit test, the dot grid
// of controls, clipping of overflowing children, the accessibility
// description of controls and its change events, and capturing a
// control's picture into an image file or a new image element.
//
// Hit tests, the accessibility setters and the captures act at once on
// the script thread; the dot grid and the overflow clip travel as
// commands to the pre-render thread. Each native acts only on the node
// kinds its row names and otherwise gives its neutral result.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamiliesScene.h"
#include "lumscriptapi/Entry/Cy_NativePost.h"
#include "lumscriptapi/Keywords/Cy_Keywords.h"

#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SGScriptElement.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"

namespace lumrt {

namespace {

// MSAA object events and the focused state bit.
constexpr int32_t kEventFocus = 0x8005;
constexpr int32_t kEventStateChange = 0x800A;
constexpr int32_t kEventNameChange = 0x800C;
constexpr int32_t kEventDescriptionChange = 0x800D;
constexpr int32_t kEventValueChange = 0x800E;
// Switched on by notifyAccessibility for "focus"; the state natives below pass bits of their own
// and leave this one alone.
constexpr int32_t kStateFocused = 0x4;

// A control node (exactly kind 0x1001) bound to a window, when at least
// count arguments are passed.
Cy_SGNode* Control(const Cy_NativeArgs& args, int count = 1)
{
    // The count is tested first, so a native that passes its full count can read its arguments
    // without further checks. The kind must be equal, not just contain the bit, so tables and
    // table cells are refused here although Accessible takes them.
    if (args.Length() < count)
        return nullptr;
    Cy_SGNode* node = CyFindBoundElementNode(CyArgInt(args, 0));
    return node && node->GetKind() == NODE_CONTROL ? node : nullptr;
}

// A bit test, so any kind that includes the container bit passes. Null is allowed and gives false,
// which the overflow clip relies on for a node without children.
bool IsContainerKind(const Cy_SGNode* node)
{
    return node && (node->GetKind() & NODE_CONTAINER) != 0;
}

// Control kinds (control, table, table cell), bound or not.
Cy_SGNode* Accessible(const Cy_NativeArgs& args)
{
    // The lookup does not ask for a window, so a description can be set on a control before it is
    // attached to one.
    Cy_SGNode* node = CyFindElementNode(CyArgInt(args, 0));
    return node && (node->GetKind() & 0x0001) != 0 ? node : nullptr;
}

void Notify(Cy_SGNode* node, int32_t event)
{
    node->NotifyEvent(event, 0, 1);
}

// The setter and its event are fixed at compile time. The text is stored before the event goes
// out, so a listener that reads the node in answer to it finds the new text; an Event of 0 stores
// the text silently.
template <int (Cy_SGNode::*Set)(const Cy_XString&), int32_t Event>
void TextItem(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Accessible(args)) {
        (node->*Set)(CyArgText(args, 1));
        if (Event)
            Notify(node, Event);
    }
}

template <int32_t Bit>
void StateBit(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Accessible(args)) {
        node->SetAccessibileState(Bit, CyArgFlag(args, 1) ? 1 : 0);
        // The event is sent on each call, even when the bit already had the requested value.
        Notify(node, kEventStateChange);
    }
}

// wtoi: blanks, a sign, then digits as far as they go; 0 for none.
int32_t LeadingInt(const Cy_XString& text)
{
    const char16_t* p = text.GetString();
    while (*p == u' ' || *p == u'\t')
        ++p;
    const bool negative = *p == u'-';
    if (*p == u'-' || *p == u'+')
        ++p;
    int64_t value = 0;
    // The value is capped at 2147483648 after each digit, so a long run of digits cannot overflow
    // the 64-bit sum. The cap is one above INT32_MAX so that "-2147483648" comes out exactly;
    // without a sign it is cut to 2147483647 below.
    for (; *p >= u'0' && *p <= u'9'; ++p)
        value = std::min<int64_t>(value * 10 + (*p - u'0'), int64_t(INT32_MAX) + 1);
    return int32_t(negative ? -value : std::min<int64_t>(value, INT32_MAX));
}

// The value after a prefix found in piece: past the prefix and one
// separator character.
Cy_XString After(const Cy_XString& piece, int32_t at, int32_t prefixLength)
{
    // For "Compress=LZW" with the prefix at 0 and 8 long, the value starts at 9, giving "LZW". The
    // separator is skipped unseen, so any single character will do.
    return piece.Mid(at + prefixLength + 1);
}

// These values are used as they stand when a script gives no options, and a field stays at its
// default when its piece is missing.
struct ImageOptions {
    int32_t quality = 50;
    int32_t compression = 0;
    int32_t xdpi = -1;
    int32_t ydpi = -1;
};

// The option pieces: a quality or a compression first, then the two
// resolutions. False when no piece was usable.
bool ParseImageOptions(const Cy_XString& text, ImageOptions& out)
{
    static const Cy_KeywordRow kCompressions[] = {
        {Cy_XString(u"LZW"), 0}, {Cy_XString(u"CCITT3"), 1}, {Cy_XString(u"CCITT4"), 2}, {Cy_XString(u"NONE"), 3}};
    static const Cy_KeywordSet kCompressionSet{kCompressions, 4, -1};
    int phase = 0;
    bool haveX = false, haveY = false;
    // The test is <= so that the piece after a last semicolon is still visited, even when empty.
    // "90;" gives "90" and then an empty piece; start then becomes 4, past the length of 3, and
    // the loop ends.
    for (int32_t start = 0; start <= text.GetLength();) {
        int32_t end = text.Find(u';', start);
        if (end < 0)
            end = text.GetLength();
        const Cy_XString piece = text.Mid(start, end - start);
        start = end + 1;
        if (phase == 0) {
            const int32_t at = piece.FindNoCase(u"Compress");
            if (at >= 0) {
                const Cy_XString value = After(piece, at, 8);
                // The value after the prefix may be a name or a number: "Compress=LZW" sets
                // compression 0, while "Compress=75" matches no row, gets the set's -1 and is read
                // as quality 75.
                const int32_t code = CyKeywordCode(kCompressionSet, value);
                if (code >= 0)
                    out.compression = code;
                else
                    out.quality = LeadingInt(value);
                phase = 1;
            } else {
                // A piece without the prefix is read as a bare quality and accepted from 0 to 100.
                // A number outside that range leaves the phase at 0, so the next piece is tried as
                // the quality and overwrites it.
                out.quality = LeadingInt(piece);
                if (out.quality >= 0 && out.quality <= 100)
                    phase = 1;
            }
        } else if (!haveX) {
            // The order is fixed: X is looked for only after the first phase, and Y only after X.
            // "90;ResolutionX=300;ResolutionY=200" gives 90, 300 and 200, but with the Y piece
            // ahead of the X piece ydpi stays -1.
            if (const int32_t at = piece.FindNoCase(u"ResolutionX"); at >= 0) {
                out.xdpi = LeadingInt(After(piece, at, 11));
                haveX = true;
            }
        } else if (!haveY) {
            if (const int32_t at = piece.FindNoCase(u"ResolutionY"); at >= 0) {
                out.ydpi = LeadingInt(After(piece, at, 11));
                haveY = true;
            }
        }
    }
    // A lone "150" never leaves phase 0 and gives false. Missing resolutions alone do not make the
    // options unusable.
    return phase != 0;
}

int32_t ImageType(const Cy_XString& keyword)
{
    static const Cy_KeywordRow kTypes[] = {{Cy_XString(u"JPG"), 2},     {Cy_XString(u"PNG"), 1},
                                           {Cy_XString(u"TIF"), 4},     {Cy_XString(u"TIF_24"), 6},
                                           {Cy_XString(u"TIF_MONO"), 7}, {Cy_XString(u"GIF"), 3},
                                           {Cy_XString(u"BMP_MONO"), 5}};
    // A keyword that is not in the rows gets the set's fallback of 0, a code no row uses, so an
    // unknown type is not refused here.
    static const Cy_KeywordSet kTypeSet{kTypes, 7, 0};
    return CyKeywordCode(kTypeSet, keyword);
}

}  // namespace

void CyNative_HitTestByPoint(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Control(args, 3);
    if (!node)
        return;
    // The window can be used without a test because Control only returns nodes bound to one.
    Cy_SGElement* hit = node->GetWindow()->scene.HitTest(node, Cy_Point{CyArgInt(args, 1), CyArgInt(args, 2)});
    v8::Local<v8::Value> value = CySGElementValue(hit);
    // A point that hits nothing gives null, whereas a handle that names no bound control, or too
    // few arguments, leaves the result undefined.
    if (value.IsEmpty())
        CyResultNull(args);
    else
        args.GetReturnValue().Set(value);
}

void CyNative_HitTestByRect(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Control(args, 6);
    if (!node)
        return;
    const int32_t x = CyArgInt(args, 1);
    const int32_t y = CyArgInt(args, 2);
    // The script passes a width and a height, but the rectangle holds right and bottom edges: x 10
    // and width 30 give a right edge of 40. Adding as unsigned makes extreme values wrap around,
    // where a signed overflow would be undefined.
    const Cy_Rect rect{x, y, int32_t(uint32_t(x) + uint32_t(CyArgInt(args, 3))),
                       int32_t(uint32_t(y) + uint32_t(CyArgInt(args, 4)))};
    v8::Local<v8::Value> found = node->GetWindow()->scene.HitTest(node, rect, CyArgInt(args, 5));
    // An empty result is left as undefined here, not turned into null as for a point.
    if (!found.IsEmpty())
        args.GetReturnValue().Set(found);
}

void CyNative_setElementHittestValue(const Cy_NativeArgs& args)
{
    // Any bound node is accepted, not just controls, and the keyword is turned into its code
    // before it is stored on the node.
    if (Cy_SGNode* node = CyFindBoundElementNode(CyArgInt(args, 0)))
        node->SetHitArea(CyKeywordCode(g_FramePartKeywords, CyArgText(args, 1)));
}

void CyNative_setElementHandleInitPosSize(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Control(args, 5)) {
        const int32_t x = CyArgInt(args, 1);
        const int32_t y = CyArgInt(args, 2);
        // Takes x, y, width and height as the rectangle hit test does and posts the edges as one
        // command, so the pre-render thread never sees a half-changed position.
        CyPostNodeCommand<Cy_SGCMD_SetDotMatrixPosition>(
            node, Cy_Rect{x, y, int32_t(uint32_t(x) + uint32_t(CyArgInt(args, 3))),
                          int32_t(uint32_t(y) + uint32_t(CyArgInt(args, 4)))});
    }
}

void CyNative_setElementHandleDotVisible(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Control(args, 2))
        CyPostNodeCommand<Cy_SGCMD_SetDotVisible>(node, CyArgFlag(args, 1) ? 1 : 0);
}

void CyNative_setElementHandleDotSize(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Control(args, 2)) {
        const int32_t size = CyArgInt(args, 1);
        // Sizes below 2, zero and negative ones included, are raised to 2; there is no upper limit
        // here.
        CyPostNodeCommand<Cy_SGCMD_SetDotSize>(node, size < 2 ? 2 : size);
    }
}

void CyNative_setElementHandleDotStyle(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Control(args, 2)) {
        const int32_t style = CyArgInt(args, 1);
        // A style outside 0 to 3 becomes 0 and not the nearest valid one: 4 and -1 both give 0,
        // while 3 is kept.
        CyPostNodeCommand<Cy_SGCMD_SetDotStyle>(node, style < 0 || style > 3 ? 0 : style);
    }
}

// The back buffer is no system bitmap object on this platform, so there
// is no handle to give: the neutral result.
void CyNative_getWindowBitmap(const Cy_NativeArgs&) {}

void CyNative_setElementHandleOverflowClip(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = args.Length() >= 2 ? CyFindBoundElementNode(CyArgInt(args, 0)) : nullptr;
    if (!IsContainerKind(node))
        return;
    const int32_t flag = CyArgFlag(args, 1) ? 1 : 0;
    CyPostNodeCommand<Cy_SGCMD_SetOverflowClip>(node, flag);
    // The clip is also passed on to the first child when that is a container; later children are
    // left as they are. The array may be missing or empty, in which case first is null.
    Cy_SGNodeArray* children = node->GetChildren();
    Cy_SGNode* first = children && children->count > 0 ? children->items[0] : nullptr;
    // The node itself came from the bound lookup, but its child did not, so the child's window is
    // tested before a command is posted for it.
    if (IsContainerKind(first) && first->GetWindow())
        CyPostNodeCommand<Cy_SGCMD_SetOverflowClip>(first, flag);
}

// Enabling, the description level and the role are stored without an event, unlike the label, the
// description and the value, which announce each change.
void CyNative_setElementHandleAccessibilityEnable(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Accessible(args))
        node->SetAccessibileEnable(CyArgFlag(args, 1) ? 1 : 0);
}

void CyNative_setElementHandleAccessibilityLabel(const Cy_NativeArgs& args)
{
    TextItem<&Cy_SGNode::SetAccessibileLabel, kEventNameChange>(args);
}

void CyNative_setElementHandleAccessibilityDescription(const Cy_NativeArgs& args)
{
    TextItem<&Cy_SGNode::SetAccessibileDescription, kEventDescriptionChange>(args);
}

void CyNative_setElementHandleAccessibilityDescLevel(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Accessible(args))
        node->SetAccessibileDescLevel(CyArgInt(args, 1));
}

void CyNative_setElementHandleAccessibilityValue(const Cy_NativeArgs& args)
{
    TextItem<&Cy_SGNode::SetAccessibileValue, kEventValueChange>(args);
}

void CyNative_setElementHandleAccessibilityHotKey(const Cy_NativeArgs& args)
{
    // The hot key has no event of its own here, so the 0 makes TextItem store it without
    // notifying.
    TextItem<&Cy_SGNode::SetAccessibileHotKey, 0>(args);
}

void CyNative_setElementHandleAccessibilityRole(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Accessible(args))
        node->SetAccessibileRole(CyArgInt(args, 1));
}

void CyNative_setElementHandleAccessibilityStatNormal(const Cy_NativeArgs& args)
{
    // With 0 the call names no particular bit, but it still goes through the node's state setter
    // and sends the state-change event.
    StateBit<0>(args);
}
void CyNative_setElementHandleAccessibilityStatDisabled(const Cy_NativeArgs& args)
{
    // This native and the ones after it differ only in the bit. Argument 1 switches that bit on or
    // off, so states can be combined by separate calls.
    StateBit<0x1>(args);
}
void CyNative_setElementHandleAccessibilityStatSelected(const Cy_NativeArgs& args)
{
    StateBit<0x2>(args);
}
void CyNative_setElementHandleAccessibilityStatPressed(const Cy_NativeArgs& args)
{
    StateBit<0x8>(args);
}
void CyNative_setElementHandleAccessibilityStatChecked(const Cy_NativeArgs& args)
{
    StateBit<0x10>(args);
}
void CyNative_setElementHandleAccessibilityFlagReadOnly(const Cy_NativeArgs& args)
{
    StateBit<0x40>(args);
}
void CyNative_setElementHandleAccessibilityStatDefaultButton(const Cy_NativeArgs& args)
{
    StateBit<0x100>(args);
}
void CyNative_setElementHandleAccessibilityStatExpanded(const Cy_NativeArgs& args)
{
    StateBit<0x200>(args);
}
void CyNative_setElementHandleAccessibilityStatCollapsed(const Cy_NativeArgs& args)
{
    StateBit<0x400>(args);
}
void CyNative_setElementHandleAccessibilityStatHidden(const Cy_NativeArgs& args)
{
    StateBit<0x8000>(args);
}
void CyNative_setElementHandleAccessibilityFlagFocusable(const Cy_NativeArgs& args)
{
    StateBit<0x100000>(args);
}
void CyNative_setElementHandleAccessibilityFlagSelectable(const Cy_NativeArgs& args)
{
    StateBit<0x200000>(args);
}
void CyNative_setElementHandleAccessibilityFlagMultiSelectable(const Cy_NativeArgs& args)
{
    StateBit<0x1000000>(args);
}
void CyNative_setElementHandleAccessibilityStatHasPopup(const Cy_NativeArgs& args)
{
    StateBit<0x40000000>(args);
}

void CyNative_notifyAccessibility(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Accessible(args);
    if (!node)
        return;
    const Cy_XString kind = CyArgText(args, 2);
    // "focus" marks the node as focused before sending the focus event, so a listener that asks
    // for the state sees the bit. "notify" sends the same event and leaves the state alone; any
    // other word does nothing. Argument 1 is not read.
    if (CyWcsCmp(kind.GetString(), u"focus") == 0) {
        node->SetAccessibileState(kStateFocused, 1);
        Notify(node, kEventFocus);
    } else if (CyWcsCmp(kind.GetString(), u"notify") == 0) {
        Notify(node, kEventFocus);
    }
}

void CyNative_saveToImageFile(const Cy_NativeArgs& args)
{
    // Only the handle is required by count here.
    Cy_SGNode* node = Control(args);
    if (!node)
        return;
    const Cy_XString path = CyArgText(args, 1);
    const auto type = static_cast<_CY_IMAGETYPE>(ImageType(CyArgText(args, 2)));
    const Cy_XString options = CyArgText(args, 3);
    ImageOptions parsed;
    // Empty options keep the defaults of quality 50, compression 0 and -1 for both resolutions.
    // Options that are given but unusable stop the call before any file is written, and the script
    // gets no result either way.
    if (!options.IsEmpty() && !ParseImageOptions(options, parsed))
        return;
    Cy_SGCMD_SaveToImageFile::ExecuteCommand(&node->GetWindow()->scene, node, path, type, parsed.compression,
                                             parsed.xdpi, parsed.ydpi, parsed.quality);
}

// The new image node is made by the creation rule of every element: this
// native's own arguments read as the creation arguments.
void CyNative_saveToImageObject(const Cy_NativeArgs& args)
{
    Cy_SGNode* source = Control(args);
    if (!source)
        return;
    auto* image = new (std::nothrow) Cy_SGImageNode;
    if (!image)
        return;
    // Registration comes before the node is set up, because a zero handle means it failed and the
    // node still belongs to this function, which deletes it. Once a handle exists, the node must
    // not be deleted here.
    const int32_t handle = CyRegisterElementNode(image);
    if (!handle) {
        delete image;
        return;
    }
    const int32_t left = CyArgInt(args, 2);
    const int32_t top = CyArgInt(args, 3);
    // Negative sizes become 0 before the edges are computed, so left 10 with width -5 gives a
    // right edge of 10 and not 5.
    const int32_t width = std::max(CyArgInt(args, 4), 0);
    const int32_t height = std::max(CyArgInt(args, 5), 0);
    image->SetElement(args[0]->IsObject() ? CySGMakeElement(args[0]) : nullptr);
    image->SetBoundRect(CySGNormalize(
        Cy_Rect{left, top, int32_t(uint32_t(left) + uint32_t(width)), int32_t(uint32_t(top) + uint32_t(height))}));
    image->SetElementHandle(handle);
    image->SetWindow(CyFindWindow(CyArgInt(args, 1)));
    // The element, rectangle, handle and window are set before the capture, so the command gets a
    // complete image node. The capture runs in the source's scene, while the image's window comes
    // from argument 1 and may be a different one.
    Cy_SGCMD_SaveToImageObject::ExecuteCommand(&source->GetWindow()->scene, source, image);
    // The script gets the new node's handle; each earlier exit leaves the result undefined.
    CyResultInt(args, handle);
}

}  // namespace lumrt
