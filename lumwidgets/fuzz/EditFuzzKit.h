// What the edit component context's fuzz targets share: the law check,
// the small alphabet their texts are made of, an owner that holds the
// properties a target's settings byte chose and may answer every event,
// a context that measures without a font, and the law that value and
// display text are in step.
#pragma once

#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdlib>
#include <map>

namespace edit_fuzz {

inline void Check(bool law)
{
    if (!law)
        std::abort();
}

inline bool IsWholeCharacters(const Cy_XString& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.GetString());
    const int length = text.GetLength();
    for (int at = 0; at < length;) {
        const unsigned lead = bytes[at];
        const int size = lead < 0x80 ? 1 : lead >= 0xC0 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : 0;
        if (size == 0 || at + size > length)
            return false;
        for (int i = 1; i < size; ++i) {
            if ((bytes[at + i] & 0xC0) != 0x80)
                return false;
        }
        at += size;
    }
    return true;
}

inline const char* const kAlphabet[] = {"a",  "b",  " ", "\t", "\xC3\xA9", "\xEA\xB0\x80", "\xEF\xBD\xB6",
                                        "\r\n", "\r", "\n", "1", "\x01"};
constexpr int kAlphabetSize = int(sizeof(kAlphabet) / sizeof(kAlphabet[0]));

// A handler on every edit event: it answers true or false by the bits of
// a word the input gave, so the vetoes and refusals run too.
class FuzzHandler : public Cy_Object {
public:
    int32_t Answer(const Cy_Object*, Cy_Object*)
    {
        bits = bits >> 1 | (bits & 1) << 15;
        return bits & 1;
    }
    uint16_t bits = 0;
};

// The owner: the few properties the settings byte chose, and the events.
class FuzzOwner : public Cy_Component, public Cy_EditOwner {
public:
    void ListenWith(FuzzHandler* handler)
    {
        for (const int id : {CY_EDITEVENT_CHAREND, CY_EDITEVENT_CHAR, CY_EDITEVENT_TEXTCHANGE, CY_EDITEVENT_CANCHARCHANGE,
                             CY_EDITEVENT_TEXTCHANGED, CY_EDITEVENT_SELECTCHANGED, CY_EDITEVENT_CANCHANGE,
                             CY_EDITEVENT_CHANGED}) {
            events[id] = Cy_ObjectPtrT<Cy_EventObject>(new Cy_EventObject);
            (void)events[id]->AddHandler(handler, CyEventHandler(&FuzzHandler::Answer));
        }
        m_handler = handler;
    }
    ~FuzzOwner() override
    {
        for (auto& [id, event] : events)
            (void)event->RemoveHandler(m_handler, CyEventHandler(&FuzzHandler::Answer));
    }
    Cy_EventObject* GetEditEvent(int eventId) override
    {
        const auto found = events.find(eventId);
        return found == events.end() ? nullptr : found->second.Get();
    }
    int GetEditProp(Cy_EditProp which, Cy_Variant& out) const override
    {
        const auto found = props.find(which);
        if (found == props.end())
            return 0;
        out = found->second;
        return 1;
    }
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE) override
    {
        rect = Cy_Rect(0, 0, 120, 60);
        return 1;
    }
    // Keeps what a commit writes, as an edit component does.
    int SetEditValue(const Cy_Variant& value) override
    {
        props[Cy_EditProp::Value] = value;
        return 1;
    }
    std::map<Cy_EditProp, Cy_Variant> props;
    std::map<int, Cy_ObjectPtrT<Cy_EventObject>> events;

private:
    FuzzHandler* m_handler = nullptr;
};

// Measures without a font: 10 pixels a character, 16 a line.
class FuzzContext : public Cy_EditCompCtx {
public:
    int ApplyFontToRender(Cy_StaticFontRender*) override { return 0; }
    int GetTextExtent(Cy_StaticFontRender*, const Cy_XString& text, Cy_Rect& out) override
    {
        if (text.IsEmpty())
            return 0;
        out = Cy_Rect(0, 0, 10 * CyGetWCharCount(text.GetString(), text.GetLength()), 16);
        return 1;
    }
    int GetLineMetrics(Cy_StaticFontRender*, int& height, int& ascent, int& descent) override
    {
        height = 16;
        ascent = 12;
        descent = 4;
        return GetLineMetricsFrom(height, ascent, descent);
    }
    int GetLineHeight(Cy_StaticFontRender*) override { return 16; }
};

inline bool InStep(const Cy_EditCompCtx& context, bool password)
{
    // A MaskEdit shows its engine's text.
    if (context.IsMaskEditKind())
        return context.GetMaskEngine() && context.GetMaskEngine()->GetText() == context.GetDisplayText();
    const Cy_XString& value = context.Cy_EditContext::GetValueText();
    const Cy_XString& display = context.GetDisplayText();
    if (!password)
        return value == display;
    if (value.GetLength() != display.GetLength())
        return false;
    for (int i = 0; i < display.GetLength(); ++i) {
        if (display.GetAt(i) != '*')
            return false;
    }
    return true;
}

}  // namespace edit_fuzz
