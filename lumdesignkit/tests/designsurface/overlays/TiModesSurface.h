// The surface of the edit-mode tests: the rulers shown (zero (25, 25)) and
// the form "modes.jfdl": a Div "div" (20, 20, 220, 160) holding D (30, 30,
// 90, 60) and E (60, 40, 120, 70) in base space, overlapping, and the
// top-level buttons A (240, 20, 300, 50) and B (240, 60, 250, 70), the
// tab numbers D 0, E 1, A 2, B 3. W gives the window point of a base point.
#pragma once

#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "tests/designsurface/TiAbcSurface.h"

#include <string>
#include <vector>

struct TiModesSurface : TiSurfaceTest {
    Cy_Object* div = nullptr;
    Cy_Object* d = nullptr;
    Cy_Object* e = nullptr;
    Cy_Object* a = nullptr;
    Cy_Object* b = nullptr;
    void SetUp() override
    {
        TiSurfaceTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("modes.jfdl")), 1);
        div = Get("div");
        a = Get("A");
        b = Get("B");
        ASSERT_TRUE(div && a && b);
        d = Find(div, "D");
        e = Find(div, "E");
        ASSERT_TRUE(d && e);
        surface->EnableMagnetic(0);
    }
    static Cy_Object* Find(Cy_Object* parent, const char* id)
    {
        for (int i = 0; i < parent->GetChildCount(); ++i) {
            Cy_Object* child = parent->GetChild(i);
            if (child && child->GetName() && std::string(child->GetName()) == id)
                return child;
        }
        return nullptr;
    }
    static Cy_Point W(int x, int y) { return Cy_Point(x + 25, y + 25); }
    void Click(Cy_Point at)
    {
        (void)surface->OnFormLButtonDown(at, 0);
        (void)surface->OnFormLButtonUp(at, 0);
    }
    void Key(unsigned key)
    {
        unsigned k = key;
        (void)surface->OnFormKeyDown(k);
    }
    void Select(Cy_Object* object) { (void)surface->AddTracker(CYTRCK_COMPONENT, nullptr, object, 0); }
    std::string Text(Cy_Object* object, const char* name) const
    {
        Cy_Variant value;
        if (object->GetProperty(Cy_XString(name), value) != 0)
            return "<none>";
        Cy_XString text = value.Deref().ToString();
        return text.GetString() ? text.GetString() : "";
    }
    // The hook lines from index from on that start with any of the names.
    std::vector<std::string> Hooks(size_t from, std::initializer_list<const char*> names) const
    {
        std::vector<std::string> out;
        for (size_t i = from; i < surface->m_log.size(); ++i)
            for (const char* name : names)
                if (surface->m_log[i].rfind(name, 0) == 0)
                    out.push_back(surface->m_log[i]);
        return out;
    }
};
