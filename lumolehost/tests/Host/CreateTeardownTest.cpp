// The control's own window in windowed mode, and what the component lets
// go of when it is destroyed: the control, its site and window, the
// argument list, the dynamic rows and the keyword tables made for them.
#include "tests/Support/OleHostScene.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ax_test::AxTestControl;
using olehost_test::OleHostScene;

class CreateTeardown : public OleHostScene {};

// "windowed" alone gives a child window of the form's window; with
// "popupstyle" a top-level popup. The control is sited in that window.
TEST_F(CreateTeardown, AWindowedControlGetsAChildOrAPopupWindow)
{
    Build(R"(<ActiveX id="child" left="10" top="20" width="100" height="60" windowed="true" progid="AxTest.Windowed"/>
             <ActiveX id="popup" left="120" top="20" width="100" height="60" windowed="true" popupstyle="true"
                      progid="AxTest.Windowed"/>)");
    struct Case {
        const char* id;
        DWORD kind;
    } const cases[] = {{"child", WS_CHILD}, {"popup", WS_POPUP}};
    for (const Case& c : cases) {
        Cy_AxComponent* ax = ActiveX(c.id);
        ASSERT_NE(ax, nullptr) << c.id;
        ASSERT_TRUE(ax->m_pAxWindow) << c.id;
        const HWND window = ax->m_pAxWindow->GetWindowHandle();
        ASSERT_NE(window, nullptr) << c.id;
        const DWORD style = DWORD(GetWindowLongW(window, GWL_STYLE));
        EXPECT_EQ(style & (WS_CHILD | WS_POPUP), c.kind) << c.id;
        EXPECT_TRUE(style & WS_VISIBLE) << c.id;
        EXPECT_EQ(ax->m_pContainer->windowHandle, window) << c.id;
        // Where the window then lies is the placement's to keep.
        EXPECT_EQ(ax->m_bCreated, 1) << c.id;
    }
}

// Destroying the component closes the control and lets go of its site,
// window and argument list; a second destroy finds nothing to do.
TEST_F(CreateTeardown, DestroyLetsGoOfTheControlAndItsWindow)
{
    Build(R"(<ActiveX id="ax" left="10" top="20" width="100" height="60" windowed="true" progid="AxTest.Windowed"/>)");
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    ASSERT_EQ(AxTestControl::Alive(), 1);
    const Cy_ObjectPtr keep(ax);
    ax->Destroy();
    EXPECT_EQ(ax->m_bCreated, 0);
    EXPECT_EQ(ax->m_pAxDispatch, nullptr);
    EXPECT_EQ(ax->m_pContainer, nullptr);
    EXPECT_FALSE(ax->m_pAxWindow);
    EXPECT_FALSE(ax->m_pArgList);
    EXPECT_EQ(AxTestControl::Alive(), 0);
    EXPECT_EQ(ax->ClearAxObject(), -1);
    ax->Destroy();
    EXPECT_EQ(AxTestControl::Alive(), 0);
}

// Clearing the class information frees the dynamic rows and the keyword
// table made for an enumeration row (the leak checker sees any left), and
// keeps the row counts and the loaded flag.
TEST_F(CreateTeardown, ClearingTheClassFreesRowsAndTheirKeywordTables)
{
    Cy_ObjectPtrT<Cy_AxComponent> ax(new Cy_AxComponent);
    ax->m_pPropRows = Cy_AxHost::NewPropRows(2);
    ax->m_pMethodRows = Cy_AxHost::NewMethodRows(1);
    ASSERT_TRUE(ax->m_pPropRows && ax->m_pMethodRows);
    EXPECT_EQ(ax->m_pPropRows[2].item.kind, 0u);
    for (int i = 0; i < 2; ++i) {
        ax->m_pPropRows[i].item = {CY_MAP_PROPERTY, i == 0 ? "Shade" : "Sign"};
        ax->m_pPropRows[i].info.typeCode = 21;
        auto* table = new Cy_EnumInfo(1, "CY_ENUM_EX", 0xABCDEF, 1);
        (void)table->Add("a", 0, 0);
        ax->m_pPropRows[i].info.valueTable = table;
    }
    ax->m_nPropRows = 53;
    ax->m_bClassLoaded = 1;
    ax->m_arAxEvent = new Cy_AxEventObjectArrayObject;
    EXPECT_EQ(ax->ClearClassInfo(), 0);
    EXPECT_EQ(ax->m_pPropRows, nullptr);
    EXPECT_EQ(ax->m_pMethodRows, nullptr);
    EXPECT_FALSE(ax->m_arAxEvent);
    EXPECT_EQ(ax->m_nPropRows, 53);
    EXPECT_EQ(ax->m_bClassLoaded, 1);
    EXPECT_EQ(ax->GetOleControl(nullptr), -1);
}

}  // namespace
