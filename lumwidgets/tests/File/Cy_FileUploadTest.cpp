// The file upload in a form on the headless window layer, sending to the
// serving peer on 127.0.0.1: the items an item count makes, keeps and
// deletes and the numbers they take, the layout, a find click's dialog and
// what a duplicate path does, the item click's events, upload (each path
// once, nothing without paths) and its end, and a scene of its items
// compared with the reference image beside this file
// (scenes/fileupload.png).
#include "lumwidgets/File/Cy_FileUpload.h"

#include "tests/File/TransferScene.h"

#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/File/Cy_FileUploadItemEventInfo.h"
#include "lumwidgets/File/Cy_FileUploadLoadEventInfo.h"
#include "lumwidgets/File/Cy_FileUploadMouseEventInfo.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "platform/window/Headless.h"

#include <string>
#include <vector>

using namespace lum_transfer_test;

namespace {

// Notes the events it hears: "name index" for item events, the change's
// old and new path, the load info's url and whether it has datasets, and
// the error's request URI and message.
class Heard : public Cy_Object {
public:
    int32_t Item(const Cy_Object*, Cy_Object* info)
    {
        auto* item = static_cast<Cy_FileUploadItemEventInfo*>(info);
        log.push_back(next + " " + std::to_string(item->index));
        return 1;
    }
    int32_t Mouse(const Cy_Object*, Cy_Object* info)
    {
        auto* mouse = static_cast<Cy_FileUploadMouseEventInfo*>(info);
        log.push_back(next + " " + std::to_string(mouse->index));
        return 1;
    }
    int32_t Change(const Cy_Object*, Cy_Object* info)
    {
        auto* change = static_cast<Cy_FileUploadItemChangeEventInfo*>(info);
        log.push_back("onitemchanged " + std::to_string(change->index) + " [" + Text(change->oldValue) + "] [" +
                      Text(change->newValue) + "]");
        return 1;
    }
    int32_t Success(const Cy_Object*, Cy_Object* info)
    {
        Cy_Variant url, datasets, code;
        (void)info->GetProperty(Cy_XString("url"), url);
        (void)info->GetProperty(Cy_XString("datasets"), datasets);
        (void)info->GetProperty(Cy_XString("errorcode"), code);
        log.push_back("onsuccess " + Text(url.Deref().ToString()) + (datasets.Deref().ToObject() ? " datasets" : "") +
                      (code.IsEmpty() ? " no code" : " code"));
        return 1;
    }
    int32_t Error(const Cy_Object*, Cy_Object* info)
    {
        auto* error = static_cast<Cy_ErrorEventInfo*>(info);
        log.push_back("onerror " + std::to_string(error->GetErrorCode()) + " " + Text(error->GetRequestUri()));
        return 1;
    }
    static std::string Text(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

    std::string next;
    std::vector<std::string> log;
};

class FileUploadScene : public TransferScene {
protected:
    Cy_FileUpload* BuildOne(const std::string& attributes, int height = 80)
    {
        Build(260, height,
              R"(<FileUpload id="up" left="10" top="10" width="240" height=")" + std::to_string(height - 20) +
                  R"(" font="antialias 10 DejaVu Sans")" + attributes + "/>");
        auto* up = Get<Cy_FileUpload>("up");
        EXPECT_NE(up, nullptr);
        return up;
    }

    // Notes the item events in order, under their names.
    void Hear(Cy_FileUpload* up, std::initializer_list<const char*> events)
    {
        for (const char* name : events) {
            Cy_EventObject* event = EventOf(*up, name);
            ASSERT_NE(event, nullptr) << name;
            listeners.emplace_back(new Heard);
            listeners.back()->next = name;
            CY_EVENT_HANDLER handler = static_cast<CY_EVENT_HANDLER>(&Heard::Item);
            if (std::string(name) == "onitemchanged")
                handler = static_cast<CY_EVENT_HANDLER>(&Heard::Change);
            else if (std::string(name) == "onsuccess")
                handler = static_cast<CY_EVENT_HANDLER>(&Heard::Success);
            else if (std::string(name) == "onerror")
                handler = static_cast<CY_EVENT_HANDLER>(&Heard::Error);
            else if (std::string(name).rfind("onmouse", 0) == 0 || std::string(name).find("button") != std::string::npos)
                handler = static_cast<CY_EVENT_HANDLER>(&Heard::Mouse);
            event->AddHandler(listeners.back().Get(), handler);
        }
    }

