// The edit model's test bench: a model that measures every character at a
// fixed width (so line breaks and x positions are exact numbers) and logs
// the script events it fires, an input node that keeps the draw info it
// receives, and a headless window with a painter for the line metrics.
#pragma once

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/text/Cy_InputContext.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "tests/graphics/font/FontFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace lumrt::testedit {

// 'W' 50 px, a tab 40 px, a line break nothing, anything else 10 px.
class FixedModel : public Cy_InputContext {
public:
    int32_t GetTextWidth(const char16_t* text, int32_t length) override
    {
        int32_t w = 0;
        for (int32_t i = 0; i < length; ++i)
            w += text[i] == u'W' ? 50 : text[i] == u'\t' ? 40 : (text[i] >= 0xDC00 && text[i] <= 0xDFFF) ? 0 : 10;
        return w;
    }
    int GetTextExtent(const char16_t* text, int32_t length, Cy_Rect& out) override
    {
        if (!text || length <= 0)
            return -1;
        out = Cy_Rect{0, 0, GetTextWidth(text, length), GetAscent() + GetDescent()};
        return 0;
    }

    struct Event {
        std::u16string name;
        std::vector<intptr_t> args;
        std::u16string text;  // the text argument, when there is one
    };
    std::vector<Event> events;
    // Results handlers give, by event name (0 false, else true); unlisted
    // events have no handler.
    std::vector<std::pair<std::u16string, intptr_t>> answers;

    std::vector<std::u16string> Names() const
    {
        std::vector<std::u16string> out;
        for (const Event& e : events)
            out.push_back(e.name);
        return out;
    }

    using Cy_InputContext::HitTest;
    using Cy_InputContext::m_focused;

protected:
    Cy_EventResult FireEvent(const char16_t* name, std::initializer_list<Cy_EventArg> args) override
    {
        Event e{name, {}, {}};
        for (const Cy_EventArg& a : args) {
            e.args.push_back(a.value);
            if (a.kind == Cy_EventArg::kText)
                e.text = std::u16string(a.text, size_t(a.length));
        }
        events.push_back(e);
        Cy_EventResult r;
        for (const auto& a : answers)
            if (a.first == name) {
                r.isFalse = a.second == 0;
                r.isTrue = a.second != 0;
            }
        return r;
    }
};

// Keeps the last record it was given. The pre-render thread delivers the
// records and the toggles, so they are kept under a lock, and a test waits
// for the state it wants through the condition.
class RecordingInputNode : public Cy_SGNode, public Cy_InputDrawInfoReceiver {
public:
    RecordingInputNode() : Cy_SGNode(NODE_INPUT) {}
    void SetInputDrawInfo(const Cy_InputDrawInfo& info) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_received = info;
        ++m_records;
        m_changed.notify_all();
    }
    void SetInputCaretVisible(int32_t visible) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_received.caretVisible = visible;
        ++m_toggles;
        m_changed.notify_all();
    }
    Cy_InputDrawInfo Received() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_received;
    }
    int Toggles() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_toggles;
    }
    // Waits up to ten seconds for done(last record, toggles); whether it came.
    template <typename Done>
    bool WaitUntil(Done done) const
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, std::chrono::seconds(10), [&] { return done(m_received, m_toggles); });
    }
    bool WaitForToggles(int atLeast) const
    {
        return WaitUntil([atLeast](const Cy_InputDrawInfo&, int toggles) { return toggles >= atLeast; });
    }

private:
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    Cy_InputDrawInfo m_received;
    int m_records = 0;
    int m_toggles = 0;
};

inline std::u16string Text(const Cy_XString& s)
{
    return std::u16string(s.GetString(), static_cast<size_t>(s.GetLength()));
}

inline std::vector<int32_t> Starts(const Cy_InputContext& m)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < m.GetLineStarts().GetSize(); ++i)
        out.push_back(m.GetLineStarts()[i]);
    return out;
}

inline Cy_VGFontInfo TestFont()
{
    Cy_VGFontInfo font;
    font.face = Cy_XString(u"DejaVu Sans");
    font.height = -13;
    return font;
}

class EditBench : public ::testing::Test {
protected:
    void SetUp() override
    {
        lumrt_test::UseTestFonts();
        plat::headless::Reset();
        window.painter = new Cy_Painter;
        node.SetWindow(&window);
    }
    void TearDown() override
    {
        Cy_PreRenderManager::GetManager()->Stop();
        node.SetWindow(nullptr);
        plat::headless::Reset();
    }
    // A model of the bench: attached, the test font, a client area.
    void Prepare(FixedModel& m, int32_t width = 200, int32_t height = 100, int multiline = 0, uint32_t wrap = 0)
    {
        m.AttachNode(&node);
        m.SetFontInfo(TestFont());
        m.SetClientRect(width, height);
        if (multiline)
            m.SetUseMultiline(1);
        if (wrap)
            m.SetWordWrap(wrap);
    }
    int32_t Ascent() { int h, a, d; window.painter->GetTextLineHeight(TestFont(), &h, &a, &d); return a; }
    int32_t Descent() { int h, a, d; window.painter->GetTextLineHeight(TestFont(), &h, &a, &d); return d; }
    int32_t FontHeight() { int h, a, d; window.painter->GetTextLineHeight(TestFont(), &h, &a, &d); return h; }

    Cy_Window window;
    RecordingInputNode node;
};

}  // namespace lumrt::testedit
