// A tray's popup items written back from its engine object: the
// collection element named after the collection with the property as id,
// rows equal to their default left out, the tray's other children kept,
// and the undo step holding the old collection.
#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

namespace collection_property_test {

using lumide::project::CBarProjectModel;
using lumide::project::DesignEngines;

std::string ElementText(_xmlNode* node)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, node->doc, node, 0, 0);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return text;
}

class ProjectCollectionProperty : public model_test_support::ModelTest {
protected:
    void TearDown() override
    {
        model.GetTree().DeleteAllItems();
        engines.reset();
        ModelTest::TearDown();
    }
    std::unique_ptr<DesignEngines> engines = std::make_unique<DesignEngines>();
    CBarProjectModel model;
};

TEST_F(ProjectCollectionProperty, TrayItemsWrittenWithTheirUndoStep)
{
    model.SetDesignTools(engines.get());
    const std::string path =
        Write("a.jadl", "<ADL version=\"1.2\"><Application id=\"a\"><Layout><Tray id=\"t\"><Keep/>"
                        "<TrayPopupMenuItems><PopupMenu id=\"old\"/></TrayPopupMenuItems></Tray></Layout>"
                        "</Application></ADL>");
    auto& tree = model.GetTree();
    HTREEITEM application = tree.InsertItem("ADL 'a'", 21, nullptr, 0, nullptr);
    auto* adl = dynamic_cast<CTiADLItem*>(tree.GetItemData(application));
    ASSERT_EQ(adl->Open(Cy_XString(path.c_str()), 111), 1);
    _xmlNode* tray = adl->GetNode()->children->children;
    HTREEITEM trayItem = tree.InsertItem("t", 36, tray, 0, application);
    Cy_Object* trayObject = model.CreateItemObject(trayItem, 36, nullptr);
    ASSERT_NE(trayObject, nullptr);

    // Two menus added through the tray's own method; one row changed.
    Cy_PlatformGlobal* global = engines->GetPlatformGlobal(nullptr, true);
    for (const char* id : {"open", "quit"}) {
        Cy_ObjectPtr menu(global->CreateClassInstance("PopupMenu"));
        ASSERT_TRUE(menu);
        if (std::string(id) == "quit")
            menu->SetProperty(Cy_XString("autohotkey"), Cy_Variant(Cy_XString("true")));
        Cy_Variant args[2] = {Cy_Variant(Cy_XString(id)), Cy_Variant()};
        args[1].SetObject(menu.Get(), 0);
        Cy_Variant result;
        trayObject->CallMethod(Cy_XString("addItem"), args, 2, result);
    }
    CTiUndoItem* undo = adl->GetUndoItem();
    ASSERT_NE(undo, nullptr);
    const int before = undo->Count();
    ASSERT_TRUE(model.WriteCollectionProperty(tree.GetItemData(trayItem), "items", undo, 12));
    // The menus stand in the collection's order (an engine that fills the
    // tray from its element also lists "old" first); the tray's other
    // children stay.
    const std::string written = ElementText(tray);
    const std::string head = "<Tray id=\"t\"><Keep/><TrayPopupMenuItems id=\"items\">";
    EXPECT_EQ(written.compare(0, head.size(), head), 0) << written;
    const std::string tail = "<PopupMenu id=\"open\"/><PopupMenu autohotkey=\"true\" id=\"quit\"/>"
                             "</TrayPopupMenuItems></Tray>";
    ASSERT_GE(written.size(), tail.size());
    EXPECT_EQ(written.substr(written.size() - tail.size()), tail) << written;
    ASSERT_EQ(undo->Count(), before + 1);
    EXPECT_EQ(undo->GetArea(before), 12);
    Cy_XString record;
    ASSERT_TRUE(undo->SaveXML(record));
    EXPECT_NE(std::string(record.GetString()).find("PopupMenu id=\"old\""), std::string::npos);

    // No element, no object, or a property that is no collection.
    EXPECT_FALSE(model.WriteCollectionProperty(nullptr, "items", undo, 12));
    EXPECT_FALSE(model.WriteCollectionProperty(tree.GetItemData(trayItem), "text", undo, 12));
    EXPECT_FALSE(model.WriteCollectionProperty(tree.GetItemData(application), "items", undo, 12));
}

} // namespace collection_property_test