    std::vector<std::string> Log() const
    {
        std::vector<std::string> all;
        for (const auto& listener : listeners)
            all.insert(all.end(), listener->log.begin(), listener->log.end());
        return all;
    }
    void ClearLog()
    {
        for (const auto& listener : listeners)
            listener->log.clear();
    }

    static std::vector<std::string> Names(Cy_FileUpload* up)
    {
        std::vector<std::string> names;
        for (int i = 0; i < up->ItemCount(); ++i)
            names.push_back(std::string(up->EditAt(i)->GetName()) + "/" + up->ButtonAt(i)->GetName());
        return names;
    }

    static void SetPath(Cy_FileUpload* up, int index, const std::string& path)
    {
        ASSERT_EQ(up->EditAt(index)->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString(path.c_str()))), 0);
    }

    std::vector<Cy_ObjectPtrT<Heard>> listeners;
};

TEST_F(FileUploadScene, ADefinitionWithItemcountZeroMakesNoItems)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="0")");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->ItemCount(), 0);
    EXPECT_EQ(Call(*up, "getItemCount"), "0");
    EXPECT_EQ(Call(*up, "hasValue", {Cy_Variant(int32_t(-1))}), "false");
}

TEST_F(FileUploadScene, TheItemCountMakesKeepsAndDeletesItems)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="3" index="2")");
    ASSERT_NE(up, nullptr);
    ASSERT_EQ(up->ItemCount(), 3);
    EXPECT_EQ(Names(up), (std::vector<std::string>{"filepathedit0/filefindbutton0", "filepathedit1/filefindbutton1",
                                                   "filepathedit2/filefindbutton2"}));
    Cy_Variant index;
    ASSERT_EQ(up->GetProperty(Cy_XString("index"), index), 0);
    EXPECT_EQ(index.ToInt32(), 2);
    // Down to 1 while item 2 is current: the current item goes.
    ASSERT_EQ(up->SetProperty(Cy_XString("itemcount"), Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(up->ItemCount(), 1);
    ASSERT_EQ(up->GetProperty(Cy_XString("index"), index), 0);
    EXPECT_EQ(index.ToInt32(), -1);
    // 0 at run time keeps one item, while the property reads what it got.
    ASSERT_EQ(up->SetProperty(Cy_XString("itemcount"), Cy_Variant(int32_t(0))), 0);
    EXPECT_EQ(up->ItemCount(), 1);
    Cy_Variant count;
    ASSERT_EQ(up->GetProperty(Cy_XString("itemcount"), count), 0);
    EXPECT_EQ(count.ToInt32(), 0);
    EXPECT_EQ(Call(*up, "getItemCount"), "1");

    // Three again, the middle one deleted: the next item takes number 1
    // and goes to the end.
    ASSERT_EQ(up->SetProperty(Cy_XString("itemcount"), Cy_Variant(int32_t(3))), 0);
    Hear(up, {"onappenditem", "ondeleteitem"});
    (void)Call(*up, "deleteItem", {Cy_Variant(int32_t(1))});
    (void)Call(*up, "deleteItem", {Cy_Variant(int32_t(7))});
    (void)Call(*up, "appendItem");
    EXPECT_EQ(Names(up), (std::vector<std::string>{"filepathedit0/filefindbutton0", "filepathedit2/filefindbutton2",
                                                   "filepathedit1/filefindbutton1"}));
    EXPECT_EQ(Log(), (std::vector<std::string>{"onappenditem 2", "ondeleteitem 1"}));
    EXPECT_EQ(Call(*up, "getItemIndex", {[&] {
                  Cy_Variant value;
                  value.SetObjectValue(up->ButtonAt(2), 0);
                  return value;
              }()}),
              "2");
}

TEST_F(FileUploadScene, ItemsAreLaidOutInRowsWithTheButtonAtTheRight)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="2" buttonsize="-1" itemheight="22")");
    ASSERT_NE(up, nullptr);
    const Cy_Rect edit = up->EditAt(1)->GetRect();
    const Cy_Rect button = up->ButtonAt(1)->GetRect();
    EXPECT_EQ(button.Width(), Cy_FileUpload::kDefaultSize);
    EXPECT_EQ(edit.Height(), 22);
    EXPECT_EQ(edit.right, button.left);
    EXPECT_EQ(edit.top, up->EditAt(0)->GetRect().top + 22);
}

