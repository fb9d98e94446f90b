// The value era of the anchor, binding, location, box, picture, contact
// name, hot key, expression, path and contents values: every member that
// changes what a value saves, answers or draws moves it, and reading a
// value (with the decoded image drawing asks for) leaves it standing.
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Bind.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Contactname.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_Location.h"
#include "lumcore/PlatformLib/Style/Cy_PathData.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A value of class T, loaded from text when one is given.
template <class T>
Cy_ObjectPtrT<T> Made(const char* text = nullptr)
{
    Cy_ObjectPtrT<T> value(new T);
    if (text)
        value->Load(Cy_XString(text));
    return value;
}

uint64_t Now()
{
    return CyStyleValueEra();
}

// What every reader of a value may ask it.
void ReadAll(const Cy_PropertyValue_Interface& value)
{
    Cy_XString text;
    (void)value.Save(text, Cy_XString(" "));
    (void)value.ChkDefault();
    Cy_Variant variant;
    (void)value.ConvToValue(variant);
    (void)value.GetValueStr();
}

int32_t Script(Cy_Object& value, const char* name, const char* text)
{
    return value.SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text)));
}

void ScriptRead(const Cy_Object& value, const char* name)
{
    Cy_Variant out;
    (void)value.GetProperty(Cy_XString(name), out);
}

// A row makes its value, takes the era as before, then does one thing.
struct EraRow {
    const char* what;
    bool moves;
    void (*run)(uint64_t& before);
};

