// The test doubles of the edit component context (see Cy_TestEditComp.h).
#include "Cy_TestEditComp.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <utility>

Cy_TestEditComp::Cy_TestEditComp()
    : context(new Cy_FixedWidthEditCompCtx), parent(new Cy_TestEditParent)
{
    // As wide as 20 narrow characters of 10 pixels, and taller than one 16 pixel line.
    SetClientRect(Cy_Rect(0, 0, 200, 20));
}

Cy_TestEditComp::~Cy_TestEditComp()
{
    // As an edit component does: its context outlives it only where
    // someone else holds it, detached.
    if (context)
        context->Detach();
}

void Cy_TestEditComp::Bind(uint32_t kind, const Cy_Variant& value)
{
    // Parent and value are in place before SetCompProp hands this component to the context, so a
    // GetEditProp call made during binding already finds the new value.
    SetParentObject(parent.Get());
    Set(Cy_EditProp::Value, value);
    (void)context->SetCompProp(this, kind, 0);
}

void Cy_TestEditComp::EditImeRequest(Cy_EditImeRequest request)
{
    // The base records the request first, so imeRequests lists it even when nothing is delivered
    // below.
    Cy_TestEditOwner::EditImeRequest(request);
    if (request != Cy_EditImeRequest::EndComposite || !context || !deliverOnEnd)
        return;
    // The composition serves as both committed and previous text, with nothing left composing:
    // "ab" under composition ends as "ab" committed over "ab".
    const Cy_XString composed = context->GetCompositionText();
    Cy_TestCharChange change(composed.GetString(), composed.GetString(), "");
    (void)context->OnCharChange(&change.message);
}

void Cy_TestEditComp::NotifyEvent(uint32_t event, int, int)
{
    if (event == 0x800E)
        ++valueNotices;
}

// --- the recorder -----------------------------------------------------------------

class Cy_EditEventRecorder::Relay : public Cy_Object {
public:
    Relay(Cy_EditEventRecorder& recorder, std::string name) : m_recorder(recorder), m_name(std::move(name)) {}

    int32_t Heard(const Cy_Object*, Cy_Object* info)
    {
        std::string entry = m_name;
        Cy_Variant text;
        // Stays -1 for an info of none of the three types below, which is then logged by name
        // alone.
        int32_t read = -1;
        if (auto* change = dynamic_cast<Cy_TextChangeEventInfo*>(info))
            read = change->get_chartext(text);
        else if (auto* typed = dynamic_cast<Cy_CharEventInfo*>(info))
            read = typed->get_chartext(text);
        else if (auto* can = dynamic_cast<Cy_CanCharEventInfo*>(info))
            read = can->get_chartext(text);
        // A text that was read but is empty still adds the colon, so "onchar:" and "onchar" are
        // different entries.
        if (read == 0) {
            Cy_XString chars;
            text.ToString(chars);
            entry += ":" + Std(chars);
        }
        // Logged before act runs, so events that act itself sets off appear after this one.
        m_recorder.log.push_back(entry);
        if (m_recorder.act)
            m_recorder.act(m_name, info);
        // Looked up after act, which can therefore still change the answer to the firing it runs
        // in.
        const auto answer = m_recorder.answers.find(m_name);
        return answer == m_recorder.answers.end() ? 1 : answer->second;
    }

private:
    Cy_EditEventRecorder& m_recorder;
    std::string m_name;
};

Cy_EditEventRecorder::Cy_EditEventRecorder(Cy_TestEditOwner& owner)
{
    const std::pair<const char*, Cy_EventObject*> events[] = {
        {"oncharend", owner.oncharend.Get()},         {"onchar", owner.onchar.Get()},
        {"ontextchange", owner.ontextchange.Get()},   {"canchange", owner.canchange.Get()},
        {"cancharchange", owner.cancharchange.Get()}, {"ontextchanged", owner.ontextchanged.Get()},
        {"onselectchanged", owner.onselectchanged.Get()}, {"onchanged", owner.onchanged.Get()},
    };
    for (const auto& [name, event] : events) {
        auto* relay = new Relay(*this, name);
        // Both vectors grow in step, so one index gives a relay and its event; the destructor
        // relies on this.
        m_relays.emplace_back(relay);
        m_events.emplace_back(event);
        (void)event->AddHandler(relay, CyEventHandler(&Relay::Heard));
    }
}

Cy_EditEventRecorder::~Cy_EditEventRecorder()
{
    // A relay refers back to the recorder, so it must be unhooked before the log it writes to is
    // gone.
    for (size_t i = 0; i < m_events.size(); ++i)
        (void)m_events[i]->RemoveHandler(m_relays[i].Get(), CyEventHandler(&Relay::Heard));
}

std::string Cy_EditEventRecorder::Joined() const
{
    std::string joined;
    for (const std::string& entry : log)
        joined += (joined.empty() ? "" : " ") + entry;
    return joined;
}

// --- messages ---------------------------------------------------------------------

CY_WINMSG_KEY_ARG KeyMessage(int virtualKey, int modifiers, int reserved)
{
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof key;
    key.virtualKey = virtualKey;
    key.keys = modifiers;
    key.keyReserved = reserved;
    return key;
}

Cy_TestCharChange::Cy_TestCharChange(const char* committedText, const char* previousText, const char* nextText,
                                     uint16_t language)
    : committed(committedText), previous(previousText), next(nextText)
{
    message.size = sizeof message;
    message.keyboardLanguage = language;
    // The message points at this object's own strings, so it may be used only while the object
    // lives; a copy would point into the original.
    message.resultText = &committed;
    message.previousComposition = &previous;
    message.newComposition = &next;
}

int32_t TypeText(Cy_EditCompCtx& context, const char* text)
{
    // Empty text sends no message and returns this -1; otherwise the last message's result
    // overwrites the earlier ones.
    int32_t result = -1;
    const Cy_XString all(text);
    for (int at = 0; at < all.GetLength();) {
        // At least one byte is taken, so the loop advances even if the required size comes back as
        // 0.
        const int size = std::max(1, CyGetWCharRequireSize(all.GetAt(at)));
        const Cy_XString one = all.Mid(at, size);
        at += size;
        Cy_TestCharChange change(one.GetString());
        result = context.OnCharChange(&change.message);
    }
    return result;
}