// The items take their paths from the inner dataset's file column, row by
// row, also those an item count adds later.
TEST_F(FileUploadScene, ItemsTakeTheirPathsFromTheInnerDataset)
{
    Build(260, 100,
          R"(<FileUpload id="up" left="10" top="10" width="240" height="80" itemcount="1" innerdataset="ds")"
          R"( filecolumn="path"/>)",
          R"(<Dataset id="ds"><ColumnInfo><Column id="path" type="STRING" size="256"/></ColumnInfo><Rows>)"
          R"(<Row><Col id="path">a.txt</Col></Row><Row><Col id="path">b.txt</Col></Row>)"
          R"(<Row><Col id="path">c.txt</Col></Row></Rows></Dataset>)");
    auto* up = Get<Cy_FileUpload>("up");
    ASSERT_NE(up, nullptr);
    ASSERT_EQ(up->ItemCount(), 1);
    EXPECT_STREQ(up->PathAt(0).GetString(), "a.txt");
    ASSERT_EQ(up->SetProperty(Cy_XString("itemcount"), Cy_Variant(int32_t(4))), 0);
    ASSERT_EQ(up->ItemCount(), 4);
    EXPECT_STREQ(up->PathAt(1).GetString(), "b.txt");
    EXPECT_STREQ(up->PathAt(2).GetString(), "c.txt");
    EXPECT_TRUE(up->PathAt(3).IsEmpty());
    // They follow the dataset's later changes: a changed cell, a removed
    // row.
    auto* holder = dynamic_cast<Cy_FormBase*>(up->GetBaseForm());
    ASSERT_NE(holder, nullptr);
    Cy_Dataset* ds = holder->GetDatasetObject(Cy_XString("ds"));
    ASSERT_NE(ds, nullptr);
    const int path = ds->GetColIndex("path");
    ASSERT_GE(path, 0);
    (void)ds->SetColumn(1, path, Cy_Variant(Cy_XString("z.txt")));
    EXPECT_STREQ(up->PathAt(1).GetString(), "z.txt");
    auto* rows = dynamic_cast<Cy_NormalDataset*>(ds);
    ASSERT_NE(rows, nullptr);
    (void)rows->DeleteRow(0, 1);
    EXPECT_STREQ(up->PathAt(0).GetString(), "z.txt");
    EXPECT_STREQ(up->PathAt(1).GetString(), "c.txt");
    EXPECT_TRUE(up->PathAt(2).IsEmpty());
    // A move of the row position that names both rows fills the items from
    // the dataset again.
    const struct {
        int oldrow, newrow;
        const char* path;
    } moves[] = {{-1, 1, "typed.txt"}, {1, -1, "typed.txt"}, {0, 1, "z.txt"}};
    for (const auto& move : moves) {
        SCOPED_TRACE(std::to_string(move.oldrow) + " to " + std::to_string(move.newrow));
        SetPath(up, 0, "typed.txt");
        const Cy_ObjectPtrT<Cy_DSRowPosChangeEventInfo> info(new Cy_DSRowPosChangeEventInfo(move.oldrow, move.newrow));
        EXPECT_EQ(up->OnRowPosChanged(ds, info.Get()), 0);
        EXPECT_STREQ(up->PathAt(0).GetString(), move.path);
    }
    EXPECT_EQ(up->OnRowPosChanged(ds, nullptr), -1);
    // A name the form does not know leaves the items as they are.
    ASSERT_EQ(up->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString("nothere"))), 0);
    EXPECT_STREQ(up->PathAt(0).GetString(), "z.txt");
    // Nor does the dataset it let go of reach them any more.
    (void)ds->SetColumn(0, path, Cy_Variant(Cy_XString("y.txt")));
    EXPECT_STREQ(up->PathAt(0).GetString(), "z.txt");
}