const EraRow kRows[] = {
    // --- the base ---------------------------------------------------------------------
    {"first share mark", true,
     [](uint64_t& before) {
         auto v = Made<Cy_BindExprPropTemp>();
         before = Now();
         v->MarkSharedByHolders();
     }},
    {"base reads, a second share mark", false,
     [](uint64_t& before) {
         auto v = Made<Cy_BindExprPropTemp>();
         v->MarkSharedByHolders();
         before = Now();
         v->MarkSharedByHolders();
         (void)v->CheckPropEnable(Cy_XString("x"));
         (void)v->ReservedMethod(0, nullptr, 0, nullptr);
         (void)v->IsSharedByHolders();
     }},

    // --- anchor -----------------------------------------------------------------------
    {"anchor SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Anchor>("left");
         before = Now();
         v->SetDefault();
     }},
    {"anchor Load", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Anchor>();
         before = Now();
         v->Load(Cy_XString("right"));
     }},
    {"anchor Init owner", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Anchor>("left");
         before = Now();
         v->Init(static_cast<Cy_VisualObject*>(nullptr));
     }},
    {"anchor Init text and rectangle", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Anchor>();
         before = Now();
         v->Init(Cy_XString("top"), Cy_Rect(1, 2, 3, 4), nullptr);
     }},
    {"anchor SetParentRect", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Anchor>();
         before = Now();
         v->SetParentRect(Cy_Rect(1, 2, 3, 4));
     }},
    {"anchor side by script", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Anchor>();
         before = Now();
         Script(*v, "bottom", "true");
     }},
    {"anchor Destroy", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Anchor>("left");
         before = Now();
         v->Destroy();
     }},
    {"anchor reads", false,
     [](uint64_t& before) {
         auto v = Made<Cy_Anchor>("left top");
         before = Now();
         ReadAll(*v);
         (void)v->GetValue("left");
         (void)v->GetEffectiveValue("right");
         (void)v->GetParentRect();
         ScriptRead(*v, "left");
     }},

    // --- bind-expression temp and its holder ------------------------------------------
    {"temp SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_BindExprPropTemp>("x");
         before = Now();
         v->SetDefault();
     }},
    {"temp Init", true,
     [](uint64_t& before) {
         auto v = Made<Cy_BindExprPropTemp>("x");
         before = Now();
         v->Init();
     }},
    {"temp Load", true,
     [](uint64_t& before) {
         auto v = Made<Cy_BindExprPropTemp>();
         before = Now();
         v->Load(Cy_XString("bind:a"));
     }},
    {"temp SetValue", true,
     [](uint64_t& before) {
         auto v = Made<Cy_BindExprPropTemp>();
         before = Now();
         v->SetValue(Cy_XString("expr:a"));
     }},
    {"holder SetValue loads its value", true,
     [](uint64_t& before) {
         Cy_BindExprProperty holder;
         holder.InitNewObject(nullptr, new Cy_BindExprPropTemp);
         before = Now();
         holder.SetValue(Cy_Variant(Cy_XString("bind:b")));
     }},
    {"temp and unbound holder reads", false,
     [](uint64_t& before) {
         Cy_BindExprProperty holder;
         holder.InitNewObject(nullptr, new Cy_BindExprPropTemp);
         auto v = Made<Cy_BindExprPropTemp>("x");
         before = Now();
         ReadAll(*v);
         (void)v->GetValue();
         (void)holder.GetRealValue(nullptr, 0, 0);
         (void)holder.GetDispVariant(nullptr, 0, 0);
     }},

    // --- location and coordinates -----------------------------------------------------
    {"location SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Location>("1 2");
         before = Now();
         v->SetDefault();
     }},
    {"location Load", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Location>();
         before = Now();
         v->Load(Cy_XString("1 2"));
     }},
    {"coords Init owner", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Coords>("1 2 3 4 5 6 7");
         before = Now();
         v->Init(static_cast<Cy_VisualObject*>(nullptr));
     }},
    {"location number by script", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Location>();
         before = Now();
         Script(*v, "latitude", "36.5");
     }},
    {"location number by script, rejected", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Location>("1 2");
         before = Now();
         Script(*v, "longitude", "east");
     }},
    {"location Destroy", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Location>("1 2");
         before = Now();
         v->Destroy();
     }},
    {"location reads, the decimal Init", false,
     [](uint64_t& before) {
         auto v = Made<Cy_Coords>("1 2 3 4 5 6 7");
         const Cy_Decimal zero;
         before = Now();
         v->Init(zero, zero, zero, zero, zero, zero, zero);
         ReadAll(*v);
         (void)v->GetNumber(3)->ChkDefault();
         ScriptRead(*v, "speed");
     }},

    // --- margin and padding -----------------------------------------------------------
    {"margin SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Margin>("1px");
         before = Now();
         v->SetDefault();
     }},
    {"margin Load", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Margin>();
         before = Now();
         v->Load(Cy_XString("1px 2px"));
     }},
    {"padding Init sides", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Padding>();
         before = Now();
         v->Init(Cy_Rect(1, 2, 3, 4));
     }},
    {"padding new redraw kind", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Padding>();
         before = Now();
         v->SetRedrawFlag(7);
     }},
    {"margin side by script", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Margin>();
         before = Now();
         Script(*v, "top", "4px");
     }},
    {"padding side by script, rejected", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Padding>("3px");
         before = Now();
         Script(*v, "left", "px");
     }},
    {"padding Destroy", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Padding>("3px");
         before = Now();
         v->Destroy();
     }},
    {"box reads, the same redraw kind", false,
     [](uint64_t& before) {
         auto v = Made<Cy_Padding>("1px 2px");
         v->SetRedrawFlag(16);
         before = Now();
         v->SetRedrawFlag(16);
         ReadAll(*v);
         (void)v->GetTop()->ChkDefault();
         (void)v->GetRedrawKind();
         ScriptRead(*v, "right");
     }},

    // --- bind and inner bind ----------------------------------------------------------
    {"bind SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Bind>("ds");
         before = Now();
         v->SetDefault();
     }},
    {"bind Load", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Bind>();
         before = Now();
         v->Load(Cy_XString("ds"));
     }},
    {"bind Init views", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Bind>();
         before = Now();
         v->Init(1);
     }},
    {"bind Init views and text", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Bind>();
         before = Now();
         v->Init(1, Cy_XString("ds"));
     }},
    {"bind SetBindDataset", true,
     [](uint64_t& before) {
         Cy_ObjectPtrT<Cy_Bind> v(new Cy_Bind(1));
         Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
         before = Now();
         v->SetBindDataset(rows.Get(), 0);
     }},
    {"bind Destroy", true,
     [](uint64_t& before) {
         Cy_ObjectPtrT<Cy_Bind> v(new Cy_Bind(1));
         before = Now();
         v->Destroy();
     }},
    {"inner bind SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_InnerBind>("x");
         before = Now();
         v->SetDefault();
     }},
    {"inner bind Init text", true,
     [](uint64_t& before) {
         auto v = Made<Cy_InnerBind>();
         before = Now();
         v->Init(Cy_XString("x"));
     }},
    {"inner bind SetAttachedObject", true,
     [](uint64_t& before) {
         auto v = Made<Cy_InnerBind>("x");
         Cy_ObjectPtr attached(new Cy_Object);
         before = Now();
         v->SetAttachedObject(attached.Get());
     }},
    {"inner bind Destroy", true,
     [](uint64_t& before) {
         auto v = Made<Cy_InnerBind>("x");
         before = Now();
         v->Destroy();
     }},
    {"bind reads", false,
     [](uint64_t& before) {
         Cy_ObjectPtrT<Cy_Bind> v(new Cy_Bind(1));
         v->Load(Cy_XString("ds"));
         auto inner = Made<Cy_InnerBind>("x");
         before = Now();
         ReadAll(*v);
         ReadAll(*inner);
         (void)v->GetBindDataset();
         (void)v->GetInnerFilterDataset();
         (void)inner->GetAttachedObject();
     }},

    // --- picture ----------------------------------------------------------------------
    {"picture SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>("URL('a.png')");
         before = Now();
         v->SetDefault();
     }},
    {"picture Load", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>();
         before = Now();
         v->Load(Cy_XString("URL('a.png')"));
     }},
    {"picture SetRunBaseObject", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>();
         Cy_ObjectPtr base(new Cy_Object);
         before = Now();
         v->SetRunBaseObject(base.Get());
     }},
    {"picture SetTargetComp", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>();
         Cy_ObjectPtrT<Cy_Component> target(new Cy_Component);
         before = Now();
         v->SetTargetComp(target.Get());
     }},
    {"picture SetImage", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>();
         Cy_ImagePtr image(new Cy_Image);
         before = Now();
         v->SetImage(image);
     }},
    {"picture setImage by script", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>();
         Cy_Variant image;
         image.SetObject(new Cy_Image, 0);
         Cy_Variant result;
         before = Now();
         v->method_setImage(&image, 1, result);
     }},
    {"picture SetImageURL", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>();
         before = Now();
         v->SetImageURL(Cy_XString("img/a.png"));
     }},
    {"picture SetImageID", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>();
         before = Now();
         v->SetImageID(Cy_XString("'a.png'"));
     }},
    {"picture SetSync", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>();
         before = Now();
         v->SetSync(1);
     }},
    {"picture SetRedraw", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>();
         before = Now();
         v->SetRedraw(0);
     }},
    {"picture Destroy", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>("URL('a.png')");
         before = Now();
         v->Destroy();
     }},
    {"picture reads and the decoded image", false,
     [](uint64_t& before) {
         auto v = Made<Cy_Picture>("URL('a.png')");
         before = Now();
         ReadAll(*v);
         (void)v->GetTargetComp();
         (void)v->GetImageObject()->GetValue();
         Cy_Variant result;
         v->method_getImage(nullptr, 0, result);
     }},

    // --- contact name -----------------------------------------------------------------
    {"contact name SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Contactname>("Dr Kim");
         before = Now();
         v->SetDefault();
     }},
    {"contact name Load", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Contactname>();
         before = Now();
         v->Load(Cy_XString("Dr Kim"));
     }},
    {"contact name Init owner", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Contactname>("Dr Kim");
         before = Now();
         v->Init(static_cast<Cy_VisualObject*>(nullptr));
     }},
    {"contact name part by script", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Contactname>();
         before = Now();
         Script(*v, "givenname", "Minsu");
     }},
    {"contact name Destroy", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Contactname>("Dr Kim");
         before = Now();
         v->Destroy();
     }},
    {"contact name reads", false,
     [](uint64_t& before) {
         auto v = Made<Cy_Contactname>("Dr Kim");
         before = Now();
         ReadAll(*v);
         (void)v->GetPart(Cy_Contactname::FamilyName)->ChkDefault();
         ScriptRead(*v, "displayname");
     }},

    // --- hot key ----------------------------------------------------------------------
    {"hot key SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_HotKey>("CTRL+A");
         before = Now();
         v->SetDefault();
     }},
    {"hot key Load", true,
     [](uint64_t& before) {
         auto v = Made<Cy_HotKey>();
         before = Now();
         v->Load(Cy_XString("SHIFT+F5"));
     }},
    {"hot key Init owner", true,
     [](uint64_t& before) {
         auto v = Made<Cy_HotKey>();
         before = Now();
         v->Init(static_cast<Cy_VisualObject*>(nullptr));
     }},
    {"hot key Add", true,
     [](uint64_t& before) {
         auto v = Made<Cy_HotKey>("CTRL+A");
         before = Now();
         v->Add(66);
     }},
    {"hot key Clear", true,
     [](uint64_t& before) {
         auto v = Made<Cy_HotKey>("CTRL+A");
         v->Add(66);
         before = Now();
         v->Clear();
     }},
    {"hot key Destroy", true,
     [](uint64_t& before) {
         auto v = Made<Cy_HotKey>("CTRL+A");
         before = Now();
         v->Destroy();
     }},
    {"hot key reads", false,
     [](uint64_t& before) {
         auto v = Made<Cy_HotKey>("CTRL+A");
         v->Add(66);
         before = Now();
         ReadAll(*v);
         (void)v->GetKeyCode(1);
         (void)v->Find(66);
         (void)v->Remove(66);
         (void)v->IsMulti();
     }},

    // --- expression -------------------------------------------------------------------
    {"expression SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Expr>("1 + 2");
         before = Now();
         v->SetDefault();
     }},
    {"expression Load", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Expr>();
         before = Now();
         v->Load(Cy_XString("1 + 2"));
     }},
    {"expression Load that does not compile", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Expr>("1 + 2");
         before = Now();
         v->Load(Cy_XString("1 +* ("));
     }},
    {"expression Init owner", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Expr>("1 + 2");
         before = Now();
         v->Init(static_cast<Cy_VisualObject*>(nullptr));
     }},
    {"expression reads, runs, the keeping Init", false,
     [](uint64_t& before) {
         auto v = Made<Cy_Expr>("1 + 2");
         before = Now();
         v->Init();
         ReadAll(*v);
         (void)v->GetValue();
         (void)v->GetValueExec();
         (void)v->GetVariantExec();
     }},

    // --- path data --------------------------------------------------------------------
    {"path SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_PathData>("M 0 0 L 1 1");
         before = Now();
         v->SetDefault();
     }},
    {"path Load", true,
     [](uint64_t& before) {
         auto v = Made<Cy_PathData>();
         before = Now();
         v->Load(Cy_XString("M 0 0 L 1 1"));
     }},
    {"path SetValue", true,
     [](uint64_t& before) {
         auto v = Made<Cy_PathData>();
         before = Now();
         v->SetValue(Cy_XString("M 0 0 L 1 1"));
     }},
    {"path SetPathObject copy", true,
     [](uint64_t& before) {
         auto v = Made<Cy_PathData>();
         Cy_ObjectPtrT<Cy_GraphicPathData> other(new Cy_GraphicPathData);
         other->Load(Cy_XString("M 1 1"));
         before = Now();
         v->SetPathObject(other.Get());
     }},
    {"path SetPathObject null", true,
     [](uint64_t& before) {
         auto v = Made<Cy_PathData>("M 0 0");
         before = Now();
         v->SetPathObject(nullptr);
     }},
    {"path setPathData by script", true,
     [](uint64_t& before) {
         auto v = Made<Cy_PathData>();
         Cy_Variant path;
         path.SetObject(new Cy_GraphicPathData, 0);
         Cy_Variant result;
         before = Now();
         v->method_setPathData(&path, 1, result);
     }},
    {"path reads", false,
     [](uint64_t& before) {
         auto v = Made<Cy_PathData>("M 0 0 L 1 1");
         before = Now();
         ReadAll(*v);
         (void)v->GetPathObject()->Count();
         Cy_Variant result;
         v->method_getPathData(nullptr, 0, result);
     }},

    // --- contents ---------------------------------------------------------------------
    {"contents SetDefault", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Contents>("<a/>");
         before = Now();
         v->SetDefault();
     }},
    {"contents Load text", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Contents>();
         before = Now();
         v->Load(Cy_XString("<a/>"));
     }},
    {"contents Load node", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Contents>();
         Cy_ObjectPtrT<Cy_XmlDoc> source(new Cy_XmlDoc);
         source->LoadXML("<Form><b/></Form>", -1);
         before = Now();
         v->Load(Cy_XmlNode(source->GetRootNode()), Cy_XString(" "));
     }},
    {"contents Destroy", true,
     [](uint64_t& before) {
         auto v = Made<Cy_Contents>("<a/>");
         before = Now();
         v->Destroy();
     }},
    {"contents reads", false,
     [](uint64_t& before) {
         auto v = Made<Cy_Contents>("<a/>");
         before = Now();
         ReadAll(*v);
         (void)v->GetText();
         (void)v->GetDocument()->IsAvailable();
     }},
};

TEST(StyleValueEraOther, ChangesMoveItReadsLeaveIt)
{
    for (const EraRow& row : kRows) {
        SCOPED_TRACE(row.what);
        uint64_t before = 0;
        row.run(before);
        ASSERT_NE(before, 0u) << "the row takes the era";
        EXPECT_EQ(Now() != before, row.moves);
    }
}

}  // namespace
