// After creation a component whose class has rows for the control's own
// properties sets them from the argument list by dispatch, but only when
// the control's creation answered exactly 0: a class answering another
// success code gets its arguments from the property bag alone.
#include "tests/Support/OleHostScene.h"

#include "platform/com/ClassRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ax_test::AxSiteControl;

// An ActiveX component whose class load also makes a row for the
// control's "Text", as the wrapped components do for their controls.
class RowedComponent : public Cy_AxComponent {
protected:
    void FillInstanceMaps() override
    {
        Cy_AxHost::FillInstanceMaps();
        m_pPropRows = NewPropRows(1);
        ASSERT_NE(m_pPropRows, nullptr);
        _MAP_OBJPROP_INFO& row = m_pPropRows[0];
        row.item = {CY_MAP_PROPERTY, "Text"};
        row.info.callKind = 2;
        row.info.propertyId = ax_test::kTextId;
        ASSERT_GE(m_mapInstProp->AddRow(&row.item), 0);
        m_nPropRows = CyObjMapCount(m_mapInstProp);
    }
};

class CreateArguments : public olehost_test::OleHostScene {
protected:
    void TearDown() override
    {
        AxSiteControl::RevokeClasses();
        AxSiteControl::RegisterClasses();
        OleHostScene::TearDown();
    }

    // The windowless class again, its creation answering code.
    static void AnswerCreationWith(HRESULT code)
    {
        CoRevokeInprocClass(ax_test::kWindowlessClsid);
        CoRegisterInprocClass(
            ax_test::kWindowlessClsid, u"AxTest.Windowless",
            [code](REFIID iid, void** object) {
                auto* control = new AxSiteControl(ax_test::SiteKind::Windowless);
                const HRESULT hr = control->QueryInterface(iid, object);
                control->Release();
                return FAILED(hr) ? hr : code;
            },
            u"AxTestLib");
    }

    // A rowed component placed on the form with "Text" in its arguments,
    // created as the form creates its components: how often the control
    // was told its text by dispatch.
    int TextPuts(const char* id)
    {
        Cy_ObjectPtrT<RowedComponent> ax(new RowedComponent);
        ax->SetParentObject(form.Get());
        ax->SetBaseFormObject(form.Get());
        ax->RecordAttribute("Text", "from the form");
        EXPECT_EQ(ax->set_progid(Cy_Variant(Cy_XString("AxTest.Windowless"))), 0);
        EXPECT_GE(form->AddChild(id, ax.Get()), 0);
        EXPECT_NE(ax->CreateComponentCanvas(ax.Get(), form->GetComponentCanvas(), form.Get()), nullptr);
        (void)ax->OnCreated();
        EXPECT_EQ(ax->m_bCreated, 1);
        AxSiteControl* control = ControlOf(ax.Get());
        if (!control)
            return -1;
        // The property bag gave the text in either case.
        EXPECT_EQ(control->bagText, u"from the form");
        int puts = 0;
        for (const ax_test::InvokeRecord& record : control->log)
            if (record.id == ax_test::kTextId && (record.flags & DISPATCH_PROPERTYPUT))
                ++puts;
        return puts;
    }
};

TEST_F(CreateArguments, OnlyAnExactZeroSetsTheArgumentsByDispatch)
{
    Build("");
    struct Case {
        HRESULT creation;
        int puts;
    } const cases[] = {{S_OK, 1}, {S_FALSE, 0}};
    for (const Case& c : cases) {
        AnswerCreationWith(c.creation);
        EXPECT_EQ(TextPuts(c.creation == S_OK ? "exact" : "other"), c.puts) << c.creation;
    }
}

}  // namespace
