// The edit bound to a column of a form dataset: null and numbers keep
// their value until edited, canchange on focus loss, a column that
// refuses, "nosetvalue", cell and row changes, and typed, composed and
// pasted text on their way to the cell.
#include "lumwidgets/Edit/Cy_Edit.h"

#include "tests/Edit/EditScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Button/Cy_CheckBox.h"
#include "lumwidgets/TextEdit/Cy_SelectEventInfo.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_edit_test;

namespace {

std::string Fields(const std::string& event, Cy_Object* info, std::initializer_list<const char*> names)
{
    std::string note = event + "(";
    for (const char* name : names) {
        Cy_Variant value;
        (void)info->GetProperty(Cy_XString(name), value);
        const Cy_Variant& v = value.Deref();
        note += std::string(note.back() == '(' ? "" : ",") + name + "=" +
                (v.IsEmptyOrNull() ? "NULL" : Std(v.ToString()));
    }
    return note + ")";
}

class EditBindingTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ds = new Cy_NormalDataset();
        ds->SetName("ds");
        ASSERT_GE(ds->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 20, 0), 0);
        ASSERT_GE(ds->AddColumn(Cy_XString("num"), CY_COLTYPE_INT, 4, 0), 0);
        ASSERT_GE(ds->AppendRow(0), 0);
        ASSERT_GE(ds->SetColumn(0, 1, Cy_Variant(int32_t(5))), 0);
        ds->SetRowPosition(0, 0);
        ASSERT_GE(form->GetObjectList().SetAt("ds", ds.Get()), 0);
        const std::string bind = R"(<Bind><BindItem id="b1" compid="edit" propid="value" datasetid="ds" columnid="name"/>)"
                                 R"(<BindItem id="b2" compid="other" propid="value" datasetid="ds" columnid="num"/></Bind>)";
        m_bind = new Cy_XmlDoc();
        ASSERT_TRUE(m_bind->LoadXML(bind.c_str(), int(bind.size())));
        Cy_XmlNode root(m_bind->GetRootNode());
        ASSERT_EQ(form->LoadBindItems(&root), 0);
        other = Get<Cy_Edit>("other");
    }

    std::string Cell(int column)
    {
        Cy_Variant cell;
        (void)ds->GetColumn(0, column, cell);
        return cell.IsEmptyOrNull() ? "NULL" : Std(cell.ToString());
    }

    // Notes canchange and onchanged with their fields, and onkillfocus;
    // the canchange listener, which answers true until told otherwise.
    TextListener* ListenToChanges()
    {
        TextListener* can = On("canchange");
        can->act = [this](Cy_Object* info) {
            notes.back() = Fields("canchange", info, {"pretext", "prevalue", "posttext", "postvalue"});
        };
        TextListener* changed = On("onchanged");
        changed->act = [this](Cy_Object* info) {
            if (auto* select = dynamic_cast<Cy_SelectEventInfo*>(info))
                notes.back() = "onchanged(" + std::to_string(select->begin) + "," + std::to_string(select->end) + "," +
                               std::to_string(select->caret) + "," + Std(select->value) + ")";
        };
        (void)On("onkillfocus");
        return can;
    }

    Cy_ObjectPtrT<Cy_NormalDataset> ds;
    Cy_Edit* other = nullptr;

private:
    Cy_ObjectPtrT<Cy_XmlDoc> m_bind;
};

}  // namespace

TEST_F(EditBindingTest, NullAndNumbersKeepTheirValueUntilEdited)
{
    EXPECT_EQ(Read(*edit, "value"), "NULL");
    EXPECT_EQ(Read(*edit, "text"), "");
    Focus(edit);
    Type(u"a");
    EXPECT_EQ(Read(*edit, "value"), "a");
    Press(VK_BACK);
    EXPECT_EQ(Read(*edit, "value"), "NULL");

    Cy_Variant five;
    ASSERT_EQ(other->GetProperty(Cy_XString("value"), five), 0);
    EXPECT_EQ(five.Deref().GetTag(), CY_VT_INT32);
    Focus(other);
    Type(u"1");
    Cy_Variant typed;
    ASSERT_EQ(other->GetProperty(Cy_XString("value"), typed), 0);
    EXPECT_EQ(typed.Deref().GetTag(), CY_VT_STRING);
    EXPECT_EQ(Std(typed.Deref().ToString()), "15");
}

TEST_F(EditBindingTest, FocusLossAsksCanchangeThenWritesAndTells)
{
    TextListener* can = ListenToChanges();
    Focus(edit);
    Type(u"Kim");
    // Refused: the text goes back to the backup's and the focus stays,
    // without onkillfocus.
    notes.clear();
    can->answer = 0;
    Focus(other);
    EXPECT_EQ(notes, (std::vector<std::string>{"canchange(pretext=,prevalue=NULL,posttext=Kim,postvalue=Kim)"}));
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_EQ(Cell(0), "NULL");

    Type(u"Kim");
    notes.clear();
    can->answer = 1;
    Focus(other);
    EXPECT_EQ(notes, (std::vector<std::string>{"canchange(pretext=,prevalue=NULL,posttext=Kim,postvalue=Kim)",
                                               "onchanged(3,3,-1,)", "onkillfocus"}));
    EXPECT_EQ(Cell(0), "Kim");
    EXPECT_FALSE(edit->IsFocused());
}