// What an item's style resolves to: the value's text, "(none)" without one.
std::string Resolved(Cy_Component* item, Cy_StyleProperty& holder, const char* name, int pseudo = 1)
{
    Cy_Variant out;
    (void)item->GetStyleValue(holder, Cy_XString(name), out, pseudo, nullptr);
    Cy_XString text;
    if (!out.ToObject() || !out.ToObject()->ConvToString(text) || text.IsEmpty())
        return "(none)";
    return text.GetString();
}

// The items ask the component for their look: its item style of the
// item's kind when one is set (also for items made later, and as it changes),
// else its own align, font and colour; the component's rules apply in the
// item's pseudo state.
TEST_F(FileUploadScene, ItemsResolveTheirLookThroughTheComponent)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="1" color="#010203" align="right" editcolor="#112233")"
                                 R"( editborder="1px solid #445566" buttonbackground="#fde68a" editmargin="1 2 3 4")");
    ASSERT_NE(up, nullptr);
    Cy_Edit* edit = up->EditAt(0);
    Cy_Button* button = up->ButtonAt(0);
    const struct {
        const char* what;
        Cy_Component* item;
        Cy_StyleProperty Cy_Component::*holder;
        const char* name;
        std::string want;
    } rows[] = {
        {"edit colour", edit, &Cy_Component::color, "color", "#112233ff"},
        {"edit border", edit, &Cy_Component::border, "border", "1px solid #445566ff "},
        {"edit margin", edit, &Cy_Component::margin, "margin", "1 2 3 4"},
        {"edit background unset", edit, &Cy_Component::background, "background", "(none)"},
        {"edit align falls back", edit, &Cy_Component::align, "align", Resolved(up, up->align, "align")},
        {"button background", button, &Cy_Component::background, "background", "#fde68aff"},
        {"button colour falls back", button, &Cy_Component::color, "color", "#010203ff"},
        {"button border unset", button, &Cy_Component::border, "border", "(none)"},
        {"button align is its own", button, &Cy_Component::align, "align", "(none)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Resolved(row.item, row.item->*row.holder, row.name), row.want);
    }

    // A change reaches the items at once, and items made later ask too.
    ASSERT_EQ(up->SetProperty(Cy_XString("buttoncolor"), Cy_Variant(Cy_XString("#445566"))), 0);
    EXPECT_EQ(Resolved(button, button->color, "color"), "#445566ff");
    (void)Call(*up, "appendItem");
    ASSERT_EQ(up->ItemCount(), 2);
    EXPECT_EQ(Resolved(up->EditAt(1), up->EditAt(1)->color, "color"), "#112233ff");
    EXPECT_EQ(Resolved(up->ButtonAt(1), up->ButtonAt(1)->color, "color"), "#445566ff");
    // A null write drops the value: the component's colour again.
    ASSERT_EQ(up->SetProperty(Cy_XString("editcolor"), Cy_Variant()), 0);
    EXPECT_EQ(Resolved(edit, edit->color, "color"), "#010203ff");

    // The style sheet's rules of the component, in the item's pseudo state.
    Cy_ObjectPtrT<Cy_CSSObjectList> sheets = new Cy_CSSObjectList();
    ASSERT_EQ(sheets->AddStyle("app", "FileUpload:mouseover { editcolor: #aa0000; }"), 0);
    form->SetCSSObjectList(sheets.Get());
    (void)up->ApplyCSSObject(nullptr);
    EXPECT_EQ(Resolved(edit, edit->color, "color", 17), "#aa0000ff");
    EXPECT_EQ(Resolved(edit, edit->color, "color", 1), "#010203ff");
    form->SetCSSObjectList(nullptr);

    // Anyone else asking gets nothing.
    Cy_Variant out;
    unsigned cache = 0;
    EXPECT_EQ(up->OnRequestRefStyleValue(up, cache, Cy_XString("color"), out, 1), 0);
    EXPECT_EQ(out.ToObject(), nullptr);
}

