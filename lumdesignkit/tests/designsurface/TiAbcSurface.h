// The surface of the tests of selection, marks and gestures: initialised
// with the rulers shown (zero (25, 25), zoom 1) and holding the form
// "abc.jfdl": A (40, 30, 140, 70), B (146, 30, 246, 70) and C (140, 70,
// 240, 110) in canvas order, so that A's top-right handle is B's top-left
// and A's bottom-right handle lies on C. W gives the window point of a
// form point; Drag and Click go through the surface's handlers.
#pragma once

#include "tests/designsurface/TiRecordingSurface.h"

#include <gtest/gtest.h>

// A surface initialised with the rulers shown and nothing loaded.
struct TiSurfaceTest : ::testing::Test {
    TiSurfaceScene scene;
    TiRecordingSurface* surface = nullptr;
    void SetUp() override
    {
        ASSERT_EQ(scene.InitSurface(), 1);
        surface = scene.Surface();
    }
    Cy_Object* Get(const char* id) const { return surface->GetComponentObject(Cy_XString(id)); }
};

struct TiAbcSurface : TiSurfaceTest {
    Cy_Object* a = nullptr;
    Cy_Object* b = nullptr;
    Cy_Object* c = nullptr;
    void SetUp() override
    {
        TiSurfaceTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("abc.jfdl")), 1);
        a = Get("A");
        b = Get("B");
        c = Get("C");
        ASSERT_TRUE(a && b && c);
        ASSERT_EQ(surface->GetZeroPos(), Cy_Point(25, 25));
    }
    static Cy_Point W(int x, int y) { return Cy_Point(x + 25, y + 25); }
    void Drag(Cy_Point from, Cy_Point to, unsigned flags = 0)
    {
        (void)surface->OnFormLButtonDown(from, flags);
        (void)surface->OnFormMouseMove(to, flags);
        (void)surface->OnFormLButtonUp(to, flags);
    }
    void Click(Cy_Point at)
    {
        (void)surface->OnFormLButtonDown(at, 0);
        (void)surface->OnFormLButtonUp(at, 0);
    }
};