TEST_F(EditBindingTest, RefusedWritesNoSetValueAndCellChanges)
{
    // A column that refuses keeps the edit's text and backup: 0.
    Cy_ObjectPtrT<TextListener> refuse(new TextListener("cancolumnchange", &notes, 0));
    Cy_EventObject* ask = ds->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 1);
    ASSERT_NE(ask, nullptr);
    ASSERT_GE(ask->AddHandler(refuse.Get(), CyEventHandler(&TextListener::Handle)), 0);
    Focus(edit);
    Type(u"Lee");
    Cy_Variant result;
    ASSERT_EQ(Call(*edit, "updateToDataset", {}, result), 0);
    EXPECT_EQ(Read(*edit, "text"), "");
    EXPECT_EQ(result.ToBoolean(), 0);
    EXPECT_EQ(Cell(0), "NULL");
    (void)ask->RemoveHandler(refuse.Get(), CyEventHandler(&TextListener::Handle));

    // "nosetvalue": a script's value is shown; the column hears of it when
    // the focus leaves.
    ASSERT_EQ(edit->SetProperty(Cy_XString("updatebindingvalue"), Cy_Variant(Cy_XString("nosetvalue"))), 0);
    ASSERT_EQ(edit->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("Park"))), 0);
    EXPECT_EQ(Shown(), "Park");
    EXPECT_EQ(Cell(0), "NULL");
    Focus(other);
    EXPECT_EQ(Cell(0), "Park");

    // "default": a script's value goes to the column at once.
    ASSERT_EQ(edit->SetProperty(Cy_XString("updatebindingvalue"), Cy_Variant(Cy_XString("default"))), 0);
    ASSERT_EQ(edit->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("Choi"))), 0);
    EXPECT_EQ(Cell(0), "Choi");

    // A cell that changes is shown and becomes the backup; nothing is
    // written back.
    ASSERT_GE(ds->SetColumn(0, 0, Cy_Variant(Cy_XString("Han"))), 0);
    EXPECT_EQ(Shown(), "Han");
    EXPECT_EQ(Read(*edit, "value"), "Han");
    EXPECT_EQ(edit->NotifyBindColumn(Cy_XString("text"), ds.Get(), 0, 0, 0), -1);
}

// Keys, a composition and a paste into a bound edit reach the cell when
// Tab takes the focus away, and a row change shows the other row.
TEST_F(EditBindingTest, TypedComposedAndPastedTextReachTheCellOnTab)
{
    ASSERT_GE(ds->AppendRow(0), 0);
    ASSERT_GE(ds->SetColumn(1, 0, Cy_Variant(Cy_XString("Second"))), 0);
    ds->SetRowPosition(0, 0);
    Pump();
    ASSERT_EQ(Shown(), "");
    Focus(edit);
    Type(u"Ki");
    EXPECT_GT(Compose(*edit, "m", 0x0412), 0);
    Cy_XString pasted(" \xea\xb0\x80");
    ASSERT_EQ(Cy_Window::CySetClipBoardData(13, &pasted), 1);
    plat::headless::KeyDown(VK_CONTROL);
    plat::headless::KeyDown('V');
    plat::headless::KeyUp('V');
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(Shown(), "Kim \xea\xb0\x80");
    EXPECT_EQ(Cell(0), "NULL");
    plat::headless::KeyDown(VK_TAB);
    plat::headless::KeyUp(VK_TAB);
    PumpAsLoop();
    EXPECT_FALSE(edit->IsFocused());
    EXPECT_EQ(Cell(0), "Kim \xea\xb0\x80");

    ds->SetRowPosition(1, 0);
    Pump();
    EXPECT_EQ(Shown(), "Second");
}

// Leaving an edit whose column refuses every write: the unchanged value is
// offered again and refused, and still the focus moves on.
TEST_F(EditBindingTest, AColumnThatRefusesDoesNotHoldTheFocus)
{
    (void)On("canchange");
    ASSERT_GE(ds->SetColumn(0, 0, Cy_Variant(Cy_XString("Kim"))), 0);
    Cy_ObjectPtrT<TextListener> refuse(new TextListener("cancolumnchange", &notes, 0));
    Cy_EventObject* ask = ds->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 1);
    ASSERT_NE(ask, nullptr);
    ASSERT_GE(ask->AddHandler(refuse.Get(), CyEventHandler(&TextListener::Handle)), 0);
    Focus(edit);
    Focus(other);
    EXPECT_TRUE(other->IsFocused());
    EXPECT_FALSE(edit->IsFocused());
    (void)ask->RemoveHandler(refuse.Get(), CyEventHandler(&TextListener::Handle));
}

