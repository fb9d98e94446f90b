// Bind items: filing them from a Bind element, values flowing from a
// dataset into bound properties and typed values flowing back, the item's
// script interface, and items whose component or dataset goes away.
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "tests/doubles/Cy_TestLoadComponents.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class BindGlobal : public Cy_PlatformGlobal {
public:
    void FireSystemError(int, int level, const Cy_XString& text) override
    {
        traced.push_back(std::to_string(level) + ":" + text.GetString());
    }
    std::vector<std::string> traced;
};

constexpr char kCatalogue[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine><Data><Language id="english"><Errors>
  <Error id="0x80010022" msg="id %s in use"/>
</Errors></Language></Data></ErrorDefine>)xml";

class BindItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(global->InitClassRegistry(), 0);
        const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(std::strlen(kCatalogue)));
        ASSERT_EQ(global->GetErrorAgent().Init(Cy_XString(), catalogue), 1);
        ASSERT_EQ(global->GetClassObjectManager().AddClassObject("BindTestEdit", editClass.Get()), 1);
        ASSERT_EQ(global->GetClassObjectManager().AddClassObject("BindTestButton", buttonClass.Get()), 1);
        form->SetPlatformGlobal(global.Get());

        ds = new Cy_NormalDataset();
        ds->SetName("ds");
        ds->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 20, 0);
        ds->AddColumn(Cy_XString("qty"), CY_COLTYPE_INT, 4, 0);
        for (const char* name : {"apple", "pear"}) {
            const int row = ds->AppendRow(0);
            ds->SetColumn(row, 0, Cy_Variant(Cy_XString(name)));
            ds->SetColumn(row, 1, Cy_Variant(int32_t(row + 10)));
        }
        ds->SetRowPosition(0, 0);
        ASSERT_EQ(form->GetObjectList().SetAt("ds", ds.Get()) >= 0, true);
        edit = static_cast<Cy_TestLoadEdit*>(form->CreateComponentObject(Cy_XString("edit"), Cy_XString("BindTestEdit")));
        button = static_cast<Cy_TestLoadButton*>(
            form->CreateComponentObject(Cy_XString("btn"), Cy_XString("BindTestButton")));
        ASSERT_TRUE(edit && button);
        edit->SetParentObject(form.Get());
        button->SetParentObject(form.Get());
    }
    void TearDown() override { global->Close(); }

    // Loads the BindItem elements of a Bind element given as text into the
    // form (or into target).
    int32_t LoadBind(const char* items, Cy_FormBase* target = nullptr)
    {
        const std::string text = std::string("<Bind>") + items + "</Bind>";
        doc = new Cy_XmlDoc();
        if (!doc->LoadXML(text.c_str(), int(text.size())))
            return -100;
        Cy_XmlNode root(doc->GetRootNode());
        return (target ? target : form.Get())->LoadBindItems(&root);
    }
    Cy_SBindItem* Item(const char* id) { return static_cast<Cy_SBindItem*>(form->GetBindItemObject(Cy_XString(id))); }
    int FormHandlers()
    {
        Cy_EventObject* event = ds->GetEventObject(CY_DSEVENT_ONVALUECHANGED, 0);
        int count = 0;
        for (int i = 0; event && i < event->GetHandlerCount(); ++i)
            count += event->GetHandler(i)->object == form.Get() ? 1 : 0;
        return count;
    }

    Cy_ObjectPtrT<BindGlobal> global = new BindGlobal();
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestLoadEdit>> editClass = new Cy_TestLoadClass<Cy_TestLoadEdit>("BindTestEdit");
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestLoadButton>> buttonClass =
        new Cy_TestLoadClass<Cy_TestLoadButton>("BindTestButton");
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_NormalDataset> ds;
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_TestLoadEdit* edit = nullptr;
    Cy_TestLoadButton* button = nullptr;
};

// Creates a form with nothing to load, which makes it a base form.
int32_t MakeBase(Cy_Object* form)
{
    return form->RunOnCreate(nullptr, nullptr, nullptr, 0);
}

constexpr char kTwoItems[] =
    R"(<BindItem id="b1" compid="edit" propid="value" datasetid="ds" columnid="qty"/>)"
    R"(<BindItem id="b2" compid="btn" propid="text" datasetid="ds" columnid="name"/>)";

}  // namespace

