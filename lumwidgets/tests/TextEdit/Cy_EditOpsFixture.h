// The fixture of the edit operation and undo tests: an edit context bound
// to a test component, which records the text-change events it fires (with
// the texts their infos publish) and the selection notifications, and
// helpers that set a text and type the way a committed keystroke records
// itself.
#pragma once

#include "lumwidgets/TextEdit/Cy_EditContext.h"
#include "tests/doubles/Cy_TestEditOwner.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

inline std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

class Cy_RecordingEditContext : public Cy_FixedWidthEditContext {
public:
    struct Fired {
        int id;
        std::string pretext, posttext;
    };

    // The texts an info of event eventId publishes.
    static Fired TextsOf(int eventId, Cy_EventInfo* info)
    {
        Cy_Variant pre, post;
        if (eventId == kEventTextChange) {
            auto* change = static_cast<Cy_TextChangeEventInfo*>(info);
            (void)change->get_pretext(pre);
            (void)change->get_posttext(post);
        } else {
            auto* changed = static_cast<Cy_TextChangedEventInfo*>(info);
            (void)changed->get_pretext(pre);
            (void)changed->get_posttext(post);
        }
        Cy_XString preText, postText;
        pre.ToString(preText);
        post.ToString(postText);
        return {eventId, Text(preText), Text(postText)};
    }

    int HasEventHandler(int eventId) override { return handled.count(eventId) ? 1 : 0; }
    int FireEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info) override
    {
        fired.push_back(TextsOf(eventId, info.Get()));
        kept.push_back(info);
        return eventId == kEventTextChange ? textChangeAnswer : 1;
    }
    int FireSelectChanged(int, Cy_ObjectPtrT<Cy_EventInfo>) override
    {
        ++selectChanges;
        return 0;
    }

    std::set<int> handled;
    int textChangeAnswer = 1;
    std::vector<Fired> fired;
    // Every info fired, held as a handler may hold it.
    std::vector<Cy_ObjectPtrT<Cy_EventInfo>> kept;
    int selectChanges = 0;
};

class EditOpsFixture : public ::testing::Test {
protected:
    void Bind(uint32_t kind, const char* value)
    {
        owner->Set(Cy_EditProp::Value, Cy_Variant(Cy_XString(value)));
        (void)context->SetCompProp(owner.Get(), kind, 0);
    }
    void Set(Cy_EditProp which, int value) { owner->Set(which, Cy_Variant(int32_t(value))); }

    // Each character as a committed keystroke at the caret: recorded as
    // typed text is, then put in.
    void Type(const char* keys)
    {
        for (const char* key = keys; *key != 0; ++key) {
            int caret = 0;
            context->GetCaretPos(caret);
            const Cy_XString typed(key, 1);
            context->AddUndoRecord(typed, Cy_XString(), caret, caret, 0);
            (void)context->ReplaceRange(typed, 0, caret, caret);
            context->SetCaretPos(caret + 1);
        }
    }

    std::string Display() const { return Text(context->GetDisplayText()); }
    std::string Value() const { return Text(context->GetValueText()); }
    int Caret() const
    {
        int caret = -1;
        context->GetCaretPos(caret);
        return caret;
    }
    int UndoCount() const { return context->GetUndoList() ? context->GetUndoList()->GetCount() : 0; }

    Cy_ObjectPtrT<Cy_TestEditOwner> owner{new Cy_TestEditOwner};
    Cy_ObjectPtrT<Cy_RecordingEditContext> context{new Cy_RecordingEditContext};
};
