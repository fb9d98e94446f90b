// The canvas host's selection by dotted ids over the real view, canvas and
// engine: ids in and out, the form's own id, Select All on both sides and
// the focus question 3026.
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace form_selection_test {

using namespace form_design_view_test;

constexpr char kForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="design" left="0" top="0" width="400" height="300">
    <Objects>
      <Dataset id="ds1"/>
      <Dataset id="ds2"/>
    </Objects>
    <Layout>
      <Button id="Button00" left="10" top="10" width="80" height="30" text="A"/>
      <Div id="Div00" left="10" top="60" width="200" height="100">
        <Layout>
          <Edit id="Edit01" left="5" top="5" width="100" height="24"/>
        </Layout>
      </Div>
      <Tab id="Tab00" left="220" top="60" width="160" height="100">
        <Tabpages>
          <Tabpage id="tabpage1" text="one"/>
        </Tabpages>
      </Tab>
    </Layout>
  </Form>
</FDL>)";

class FormSelectionTest : public FormViewTreeFixture {
protected:
    std::string FormText() const override { return kForm; }

    std::vector<std::string> Ids(int invisible)
    {
        Cy_XStrArray ids;
        const int count = canvas->GetSelectionIds(ids, invisible);
        std::vector<std::string> out;
        for (int i = 0; i < ids.GetSize(); ++i)
            out.push_back(ids.GetAt(i).GetString());
        EXPECT_EQ(count, int(out.size()));
        return out;
    }
    int Select(const std::vector<const char*>& names, int invisible = 0)
    {
        Cy_XStrArray ids;
        for (const char* name : names)
            (void)ids.Add(name);
        return canvas->SelectByIds(ids, invisible);
    }
};

TEST_F(FormSelectionTest, IdsGoInAndComeOut)
{
    EXPECT_EQ(Select({"Button00", "Div00.Edit01"}), 2);
    EXPECT_EQ(Ids(0), (std::vector<std::string>{"Button00", "Div00.Edit01"}));
    // The form's own id first: the form alone, which the ids leave out.
    EXPECT_EQ(Select({"design", "Button00"}), 2);
    EXPECT_EQ(form->GetSelectedCompCount(), 0);
    EXPECT_TRUE(Ids(0).empty());
    // No ids: the form.
    EXPECT_EQ(Select({"Button00"}), 1);
    EXPECT_EQ(Select({}), 0);
    EXPECT_EQ(form->GetSelectedCompCount(), 0);
    // An id that names nothing is passed over.
    EXPECT_EQ(Select({"Nothing", "Div00"}), 2);
    EXPECT_EQ(Ids(0), (std::vector<std::string>{"Div00"}));
}

TEST_F(FormSelectionTest, SelectAllTracksEveryComponentButTabPages)
{
    form->SetFocusFormLayout();
    EXPECT_EQ(canvas->SelectAll(), 1);
    EXPECT_EQ(Ids(0), (std::vector<std::string>{"Button00", "Div00", "Div00.Edit01", "Tab00"}));
    EXPECT_EQ(::SendMessageW(canvas->GetSafeHwnd(), 3026, 0, 0), -1);
    EXPECT_EQ(canvas->IsInvObjectFocused(), 0);
}

// Components deeper than a direct child of the container give way to the
// direct child that holds them, which joins the selection once.
TEST_F(FormSelectionTest, ASelectionIsLiftedToTheContainersChildren)
{
    struct Row {
        std::vector<const char*> selected;
        const char* container;  // null: the form
        std::vector<std::string> lifted;
    } rows[] = {
        {{"Button00", "Div00.Edit01", "Tab00.tabpage1"}, nullptr, {"Button00", "Tab00", "Div00"}},
        {{"Div00.Edit01", "Div00"}, nullptr, {"Div00"}},
        {{"Div00.Edit01"}, "Div00", {"Div00.Edit01"}},
        {{"Div00", "Button00"}, nullptr, {"Div00", "Button00"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.selected.front());
        ASSERT_EQ(Select(row.selected), int(row.selected.size()));
        canvas->LiftSelectionToChildren(row.container ? item->FindObjectItem(row.container) : nullptr);
        EXPECT_EQ(Ids(0), row.lifted);
    }
}

TEST_F(FormSelectionTest, TheInvisibleSideAnswersTheFocusQuestion)
{
    ASSERT_EQ(form->SetInvSelection(0), 1);
    EXPECT_EQ(canvas->IsInvObjectFocused(), 1);
    EXPECT_EQ(::SendMessageW(canvas->GetSafeHwnd(), 3026, 0, 0), 0);
}

}  // namespace form_selection_test
