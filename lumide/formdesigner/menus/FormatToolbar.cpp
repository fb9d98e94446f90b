// The format operations (FormatToolbar.h) over the canvas's design form.
#include "lumide/formdesigner/menus/FormatToolbar.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace lumide::formmenus {

namespace {

// Red 255, 0, 0; red 192, green 80, blue 77; red 56, green 93, blue 138.
std::array<COLORREF, 3>& Colours()
{
    static std::array<COLORREF, 3> colours{RGB(255, 0, 0), RGB(192, 80, 77), RGB(56, 93, 138)};
    return colours;
}

constexpr const char* kStyleWords[5] = {"bold", "italic", "strikeout", "underline", "antialias"};

std::vector<CTiObject*> Selection(CQDFormCtrl& canvas)
{
    std::vector<CTiObject*> objects;
    CQDPIDFormBase* form = canvas.GetDesignForm();
    if (!form || !form->GetSelectedItems().Get())
        return objects;
    const CTiObjectList& list = form->GetSelectedItems();
    for (int i = 0; i < list.Get()->GetCount(); ++i)
        if (auto* object = static_cast<CTiObject*>(list.GetAt(i)))
            objects.push_back(object);
    return objects;
}

int PseudoCode(FormatSite& site) { return site.Pseudo(); }

const char* PseudoName(FormatSite& site) { return Cy_CSSObject::GetPseudoString(PseudoCode(site)).GetString(); }

// The effective value of a style property as an object of its class;
// null when it cannot be read or is no such object.
template <class T>
T* RealObject(FormatSite& site, CTiObject* object, const char* name, Cy_Variant& holder)
{
    if (object->GetObjRealValue(name, holder, PseudoName(site)) < 0)
        return nullptr;
    const Cy_Variant& value = holder.Deref();
    if (value.GetTag() != CY_VT_OBJECT)
        return nullptr;
    return dynamic_cast<T*>(value.ToObject());
}

bool ReadText(FormatSite& site, CTiObject* object, const char* name, Cy_XString& out)
{
    Cy_Variant value;
    if (object->GetObjRealValue(name, value, PseudoName(site)) < 0)
        return false;
    out = value.Deref().ToString();
    return true;
}

// The canvas's write route first, the object's own write second.
bool Write(CQDFormCtrl& canvas, FormatSite& site, CTiObject* object, const char* name, const Cy_Variant& value)
{
    bool ok = false;
    if (site.WriteRoute(object, name, value, ok))
        return ok;
    return object->SetProperty(name, value, canvas.GetPendingUndo(), 1, PseudoName(site), nullptr) == 0;
}

int FinishWrites(CQDFormCtrl& canvas, FormatSite& site, bool lastOk, const char* name)
{
    if (!lastOk)
        return 0;
    if (CQDPIDFormBase* form = canvas.GetDesignForm())
        (void)form->RecalcLayout(4);
    if (name)
        site.RefreshPropertyRow(name);
    site.RefreshStylePane();
    CommitFormatUndo(canvas);
    return 1;
}

bool IsInteger(const Cy_XString& text)
{
    const std::string s = text.GetString();
    if (s.empty())
        return false;
    size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
    if (i == s.size())
        return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return s.size() < 10;
}

int SizeOf(const Cy_XString& text) { return IsInteger(text) ? std::atoi(text.GetString()) : 9; }

// Aligned when set and its part is the kind's (left, center, right; top,
// middle, bottom).
bool AlignIs(Cy_Object* align, int kind)
{
    static constexpr int kHorizontal[3] = {0, 4, 8};
    static constexpr int kVertical[3] = {0, 1, 2};
    int h = -1, v = -1;
    if (auto* plain = dynamic_cast<Cy_Align*>(align)) {
        if (plain->ChkDefault())
            return false;
        h = plain->GetHAlign(-1);
        v = plain->GetVAlign(-1);
    } else if (auto* image = dynamic_cast<Cy_ImageTextAlign*>(align)) {
        if (image->ChkDefault())
            return false;
        h = image->GetHAlign(-1);
        v = image->GetVAlign(-1);
    } else {
        return false;
    }
    if (kind <= kFormatAlignRight)
        return h == kHorizontal[kind - kFormatAlignLeft];
    return v == kVertical[kind - kFormatAlignTop];
}

const char* ValueProperty(int kind)
{
    switch (kind) {
    case kFormatFontName:
        return "style.font.face";
    case kFormatFontSize:
        return "style.font.size";
    case kFormatTextColor:
        return "style.color";
    case kFormatBackColor:
        return "style.background.color";
    case kFormatBorderColor:
        return "style.border.color";
    case kFormatBorderWidth:
        return "style.border.width";
    default:
        return nullptr;
    }
}

}  // namespace