// Keys on the component act on the current item's path: its caret and
// selection move (the path stays, it is read-only); with no current item
// they reach no item.
TEST_F(FileUploadScene, KeysActOnTheCurrentItemsPath)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="2")");
    ASSERT_NE(up, nullptr);
    SetPath(up, 0, "abcdef");
    SetPath(up, 1, "ghijkl");
    auto press = [&](int virtualKey, int keys) {
        CY_WINMSG_KEY_ARG record;
        record.size = sizeof(record);
        record.code = CYWM_KEYDOWN;
        record.target = up->GetComponentCanvas();
        record.virtualKey = virtualKey;
        record.keys = keys;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        (void)up->OnKeyDown(record.target, info.Get());
    };
    auto selection = [](Cy_Edit* edit) {
        int start = -1, end = -1, caret = -1;
        edit->GetSelect(start, end, caret);
        return std::to_string(start) + "-" + std::to_string(end) + " at " + std::to_string(caret);
    };
    for (int i = 0; i < 2; ++i)
        up->EditAt(i)->SetSelect(0, 0, 0);

    ASSERT_EQ(up->SelectItem(1), 0);
    press(VK_END, CY_KEY_SHIFT);
    EXPECT_EQ(selection(up->EditAt(1)), "0-6 at 6");
    EXPECT_EQ(selection(up->EditAt(0)), "0-0 at 0");
    press(VK_LEFT, 0);
    EXPECT_EQ(selection(up->EditAt(1)), "5-5 at 5");
    press('X', 0);
    EXPECT_STREQ(up->PathAt(1).GetString(), "ghijkl");

    up->ClearCurrent();
    press(VK_HOME, 0);
    EXPECT_EQ(selection(up->EditAt(1)), "5-5 at 5");
    EXPECT_EQ(selection(up->EditAt(0)), "0-0 at 0");
}

// The item margins apply where the items are placed.
TEST_F(FileUploadScene, TheItemMarginsShrinkTheItemsInTheirRows)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="2" itemheight="22" buttonsize="20")");
    ASSERT_NE(up, nullptr);
    const Cy_Rect editBefore = up->EditAt(1)->GetCanvasRect();
    const Cy_Rect buttonBefore = up->ButtonAt(1)->GetCanvasRect();
    ASSERT_EQ(up->SetProperty(Cy_XString("editmargin"), Cy_Variant(Cy_XString("1 2 3 4"))), 0);
    ASSERT_EQ(up->SetProperty(Cy_XString("buttonmargin"), Cy_Variant(Cy_XString("2"))), 0);
    const Cy_Rect edit = up->EditAt(1)->GetCanvasRect();
    const Cy_Rect button = up->ButtonAt(1)->GetCanvasRect();
    // Top, right, bottom, left.
    EXPECT_EQ(edit.top, editBefore.top + 1);
    EXPECT_EQ(edit.right, editBefore.right - 2);
    EXPECT_EQ(edit.bottom, editBefore.bottom - 3);
    EXPECT_EQ(edit.left, editBefore.left + 4);
    EXPECT_EQ(button.left, buttonBefore.left + 2);
    EXPECT_EQ(button.bottom, buttonBefore.bottom - 2);
}

// Items higher in total than the client area need the vertical bar, whose
// range is the excess; when everything fits the maximum is the height.
TEST_F(FileUploadScene, TheVerticalBarCoversTheExcessHeight)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="2" itemheight="20")", 80);
    ASSERT_NE(up, nullptr);
    Cy_Rect client(0, 0, 200, 50);
    Cy_ScrollEventInfo bar;
    EXPECT_EQ(up->CheckVScroll(client, bar), 0);
    EXPECT_EQ(bar.max, 50);
    ASSERT_EQ(up->SetProperty(Cy_XString("itemcount"), Cy_Variant(int32_t(4))), 0);
    EXPECT_EQ(up->CheckVScroll(client, bar), 1);
    EXPECT_EQ(bar.max, 30);
    EXPECT_EQ(bar.line, 10);
    EXPECT_EQ(up->CheckHScroll(client, bar), 0);
    Cy_Variant type;
    ASSERT_EQ(up->GetProperty(Cy_XString("scrollbars"), type), 0);
    EXPECT_STREQ(type.Deref().ToString().GetString(), "autoboth");
}