TEST_F(BindItems, ElementsAreFiledOnceAndPushTheCurrentRow)
{
    const std::string items = std::string(kTwoItems) +
                              R"(<BindItem id="nocol" compid="btn" propid="text" datasetid="ds"/>)"
                              R"(<bINDiTEM id="" compid="btn" propid="text" datasetid="ds" columnid="name"/>)"
                              R"(<BindItem id="b1" compid="btn" propid="text" datasetid="ds" columnid="name"/>)"
                              R"(<Other id="x" compid="btn" propid="text" datasetid="ds" columnid="name"/>)";
    ASSERT_EQ(LoadBind(items.c_str()), 0);
    EXPECT_EQ(form->GetBindItemObjectCount(), 2);
    EXPECT_EQ(Item("nocol"), nullptr);
    EXPECT_EQ(global->traced, (std::vector<std::string>{"1:id b1 in use"}));
    // The first b1 stays: it still binds the edit.
    ASSERT_NE(Item("b1"), nullptr);
    EXPECT_EQ(Item("b1")->GetBoundComponent(), edit);
    EXPECT_EQ(Item("b1")->GetBindState(), Cy_SBindItem::kBindable);
    EXPECT_EQ(Item("b2")->GetBindState(), Cy_SBindItem::kMade);
    EXPECT_EQ(Item("b1")->GetParentObject(), form.Get());
    EXPECT_EQ(form->GetChildObject("b2"), Item("b2"));
    EXPECT_STREQ(Item("b1")->GetTypeName(), "BindItem");
    EXPECT_TRUE(Item("b1")->IsInstanceOf("BindItem"));

    EXPECT_EQ(edit->value, Cy_XString("10"));
    EXPECT_EQ(button->Text(), Cy_XString("apple"));
    EXPECT_EQ(FormHandlers(), 1);
}

TEST_F(BindItems, RowAndCellChangesReachTheBoundPropertiesOfTheCurrentRowOnly)
{
    ASSERT_EQ(LoadBind(kTwoItems), 0);
    ds->SetRowPosition(1, 0);
    EXPECT_EQ(edit->value, Cy_XString("11"));
    EXPECT_EQ(button->Text(), Cy_XString("pear"));

    ds->SetColumn(1, 0, Cy_Variant(Cy_XString("plum")));
    EXPECT_EQ(button->Text(), Cy_XString("plum"));

    // Another row's change changes nothing.
    const int notified = edit->notified;
    const int textSets = button->textSets;
    ds->SetColumn(0, 0, Cy_Variant(Cy_XString("fig")));
    ds->SetColumn(0, 1, Cy_Variant(int32_t(99)));
    EXPECT_EQ(button->Text(), Cy_XString("plum"));
    EXPECT_EQ(edit->notified, notified);
    EXPECT_EQ(button->textSets, textSets);
}

TEST_F(BindItems, OnlyBindablePropertiesAreWrittenBackAsTheDatasetStoresThem)
{
    ASSERT_EQ(LoadBind(kTwoItems), 0);
    const int notified = edit->notified;
    EXPECT_EQ(edit->Type("0042"), 0);
    Cy_Variant cell;
    ds->GetColumn(0, 1, cell);
    EXPECT_EQ(cell.ToInt32(), 42);
    // The edit shows the normalised value and is not told of its own change.
    EXPECT_EQ(edit->value, Cy_XString("42"));
    EXPECT_EQ(edit->notified, notified);

    // The button's text receives values but never writes back.
    Cy_Variant typed(Cy_XString("kiwi"));
    EXPECT_EQ(form->onchangevalue(button, "text", typed), 0);
    ds->GetColumn(0, 0, cell);
    EXPECT_EQ(cell.ToString(), Cy_XString("apple"));
    // An unbound property writes nothing either.
    EXPECT_EQ(form->onchangevalue(edit, "other", typed), 0);
}