const std::vector<int>& FontSizeList()
{
    static const std::vector<int> sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return sizes;
}

COLORREF RememberedColour(int button) { return button >= 0 && button < 3 ? Colours()[button] : 0; }

void SetRememberedColour(int button, COLORREF colour)
{
    if (button >= 0 && button < 3)
        Colours()[button] = colour;
}

Cy_XString ColourDigits(COLORREF colour)
{
    // "%06x" of the COLORREF reads blue, green, red; the pairs are taken
    // back in the order red, green, blue.
    char bgr[16];
    std::snprintf(bgr, sizeof bgr, "%06x", unsigned(colour & 0xFFFFFF));
    const char rgb[7] = {bgr[4], bgr[5], bgr[2], bgr[3], bgr[0], bgr[1], 0};
    return Cy_XString(rgb);
}

int QueryFormatState(CQDFormCtrl& canvas, FormatSite& site, int kind)
{
    const bool font = kind >= kFormatBold && kind <= kFormatSizeDown;
    const bool align = kind >= kFormatAlignLeft && kind <= kFormatAlignBottom;
    int answer = kFormatNoneAsked;
    for (CTiObject* object : Selection(canvas)) {
        Cy_Variant holder;
        Cy_Object* value = nullptr;
        if (font)
            value = RealObject<Cy_Font>(site, object, "style.font", holder);
        else if (align)
            value = RealObject<Cy_Object>(site, object, "style.align", holder);
        if (!value)
            continue;
        bool inState = false;
        if (kind >= kFormatBold && kind <= kFormatUnderline)
            inState = (static_cast<Cy_Font*>(value)->GetStyleBits() & (1u << (kind - kFormatBold))) != 0;
        else if (kind == kFormatAntialias)
            inState = (static_cast<Cy_Font*>(value)->GetRenderBits() & 16u) != 0;
        else if (align)
            inState = AlignIs(value, kind);
        if (!inState)
            return kFormatNotAll;
        answer = kFormatAllSet;
    }
    return answer;
}

Cy_XString GetFormatText(CQDFormCtrl& canvas, FormatSite& site, int kind)
{
    for (CTiObject* object : Selection(canvas)) {
        Cy_Variant holder;
        Cy_Font* font = RealObject<Cy_Font>(site, object, "style.font", holder);
        if (!font)
            continue;
        if (kind == kFormatFontName) {
            Cy_XString face;
            if (font->GetFace())
                (void)font->GetFace()->Save(face, Cy_XString());
            Cy_XStrArray faces;
            Cy_XString first;
            if (Cy_XStrArrayObject* list = faces.Create();
                list && list->Parse(face.GetString(), -1, ",", '\\', 0, 1, 1, 1, 0) > 0)
                first = faces.GetAt(0);
            first.Trim();
            return first.IsEmpty() ? Cy_XString("arial") : first;
        }
        if (kind == kFormatFontSize) {
            Cy_XString size;
            if (font->GetFontSize())
                (void)font->GetFontSize()->Save(size, Cy_XString());
            char text[16];
            std::snprintf(text, sizeof text, "%d", SizeOf(size));
            return Cy_XString(text);
        }
        return Cy_XString();
    }
    return Cy_XString();
}