// A find click opens the open-file dialog; a path another item holds, in
// any letter case, leaves the item as it was and fires no change, but the
// item becomes current.
TEST_F(FileUploadScene, AFindClickTakesAFileNoOtherItemHolds)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="2")");
    ASSERT_NE(up, nullptr);
    Hear(up, {"onfindclick", "onqtpfindclick", "onitemchanged"});
    const std::string path = folder + "/Report.txt";
    plat::headless::AnswerFileDialog({Wide(path)});
    (void)up->OnFindButtonClick(up->ButtonAt(0), nullptr);
    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Narrow(shown[0].title), "FileOpen");
    EXPECT_EQ(shown[0].kind, plat::FileDialogKind::kOpen);
    EXPECT_EQ(up->PathAt(0).GetString(), path);
    EXPECT_EQ(Log(), (std::vector<std::string>{"onfindclick 0", "onqtpfindclick 0",
                                               "onitemchanged 0 [] [" + path + "]"}));

    ClearLog();
    plat::headless::AnswerFileDialog({Wide(folder + "/REPORT.TXT")});
    (void)up->OnFindButtonClick(up->ButtonAt(1), nullptr);
    EXPECT_TRUE(up->PathAt(1).IsEmpty());
    EXPECT_EQ(Log(), (std::vector<std::string>{"onfindclick 1", "onqtpfindclick 1"}));
    Cy_Variant index;
    ASSERT_EQ(up->GetProperty(Cy_XString("index"), index), 0);
    EXPECT_EQ(index.ToInt32(), 1);
}

TEST_F(FileUploadScene, AnItemClickTellsItemclickFirst)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="2")");
    ASSERT_NE(up, nullptr);
    Hear(up, {"onqtpitemclick", "onitemclick"});
    (void)up->OnItemEditClick(up->EditAt(1), nullptr);
    EXPECT_EQ(listeners[1]->log, std::vector<std::string>{"onitemclick 1"});
    EXPECT_EQ(listeners[0]->log, std::vector<std::string>{"onqtpitemclick 1"});
    EXPECT_TRUE(plat::headless::FileDialogsShown().empty());
}

// An item's mouse event reaches the component's event of the same name,
// with the index of the item whose edit or find button got it.
TEST_F(FileUploadScene, ItemMouseEventsAreTheComponentsWithTheItemIndex)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="3")");
    ASSERT_NE(up, nullptr);
    Hear(up, {"onlbuttondown", "onmousemove"});
    for (auto [control, event] : {std::pair<Cy_Component*, const char*>{up->EditAt(2), "onlbuttondown"},
                                  {up->ButtonAt(1), "onmousemove"}}) {
        Cy_EventObject* own = EventOf(*control, event);
        ASSERT_NE(own, nullptr) << event;
        Cy_ObjectPtrT<Cy_MouseEventInfo> info(new Cy_MouseEventInfo(nullptr));
        (void)own->FireEvent(control, info.Get(), 0);
    }
    EXPECT_EQ(Log(), (std::vector<std::string>{"onlbuttondown 2", "onmousemove 1"}));
    // A deleted item's controls no longer reach the component.
    Cy_ObjectPtrT<Cy_Edit> gone(up->EditAt(2));
    (void)Call(*up, "deleteItem", {Cy_Variant(int32_t(2))});
    ClearLog();
    Cy_ObjectPtrT<Cy_MouseEventInfo> info(new Cy_MouseEventInfo(nullptr));
    if (gone->onlbuttondown)
        (void)gone->onlbuttondown->FireEvent(gone.Get(), info.Get(), 0);
    EXPECT_TRUE(Log().empty());
}