// Attaching gives the component one bind event that the form answers, so
// the component's own report of a changed value reaches the dataset;
// detaching takes the form's answer off it again.
TEST_F(BindItems, AComponentsOwnReportReachesTheDatasetThroughItsBindEvent)
{
    ASSERT_EQ(LoadBind(kTwoItems), 0);
    Cy_BindEvent* event = edit->GetBindEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetHandlerCount(), 1);
    ASSERT_NE(button->GetBindEvent(), nullptr);
    Cy_Variant typed(Cy_XString("0077"));
    EXPECT_EQ(edit->ChangePropertyValue(Cy_XString("value"), typed), 0);
    Cy_Variant cell;
    ds->GetColumn(0, 1, cell);
    EXPECT_EQ(cell.ToInt32(), 77);
    EXPECT_EQ(typed.ToInt32(), 77) << "the component gets the value as stored";

    // Bound again, the component keeps its one event and one answer.
    form->SetSBindItem(Item("b1"), 0);
    EXPECT_EQ(edit->GetBindEvent(), event);
    EXPECT_EQ(event->GetHandlerCount(), 1);
    form->SetSBindItem(Item("b1"), 1);
    EXPECT_EQ(event->GetHandlerCount(), 0);
    Cy_Variant later(Cy_XString("5"));
    EXPECT_EQ(edit->ChangePropertyValue(Cy_XString("value"), later), -1) << "nobody answers";
    ds->GetColumn(0, 1, cell);
    EXPECT_EQ(cell.ToInt32(), 77);
}

TEST_F(BindItems, DestroyingOneItemStopsTheDatasetForAllItsItemsUntilBind)
{
    ASSERT_EQ(LoadBind(kTwoItems), 0);
    Cy_Variant result;
    ASSERT_EQ(Item("b2")->CallMethod(Cy_XString("destroy"), nullptr, 0, result), 0);
    EXPECT_EQ(Item("b2")->GetParentObject(), nullptr);
    EXPECT_EQ(FormHandlers(), 0);
    ds->SetRowPosition(1, 0);
    EXPECT_EQ(edit->value, Cy_XString("10"));

    ASSERT_EQ(Item("b1")->CallMethod(Cy_XString("bind"), nullptr, 0, result), 0);
    EXPECT_EQ(FormHandlers(), 1);
    EXPECT_EQ(edit->value, Cy_XString("11"));
    ds->SetRowPosition(0, 0);
    EXPECT_EQ(edit->value, Cy_XString("10"));
    // The destroyed item is no longer the form's and is skipped.
    EXPECT_EQ(button->Text(), Cy_XString("apple"));
}

TEST_F(BindItems, ItemsForgetAComponentOrDatasetThatIsRemoved)
{
    ASSERT_EQ(LoadBind(kTwoItems), 0);
    // The edit goes away with nobody telling the items.
    ASSERT_EQ(form->DeleteComponentObject(Cy_XString("edit")), 1);
    edit = nullptr;
    ds->SetRowPosition(1, 0);
    EXPECT_EQ(Item("b1")->GetBoundComponent(), nullptr);
    EXPECT_EQ(button->Text(), Cy_XString("pear"));

    // A component added later under the id is attached again.
    Cy_Object* again = form->CreateComponentObject(Cy_XString("edit"), Cy_XString("BindTestEdit"));
    ASSERT_NE(again, nullptr);
    again->SetParentObject(form.Get());
    form->FindAndSetSBindItem(again);
    EXPECT_EQ(static_cast<Cy_TestLoadEdit*>(again)->value, Cy_XString("11"));

    // The dataset goes away: nothing reaches it any more.
    Cy_Dataset* gone = ds.Get();
    ds->GetEventObject(CY_DSEVENT_ONVALUECHANGED, 0)->RemoveHandler(form.Get());
    ASSERT_EQ(form->DeleteDatasetObject(Cy_XString("ds")), 1);
    ds = nullptr;
    EXPECT_EQ(form->NotifyAll(Cy_XString("ds"), Cy_XString(), -1, 1, Cy_Variant()), 0);
    EXPECT_EQ(Item("b1")->GetBoundDataset(), nullptr);
    EXPECT_NE(Item("b1")->GetBoundDataset(), gone);
    Cy_Variant typed(Cy_XString("5"));
    EXPECT_EQ(form->onchangevalue(again, "value", typed), -1);
    Item("b2")->Destroy();
}