int ApplyFormatCommand(CQDFormCtrl& canvas, FormatSite& site, int kind)
{
    CQDPIDFormBase* form = canvas.GetDesignForm();
    if (!form || form->GetReadOnly())
        return 0;
    const char* written = nullptr;
    bool lastOk = false;
    bool first = true;
    // The state every object gets, decided at the first one.
    bool newState = false;
    for (CTiObject* object : Selection(canvas)) {
        const bool isFirst = first;
        first = false;
        Cy_Variant holder;
        if (!RealObject<Cy_Font>(site, object, "style.font", holder))
            continue;
        if (kind >= kFormatBold && kind <= kFormatSizeDown)
            (void)CopyToCurrentStyle(object, "style.font", PseudoCode(site));
        Cy_Variant value;
        if (kind >= kFormatBold && kind <= kFormatAntialias) {
            written = "style.font.type";
            Cy_XString type;
            if (!ReadText(site, object, written, type))
                continue;
            std::string lower = type.GetString();
            for (char& c : lower)
                c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            bool set[5];
            for (int i = 0; i < 5; ++i)
                set[i] = lower.find(kStyleWords[i]) != std::string::npos;
            const int at = kind - kFormatBold;
            if (isFirst)
                newState = !set[at];
            set[at] = newState;
            std::string text;
            for (int i = 0; i < 5; ++i) {
                if (set[i])
                    text += kStyleWords[i];
                if (i < 4)
                    text += ' ';
            }
            value = Cy_Variant(Cy_XString(text.c_str()));
        } else if (kind == kFormatSizeUp || kind == kFormatSizeDown) {
            written = "style.font.size";
            Cy_XString sizeText;
            if (!ReadText(site, object, written, sizeText))
                continue;
            int size = SizeOf(sizeText);
            const std::vector<int>& sizes = FontSizeList();
            if (kind == kFormatSizeUp) {
                for (int s : sizes)
                    if (s > size) {
                        size = s;
                        break;
                    }
            } else {
                for (auto it = sizes.rbegin(); it != sizes.rend(); ++it)
                    if (*it < size) {
                        size = *it;
                        break;
                    }
            }
            value = Cy_Variant(int32_t(size));
        } else {
            static constexpr const char* kH[3] = {"left", "center", "right"};
            static constexpr const char* kV[3] = {"top", "middle", "bottom"};
            static constexpr const char* kBorder[4] = {"solid", "double", "dotted", "dashed"};
            const char* text = nullptr;
            if (kind >= kFormatAlignLeft && kind <= kFormatAlignRight) {
                written = "style.align.halign";
                text = kH[kind - kFormatAlignLeft];
            } else if (kind >= kFormatAlignTop && kind <= kFormatAlignBottom) {
                written = "style.align.valign";
                text = kV[kind - kFormatAlignTop];
            } else if (kind >= kFormatBorderSolid && kind <= kFormatBorderDashed) {
                written = "style.border.style";
                text = kBorder[kind - kFormatBorderSolid];
            } else {
                return 0;
            }
            Cy_XString current;
            if (!ReadText(site, object, written, current))
                continue;
            value = Cy_Variant(Cy_XString(text));
        }
        lastOk = Write(canvas, site, object, written, value);
    }
    return FinishWrites(canvas, site, lastOk, written);
}

int ApplyFormatValue(CQDFormCtrl& canvas, FormatSite& site, int kind, const Cy_XString& text)
{
    const char* name = ValueProperty(kind);
    if (!name || !canvas.GetDesignForm())
        return 0;
    const bool colour = kind == kFormatTextColor || kind == kFormatBackColor || kind == kFormatBorderColor;
    bool lastOk = false;
    for (CTiObject* object : Selection(canvas)) {
        if (kind == kFormatFontName || kind == kFormatFontSize)
            (void)CopyToCurrentStyle(object, name, PseudoCode(site));
        Cy_XString written = text;
        if (colour) {
            // An alpha the value has already stays as it is.
            Cy_Variant current;
            Cy_XString alpha("ff");
            if (object->GetProperty(name, current, PseudoName(site)) >= 0) {
                const std::string now = current.Deref().ToString().GetString();
                if (now.size() > 7 && now[0] == '#')
                    alpha = Cy_XString(now.substr(7, 2).c_str());
            }
            written = Cy_XString((std::string("#") + text.GetString() + alpha.GetString()).c_str());
        }
        lastOk = Write(canvas, site, object, name, Cy_Variant(written));
    }
    return FinishWrites(canvas, site, lastOk, name);
}

int EditPositionOfSelection(CQDFormCtrl& canvas, FormatSite& site)
{
    const std::vector<CTiObject*> selection = Selection(canvas);
    if (selection.size() != 1)
        return 0;
    CTiObject* object = selection[0];
    std::vector<std::pair<Cy_XString, Cy_XString>> values;
    if (!site.EditPosition(object, values))
        return 0;
    bool lastOk = false;
    for (const auto& [name, value] : values) {
        bool ok = false;
        if (site.WriteRoute(object, name.GetString(), Cy_Variant(value), ok)) {
            lastOk = ok;
            continue;
        }
        lastOk = object->SetProperty(name.GetString(), Cy_Variant(value), canvas.GetPendingUndo(), 1, PseudoName(site),
                                     nullptr) == 0;
        site.MarkPositionRow(object, name.GetString());
    }
    if (!lastOk)
        return 0;
    if (CQDPIDFormBase* form = canvas.GetDesignForm())
        (void)form->RecalcLayout(4);
    (void)canvas.UpdateTrackers();
    site.RefreshAllRows();
    CommitFormatUndo(canvas);
    return 1;
}

void CommitFormatUndo(CQDFormCtrl& canvas)
{
    (void)canvas.CommitUndoGroup();
}

}  // namespace lumide::formmenus