// --- a form of an edit, a check box and a default button ----------------------------------------

namespace {

// A form whose dataset has the columns name, agree and log over two rows:
// an edit bound to name, a check box bound to agree ("Y"/"N") and a
// default button whose onclick writes the log column.
class EditFormRoad : public EditTest {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(240, 120,
              R"(<Edit id="name" left="10" top="10" width="200" height="24" taborder="0"/>)"
              R"(<CheckBox id="agree" left="10" top="44" width="120" height="24" text="Agree" taborder="1")"
              R"( truevalue="Y" falsevalue="N"/>)"
              R"(<Button id="ok" left="10" top="80" width="80" height="24" text="OK" taborder="2")"
              R"( defaultbutton="true"/>)");
        edit = Get<Cy_Edit>("name");
        ASSERT_NE(edit, nullptr);
        ds = new Cy_NormalDataset();
        ds->SetName("ds");
        for (const char* column : {"name", "agree", "log"})
            ASSERT_GE(ds->AddColumn(Cy_XString(column), CY_COLTYPE_STRING, 20, 0), 0);
        for (const char* agree : {"N", "Y"}) {
            const int row = ds->AppendRow(0);
            ASSERT_GE(ds->SetColumn(row, 1, Cy_Variant(Cy_XString(agree))), 0);
        }
        ASSERT_GE(ds->SetColumn(1, 0, Cy_Variant(Cy_XString("Lee"))), 0);
        ds->SetRowPosition(0, 0);
        ASSERT_GE(form->GetObjectList().SetAt("ds", ds.Get()), 0);
        const std::string bind =
            R"(<Bind><BindItem id="b1" compid="name" propid="value" datasetid="ds" columnid="name"/>)"
            R"(<BindItem id="b2" compid="agree" propid="value" datasetid="ds" columnid="agree"/></Bind>)";
        m_bind = new Cy_XmlDoc();
        ASSERT_TRUE(m_bind->LoadXML(bind.c_str(), int(bind.size())));
        Cy_XmlNode root(m_bind->GetRootNode());
        ASSERT_EQ(form->LoadBindItems(&root), 0);
        Pump();
    }

    std::string Cell(int row, int column)
    {
        Cy_Variant cell;
        (void)ds->GetColumn(row, column, cell);
        return cell.IsEmptyOrNull() ? "NULL" : Std(cell.ToString());
    }

    Cy_ObjectPtrT<Cy_NormalDataset> ds;
    Cy_ObjectPtrT<TextListener> m_clicks;

private:
    Cy_ObjectPtrT<Cy_XmlDoc> m_bind;
};

}  // namespace

TEST_F(EditFormRoad, ClickTypeComposeTabSpaceAndEnter)
{
    auto* box = Get<Cy_CheckBox>("agree");
    auto* ok = Get<Cy_Button>("ok");
    ASSERT_TRUE(box && ok);
    TextListener* click = nullptr;
    {
        Cy_Variant value;
        ASSERT_EQ(ok->GetProperty(Cy_XString("onclick"), value), 0);
        auto* event = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        ASSERT_NE(event, nullptr);
        m_clicks = new TextListener("onclick", &notes, 0);
        click = m_clicks.Get();
        click->act = [this](Cy_Object*) { (void)ds->SetColumn(ds->GetRowPosition(), 2, Cy_Variant(Cy_XString("ok"))); };
        ASSERT_GE(event->AddHandler(click, CyEventHandler(&TextListener::Handle)), 0);
    }

    const Cy_Rect at = edit->GetRect();
    plat::headless::MouseMove(at.left + 20, at.top + 12);
    plat::headless::Click(at.left + 20, at.top + 12);
    Pump();
    ASSERT_TRUE(edit->IsFocused());
    Type(u"Kim");
    EXPECT_GT(Compose(*edit, "\xea\xb0\x80", 0x0412), 0);
    plat::headless::KeyDown(VK_TAB);
    plat::headless::KeyUp(VK_TAB);
    PumpAsLoop();
    EXPECT_EQ(Cell(0, 0), "Kim\xea\xb0\x80");
    EXPECT_TRUE(box->IsFocused());

    plat::headless::KeyDown(VK_SPACE);
    plat::headless::KeyUp(VK_SPACE);
    PumpAsLoop();
    EXPECT_EQ(Cell(0, 1), "Y");

    plat::headless::KeyDown(VK_RETURN);
    plat::headless::KeyUp(VK_RETURN);
    PumpAsLoop();
    EXPECT_EQ(notes, (std::vector<std::string>{"onclick"}));
    EXPECT_EQ(Cell(0, 2), "ok");

    // The second row's values are shown.
    ds->SetRowPosition(1, 0);
    Pump();
    EXPECT_EQ(Shown(), "Lee");
    EXPECT_EQ(Read(*box, "value"), "Y");
}
