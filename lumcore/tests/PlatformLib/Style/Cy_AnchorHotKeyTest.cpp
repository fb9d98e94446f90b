// The anchor and hot-key values: their texts, the anchor's side parts and
// the notice they give the component, and the hot key's code list.
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Saved(const Cy_PropertyValue_Interface& value, const char* separator = " ")
{
    Cy_XString out;
    value.Save(out, Cy_XString(separator));
    return out.GetString();
}

using Cy_AnchoredComponent = Cy_Component;

struct AnchorCase {
    const char* text;
    int32_t result;
    const char* sides;  // l, t, r, b: 1 true, 0 false, - not set
    const char* saved;
};

TEST(AnchorValue, Texts)
{
    const AnchorCase cases[] = {
        {"left top", 0, "1100", "left top"},
        {"ALL", 0, "1111", "all"},
        {"left all right", 0, "1111", "all"},
        {"none", 0, "0000", "none"},
        {"none left", 0, "1000", "left"},
        {"Bottom  RIGHT", 0, "0011", "right bottom"},
        {"centre", 0, "----", ""},
        {"   ", -1, "----", ""},
        {"", 0, "----", ""},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.text);
        Cy_ObjectPtrT<Cy_Anchor> anchor(new Cy_Anchor);
        anchor->Load(Cy_XString("left"));
        EXPECT_EQ(anchor->Load(Cy_XString(c.text)), c.result);
        std::string sides;
        for (const char* side : {"left", "top", "right", "bottom"}) {
            Cy_Variant part;
            ASSERT_EQ(anchor->GetProperty(side, part), 0);
            auto* flag = static_cast<Cy_Boolean*>(part.ToObject());
            sides += flag->ChkDefault() ? '-' : anchor->GetValue(side) ? '1' : '0';
        }
        EXPECT_EQ(sides, c.sides);
        EXPECT_EQ(Saved(*anchor), c.saved);
    }
    Cy_ObjectPtrT<Cy_Anchor> anchor(new Cy_Anchor);
    anchor->Load(Cy_XString("bottom,left"), Cy_XString(","));
    EXPECT_EQ(Saved(*anchor, ","), "left,bottom");
    EXPECT_EQ(anchor->GetValue("Bottom"), 1);
    EXPECT_EQ(anchor->GetValue("middle"), 0);
}

TEST(AnchorValue, SidePartsTellTheComponent)
{
    Cy_ObjectPtrT<Cy_AnchoredComponent> component(new Cy_AnchoredComponent);
    Cy_ObjectPtrT<Cy_Anchor> anchor(new Cy_Anchor(component.Get()));
    ASSERT_EQ(anchor->GetOwner(), component.Get());
    EXPECT_EQ(anchor->SetProperty("right", Cy_Variant(Cy_XString("abc"))), 0);
    EXPECT_EQ(anchor->GetValue("right"), 1);
    EXPECT_EQ(anchor->SetProperty("right", Cy_Variant(Cy_XString(""))), CY_STYLE_E_BADVALUE);

    // A plain visual object is not kept as the owner.
    Cy_ObjectPtrT<Cy_VisualObject> visual(new Cy_VisualObject);
    Cy_ObjectPtrT<Cy_Anchor> loose(new Cy_Anchor(visual.Get()));
    EXPECT_EQ(loose->GetOwner(), nullptr);
}

struct HotKeyCase {
    const char* text;
    int code;
    const char* saved;
};

TEST(HotKeyValue, Texts)
{
    const HotKeyCase cases[] = {
        {"ctrl+shift+f5", 884, "CTRL+SHIFT+F5"},
        {"CONTROL+A", 256 + 65, "CTRL+A"},
        {"ALT+CTRL+X", 5 * 256 + 88, "CTRL+ALT+X"},
        {"shift+alt+ctrl+Delete", 7 * 256 + 0x2E, "CTRL+SHIFT+ALT+DELETE"},
        {"+A", 65, "A"},
        {"FOO+A", 65, "A"},
        {"F11", 122, "F11"},
        {"numpad0", 0x60, "NUMPAD0"},
        {"CTRL+", -1, ""},
        {"F12", -1, ""},
        {"NUMLOCK", -1, ""},
        {"SCROLL", -1, ""},
        {"CTRL+SHIFT", -1, ""},
    };
    for (const HotKeyCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Cy_HotKey::ConvToKeyCode(Cy_XString(c.text)), c.code);
        Cy_ObjectPtrT<Cy_HotKey> key(new Cy_HotKey);
        key->Load(Cy_XString("Z"));
        EXPECT_EQ(key->Load(Cy_XString(c.text)), c.code == -1 ? -1 : 0);
        EXPECT_EQ(key->GetKeyCode(0), c.code);
        EXPECT_EQ(Saved(*key), c.saved);
    }
    CY_WINMSG_KEY_ARG message;
    message.keys = 3;
    message.virtualKey = 0x74;
    EXPECT_EQ(Cy_HotKey::ConvToKeyCode(message), 884);
}

TEST(HotKeyValue, CodeList)
{
    Cy_ObjectPtrT<Cy_HotKey> key(new Cy_HotKey);
    EXPECT_TRUE(key->ChkDefault());
    key->Load(Cy_XString("A"));
    EXPECT_EQ(key->Add(66), 1);
    EXPECT_EQ(key->Add(67), 2);
    EXPECT_TRUE(key->IsMulti());
    EXPECT_EQ(key->Find(67), 2);
    EXPECT_EQ(key->Remove(66), 1);
    EXPECT_EQ(key->GetKeyCode(1), 66);
    EXPECT_EQ(key->Remove(65), -1);
    EXPECT_EQ(key->GetKeyCode(3), -1);

    key->Clear();
    EXPECT_FALSE(key->IsMulti());
    EXPECT_EQ(key->GetKeyCode(0), 65);
    EXPECT_EQ(key->Remove(65), -1);
    key->SetDefault();
    EXPECT_EQ(key->GetKeyCode(0), -1);
    EXPECT_EQ(Saved(*key), "");
}

// A new key holds no entry yet still answers as the one entry -1.
TEST(HotKeyValue, NewKeyAnswersAsTheEntryNone)
{
    Cy_ObjectPtrT<Cy_HotKey> key(new Cy_HotKey);
    EXPECT_EQ(key->GetKeyCode(0), -1);
    EXPECT_EQ(key->Find(-1), 0);
    EXPECT_EQ(key->Find(65), -1);
    EXPECT_FALSE(key->IsMulti());
    EXPECT_EQ(Saved(*key), "");
    EXPECT_EQ(key->Add(66), 1);
    EXPECT_TRUE(key->IsMulti());
    EXPECT_EQ(key->GetKeyCode(0), -1);
    EXPECT_EQ(key->GetKeyCode(1), 66);
    EXPECT_TRUE(key->ChkDefault());

    Cy_ObjectPtrT<Cy_HotKey> loaded(new Cy_HotKey);
    EXPECT_EQ(loaded->Load(Cy_XString("A")), 0);
    EXPECT_EQ(loaded->GetKeyCode(0), 65);
    EXPECT_EQ(loaded->Find(65), 0);
    EXPECT_FALSE(loaded->ChkDefault());
}

}  // namespace