TEST_F(BindItems, AComponentFindsItsItemsThroughItsBaseForm)
{
    ASSERT_EQ(LoadBind(kTwoItems), 0);
    // Until the form is a base, the edit has no form to ask.
    EXPECT_EQ(edit->GetBindItem(edit, Cy_XString("value")), nullptr);
    ASSERT_EQ(MakeBase(form.Get()), 0);
    EXPECT_EQ(edit->GetBindItem(edit, Cy_XString("value")), Item("b1"));
    EXPECT_EQ(edit->GetBindItem(button, Cy_XString("text")), Item("b2"));
    EXPECT_EQ(edit->GetBindItem(edit, Cy_XString("text")), nullptr);
    EXPECT_EQ(edit->GetBindItem(edit, Cy_XString("Value")), nullptr);
}

TEST_F(BindItems, ADestroyedComponentLeavesTheItemsOfEveryEnclosingForm)
{
    ASSERT_EQ(MakeBase(form.Get()), 0);
    ASSERT_EQ(LoadBind(kTwoItems), 0);
    // An outer form binds the same edit through the inner form's id.
    Cy_ObjectPtrT<Cy_FormBase> outer = new Cy_FormBase();
    outer->SetPlatformGlobal(global.Get());
    ASSERT_EQ(MakeBase(outer.Get()), 0);
    ASSERT_GE(outer->GetObjectList().SetAt("ds", ds.Get()), 0);
    ASSERT_GE(outer->GetComponentList().SetAt("inner", form.Get()), 0);
    form->SetParentObject(outer.Get());
    ASSERT_EQ(LoadBind(R"(<BindItem id="o1" compid="inner.edit" propid="text" datasetid="ds" columnid="name"/>)",
                       outer.Get()),
              0);
    auto* o1 = static_cast<Cy_SBindItem*>(outer->GetBindItemObject(Cy_XString("o1")));
    ASSERT_NE(o1, nullptr);
    ASSERT_EQ(o1->GetBoundComponent(), edit);

    const Cy_ObjectPtr keep(edit);
    edit->createdMarker = 1;  // created: OnDestroy tears it down
    edit->Destroy();
    EXPECT_EQ(Item("b1")->GetBoundComponent(), nullptr);
    EXPECT_EQ(o1->GetBoundComponent(), nullptr);
    EXPECT_EQ(Item("b2")->GetBoundComponent(), button);

    form->SetParentObject(nullptr);
    ds->GetEventObject(CY_DSEVENT_ONVALUECHANGED, 0)->RemoveHandler(outer.Get());
    outer->Destroy();
    // The form goes with the fixture by its last reference alone, its
    // created button still listed and bound.
    button->createdMarker = 1;
}

TEST_F(BindItems, ScriptInitTakesTheEndsOnlyWithAllFiveArguments)
{
    Cy_ObjectPtr made(form->CreateComponentObject(Cy_XString("BindItem")));
    auto* item = static_cast<Cy_SBindItem*>(made.Get());
    ASSERT_NE(item, nullptr);
    Cy_Variant result;
    const Cy_Variant three[] = {Cy_XString("x"), Cy_XString("edit"), Cy_XString("value")};
    EXPECT_EQ(item->CallMethod(Cy_XString("init"), three, 3, result), 0);
    EXPECT_STREQ(item->GetName(), "x");
    EXPECT_TRUE(item->GetCompId().IsEmpty());
    const Cy_Variant five[] = {Cy_XString(""), Cy_XString("edit"), Cy_XString("value"), Cy_XString("ds"),
                               Cy_XString("qty")};
    EXPECT_EQ(item->CallMethod(Cy_XString("constructor"), five, 5, result), 0);
    EXPECT_STREQ(item->GetName(), "x");
    EXPECT_EQ(item->GetColumnId(), Cy_XString("qty"));
    EXPECT_EQ(item->SetInit(nullptr, 0, result), -1);

    // Setters keep any value as text; parent is read only.
    EXPECT_EQ(item->SetProperty(Cy_XString("columnid"), Cy_Variant(int32_t(7))), 0);
    EXPECT_EQ(item->GetColumnId(), Cy_XString("7"));
    EXPECT_NE(item->SetProperty(Cy_XString("parent"), Cy_Variant(int32_t(1))), 0);
    item->SetParentObject(button);
    EXPECT_EQ(item->GetParentObject(), nullptr);
}
