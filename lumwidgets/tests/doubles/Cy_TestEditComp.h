// Test doubles of the edit component context: an edit component that owns
// its context (and detaches it when destroyed, as the real owners do), a
// parent that counts the autoskip requests, a recorder on every edit event
// that answers, logs and may act, and helpers that build the key and
// character-change messages the window layer converts.
#pragma once

#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "tests/doubles/Cy_TestEditOwner.h"

#include "lumbase/object/Cy_EventObject.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Measures like Cy_FixedWidthEditContext: 10 pixels a narrow character,
// 20 a wide one, lines 16 pixels high.
class Cy_FixedWidthEditCompCtx : public Cy_EditCompCtx {
public:
    int ApplyFontToRender(Cy_StaticFontRender*) override { return 0; }
    int GetCharRunWidth(Cy_StaticFontRender*, const char* chars, int bytes) override
    {
        return Cy_FixedWidthEditContext::RunWidth(chars, bytes);
    }
    int GetTextWidth(Cy_StaticFontRender*, const Cy_XString& text) override
    {
        return Cy_FixedWidthEditContext::RunWidth(text.GetString(), text.GetLength());
    }
    int GetLineMetrics(Cy_StaticFontRender*, int& height, int& ascent, int& descent) override
    {
        height = Cy_FixedWidthEditContext::kLineHeight;
        ascent = 12;
        descent = 4;
        return GetLineMetricsFrom(height, ascent, descent);
    }
};

// The component an autoskip moves the focus away in.
class Cy_TestEditParent : public Cy_Component {
public:
    int OperateAutoSkip(Cy_Component* from, int forward) override
    {
        ++skips;
        return 1;
    }
    int skips = 0;
};

// An edit component with its context. EndComposite delivers the running
// composition as a committed character message, as an input method does.
class Cy_TestEditComp : public Cy_TestEditOwner {
public:
    Cy_TestEditComp();
    ~Cy_TestEditComp() override;

    void EditImeRequest(Cy_EditImeRequest request) override;
    void NotifyEvent(uint32_t event, int childId, int flag) override;

    Cy_EditCompCtx* Context() const { return context.Get(); }
    // Binds the context with kind and value, the parent set.
    void Bind(uint32_t kind, const Cy_Variant& value);

    Cy_ObjectPtrT<Cy_EditCompCtx> context;
    Cy_ObjectPtrT<Cy_TestEditParent> parent;
    int valueNotices = 0;
    // 0: a window without an input method, which delivers nothing.
    int deliverOnEnd = 1;
};

// One handler on every event object of an edit component. Each firing is
// logged as "name" or "name:chartext"; the answer is answers[name] (1 when
// not given); act, when set, runs inside the handler with the name and the
// info.
class Cy_EditEventRecorder {
public:
    explicit Cy_EditEventRecorder(Cy_TestEditOwner& owner);
    ~Cy_EditEventRecorder();
    Cy_EditEventRecorder(const Cy_EditEventRecorder&) = delete;
    Cy_EditEventRecorder& operator=(const Cy_EditEventRecorder&) = delete;

    std::vector<std::string> log;
    std::map<std::string, int> answers;
    std::function<void(const std::string& name, Cy_Object* info)> act;

    // The log joined by blanks.
    std::string Joined() const;

private:
    class Relay;
    std::vector<Cy_ObjectPtrT<Cy_Object>> m_relays;
    std::vector<Cy_ObjectPtrT<Cy_EventObject>> m_events;
};

// The messages an edit receives.
CY_WINMSG_KEY_ARG KeyMessage(int virtualKey, int modifiers = 0, int reserved = 0);

// A character-change message over its own three texts.
struct Cy_TestCharChange {
    explicit Cy_TestCharChange(const char* committed, const char* previous = "", const char* next = "",
                               uint16_t language = 0x0409);
    Cy_TestCharChange(const Cy_TestCharChange&) = delete;
    Cy_TestCharChange& operator=(const Cy_TestCharChange&) = delete;
    Cy_XString committed, previous, next;
    CY_WINMSG_CHARCHANGE_ARG message;
};

// Types each character of text as its own message; the last result.
int32_t TypeText(Cy_EditCompCtx& context, const char* text);

inline std::string Std(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}
