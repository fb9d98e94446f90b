// A layout list written back into a form open in the form designer's view:
// the records go into the view's undo group and one OK is one undo step,
// whose Undo gives the document's bytes back and whose Redo the edit's.
#include "tests/formdesigner/view/FormViewTreeScene.h"
#include "tests/wizards/screen/RecordedMessages.h"

#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/view/FormViewLayoutList.h"
#include "lumide/wizards/core/layout/LayoutListWriter.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace form_view_layout_list_test {

using namespace form_design_view_test;
using namespace lumide::wizards;

// A form of 1.5 whose default layout has no size of its own yet: the OK
// gives it the form's, within the same undo step.
constexpr char kLayoutListForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="design" titletext="Orders" left="0" top="0" width="400" height="300">
    <Layouts>
      <Layout>
        <Button id="Button00" left="100" top="10" width="80" height="30" text="B"/>
      </Layout>
      <Layout name="phone" width="200" height="300" description="small">
        <Button id="Button00" left="5" top="5"/>
      </Layout>
    </Layouts>
  </Form>
</FDL>)";

class FormViewLayoutList : public FormViewTreeFixture {
protected:
    std::string FormText() const override { return kLayoutListForm; }
    _xmlNode* Layouts() const { return Cy_XmlNode(item->GetNode()).GetChild("Layouts", 0); }
};

TEST_F(FormViewLayoutList, OneOkIsOneUndoStep)
{
    struct Row {
        const char* name;
        std::function<void(LayoutListTable&)> edit;
        std::string shows;    // in the document after OK
        std::string gone;     // not in it any more
    } rows[] = {
        {"rename", [](LayoutListTable& t) { t.ValueChanged(0, 0, u"tablet"); },
         "<Layout name=\"tablet\" width=\"200\" height=\"300\" description=\"small\">\n"
         "        <Button id=\"Button00\" left=\"5\" top=\"5\"/>", "name=\"phone\""},
        {"delete and add",
         [](LayoutListTable& t) {
             t.SelectCell(0, 0);
             t.DeleteSelectedRows();
             t.AddLayout(1024, 768);
         },
         "      </Layout>\n      <Layout name=\"Layout00\" width=\"1024\" height=\"768\"/>\n    </Layouts>",
         "name=\"phone\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        wizard_test_support::RecordedMessages messages;
        const Texts texts = Run([&] {
            LayoutListTable table(LayoutListMode::Layouts, messages);
            table.Load(Layouts());
            row.edit(table);
            lumide::formview::FormViewLayoutListSite site(lumide::formview::LinkedFormDesignView(item), form);
            ASSERT_EQ(1, ApplyLayouts(table, item->GetNode(), site));
            EXPECT_EQ(0, canvas->GetPendingUndo()->Count());
        });
        EXPECT_NE(std::string::npos, texts.b1.find(row.shows)) << texts.b1;
        EXPECT_NE(std::string::npos, texts.b1.find("<Layout width=\"400\" height=\"300\">"));
        EXPECT_EQ(std::string::npos, texts.b1.find(row.gone));
        EXPECT_EQ(texts.b0, texts.undone);
        EXPECT_EQ(texts.b1, texts.redone);
        // One step: undone once, nothing is left to undo.
        ASSERT_EQ(1, view->Undo());
        EXPECT_EQ(0, view->Undo());
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(FormViewLayoutList, WithoutTheViewNothingIsWritten)
{
    const std::string before = DocumentText(*view);
    wizard_test_support::RecordedMessages messages;
    LayoutListTable table(LayoutListMode::Layouts, messages);
    table.Load(Layouts());
    table.ValueChanged(0, 0, u"tablet");
    lumide::formview::FormViewLayoutListSite site(nullptr, form);
    EXPECT_EQ(0, ApplyLayouts(table, item->GetNode(), site));
    EXPECT_EQ(before, DocumentText(*view));
    EXPECT_EQ(0, view->CanUndo());
}

}  // namespace form_view_layout_list_test