// A click on the component's own area, below its items, fires its button
// events with the index -1.
TEST_F(FileUploadScene, ItsOwnAreasButtonEventsCarryNoItemIndex)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="1")");
    ASSERT_NE(up, nullptr);
    ASSERT_LT(up->EditAt(0)->GetCanvasRect().bottom, 55);
    Hear(up, {"onlbuttondown", "onlbuttonup"});
    plat::headless::AdvanceClock(1000);
    plat::headless::Click(100, 60);
    Pump();
    EXPECT_EQ(Log(), (std::vector<std::string>{"onlbuttondown -1", "onlbuttonup -1"}));
}

// upload sends each path once (letter case aside) in one request and ends
// through onsuccess with the URL and the answer's datasets; a refusal
// fires onerror naming the uploadurl property; no paths send nothing.
TEST_F(FileUploadScene, UploadSendsEachPathOnceAndTellsTheEnd)
{
    LUM_SKIP_WITHOUT_PEER(serving, why);
    Cy_FileUpload* up = BuildOne(R"( itemcount="3" uploadurl=")" + peer.Url("/up") + R"(")");
    ASSERT_NE(up, nullptr);
    Hear(up, {"onsuccess", "onerror"});
    EXPECT_EQ(Call(*up, "upload"), "false");
    EXPECT_EQ(peer.RequestCount(), 0);

    const std::string a = folder + "/a.txt", b = folder + "/b.txt";
    std::ofstream(a, std::ios::binary) << "alpha";
    std::ofstream(b, std::ios::binary) << "bravo";
    SetPath(up, 0, a);
    SetPath(up, 1, folder + "/A.TXT");
    SetPath(up, 2, b);
    // Files the user did not pick pass the access check like any other:
    // they lie in the documents folder here.
    ::setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);
    ASSERT_TRUE(peer.PutAnswer("/up", Http("200 OK", "<?xml version=\"1.0\"?><Root><Parameters>"
                                                     "<Parameter id=\"ErrorCode\" type=\"INT\">0</Parameter>"
                                                     "</Parameters><Dataset id=\"out\"><ColumnInfo>"
                                                     "<Column id=\"n\" type=\"STRING\" size=\"9\"/></ColumnInfo>"
                                                     "</Dataset></Root>")));
    EXPECT_EQ(Call(*up, "upload"), "true");
    const std::string body = ScriptedHttpPeer::Body(peer.Request(0));
    SCOPED_TRACE(peer.Request(0));
    EXPECT_NE(body.find("\r\n\r\nalpha\r\n"), std::string::npos);
    EXPECT_NE(body.find("\r\n\r\nbravo\r\n"), std::string::npos);
    EXPECT_EQ(body.find("A.TXT"), std::string::npos);
    EXPECT_EQ(Log(), std::vector<std::string>{"onsuccess " + peer.Url("/up") + " datasets no code"});

    ClearLog();
    ASSERT_TRUE(peer.PutAnswer("/other", Http("500 Internal Server Error", "")));
    EXPECT_EQ(Call(*up, "upload", {Cy_Variant(Cy_XString(peer.Url("/other").c_str()))}), "false");
    EXPECT_EQ(Log(), std::vector<std::string>{"onerror -1 " + peer.Url("/up")});
    ::unsetenv("XDG_DOCUMENTS_DIR");
}

class FileUploadPaint : public FileUploadScene {};

TEST_F(FileUploadPaint, SceneOfItsItems)
{
    Cy_FileUpload* up = BuildOne(R"( itemcount="3" itemheight="22" background="#ffffff")"
                                 R"( border="1px solid #5a6470" padding="2" editcolor="#2b6cb0")"
                                 R"( editborder="1px solid #8c96a0" editmargin="0 0 2 2" buttonborder="1px solid #b7791f")"
                                 R"( buttonbackground="#fde68a" buttonmargin="0 0 0 2")",
                                 100);
    ASSERT_NE(up, nullptr);
    SetPath(up, 0, "C:\\reports\\march.pdf");
    SetPath(up, 1, "/home/user/notes.txt");
    (void)up->SetProperty(Cy_XString("buttontext"), Cy_Variant(Cy_XString("...")));
    PaintAll();
    ExpectScene("fileupload");
}

}  // namespace
