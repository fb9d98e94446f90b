// The value base, the shared text split and the style property holder,
// driven through a small value class of the tests' own that has an owner
// and one keyword part.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// "fast" and "quick" share the value 1, so reading accepts both but printing can give back just
// one of them.
const Cy_StyleEnumInfo g_probeModes{{"fast", 1, 0}, {"slow", 2, 0}, {"quick", 1, 1}};

// A value with one keyword part "mode", an owner and a redraw kind.
class Cy_Probe : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Probe)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The owner is kept as a plain pointer and not held, so it has to outlive the probe.
    explicit Cy_Probe(Cy_VisualObject* owner = nullptr) : m_owner(owner) {}
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    // The -1 means that no mode is set. It is also the fallback passed to the keyword lookup, so
    // no entry of the table may use it as its value.
    void SetDefault() override { m_mode = -1; }
    int ChkDefault() const override { return m_mode == -1; }
    int32_t Load(const Cy_XString& text, const Cy_XString&) override
    {
        // An empty text clears the mode and succeeds. An unknown word clears it too but answers
        // -1, so a failed load does not keep the earlier mode.
        m_mode = text.IsEmpty() ? -1 : g_probeModes.ConvToValue(text, -1);
        return text.IsEmpty() || m_mode != -1 ? 0 : -1;
    }
    int32_t Save(Cy_XString& out, const Cy_XString&) const override
    {
        out = m_mode == -1 ? "" : g_probeModes.ConvToName(m_mode);
        return 0;
    }
    Cy_Object* GetPropertyParent() const override { return CyStylePropertyParent(m_owner); }
    int32_t get_mode(Cy_Variant& out) const
    {
        out.Set(Cy_XString(m_mode == -1 ? "" : g_probeModes.ConvToName(m_mode)));
        return 0;
    }
    int32_t set_mode(const Cy_Variant& value)
    {
        // The mode is overwritten before the check, so a refused text leaves the probe without a
        // mode.
        m_mode = g_probeModes.ConvToValue(CyStyleVariantText(value), -1);
        if (m_mode == -1)
            return CY_STYLE_E_BADVALUE;
        // Comes after the check, so the owner hears of accepted values only. With no owner the
        // setter still answers 0.
        CyStyleSubPropertyRedraw(m_owner, 16);
        return 0;
    }
    int m_mode = -1;
    Cy_Object* m_owner;
};

constexpr _MAP_OBJPROP_INFO kProbeRows[] = {
    CyStylePropRow<&Cy_Probe::get_mode, &Cy_Probe::set_mode>("mode", 21, &g_probeModes, "", "Mode Property"),
};
// C++ has no arrays of length zero, so the empty method table is passed on as a null pointer with
// a count of 0.
constexpr _MAP_OBJMETHOD_INFO* kNoMethods = nullptr;

}  // namespace

// The unnamed namespace is closed before these macros and opened again after them. Cy_Probe can
// still be named here, because the names of an unnamed namespace are visible in the scope around
// it.
CY_IMPLEMENT_STYLE_VALUE(Cy_Probe, Cy_PropertyValue_Interface)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Probe, Cy_PropertyValue_Interface, kProbeRows,
                         (std::span<const _MAP_OBJMETHOD_INFO>(kNoMethods, size_t(0))))

namespace {

class RecordingVisual : public Cy_VisualObject {
public:
    int32_t SubPropertyRedraw(int kind) override
    {
        kinds.push_back(kind);
        return 0;
    }
    std::vector<int> kinds;
};

TEST(PropertyValueTest, TypeIdentityAndConversionsGoThroughSave)
{
    Cy_ObjectPtrT<Cy_Probe> probe(new Cy_Probe);
    EXPECT_STREQ(probe->GetTypeName(), "Cy_Probe");
    EXPECT_TRUE(probe->IsInstanceOf("PropertyValue_Interface"));
    EXPECT_TRUE(probe->IsInstanceOf("Cy_Probe"));
    EXPECT_STREQ(Cy_Probe::GetClassObject()->GetTypeName(), "Cy_ProbeClassObject");

    Cy_Variant value;
    EXPECT_EQ(probe->ConvToValue(value), 1);
    EXPECT_EQ(value.GetTag(), CY_VT_STRING);  // an empty text, not an empty variant
    EXPECT_STREQ(CyStyleVariantText(value).GetString(), "");

    ASSERT_EQ(probe->Load(Cy_XString("quick")), 0);
    Cy_XString text;
    EXPECT_EQ(probe->ConvToString(text), 1);
    EXPECT_STREQ(text.GetString(), "fast");  // printed by the first entry with the value
    Cy_Buffer bytes;
    EXPECT_EQ(probe->ConvToStream(bytes), 1);
    // Four bytes for "fast": the stream holds the printed text without a terminating zero.
    EXPECT_EQ(bytes.GetLength(), 4);

    Cy_ObjectPtr made(Cy_Probe::GetClassObject()->CreateInstanceObject());
    // An object made through the class object knows that class object, while the probe made with
    // plain new answers null.
    EXPECT_EQ(made->GetClassObjectBase(), Cy_Probe::GetClassObject());
    EXPECT_EQ(probe->GetClassObjectBase(), nullptr);
}

TEST(PropertyValueTest, SubPropertySetterNotifiesTheOwnerOnlyOnSuccess)
{
    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_Probe> probe(new Cy_Probe(owner));
    EXPECT_EQ(probe->GetPropertyParent(), owner.Get());

    // Keywords are matched by exact case, so "Fast" is refused although "fast" is in the table.
    EXPECT_EQ(probe->SetProperty(Cy_XString("mode"), Cy_Variant(Cy_XString("Fast"))), CY_STYLE_E_BADVALUE);
    EXPECT_TRUE(owner->kinds.empty());
    Cy_Variant read;
    EXPECT_EQ(probe->GetProperty(Cy_XString("mode"), read), 0);
    EXPECT_STREQ(CyStyleVariantText(read).GetString(), "");

    EXPECT_EQ(probe->SetProperty(Cy_XString("mode"), Cy_Variant(Cy_XString("slow"))), 0);
    EXPECT_EQ(owner->kinds, std::vector<int>{16});

    // Without an owner nobody hears of it and there is no parent.
    Cy_ObjectPtrT<Cy_Probe> lone(new Cy_Probe);
    EXPECT_EQ(lone->SetProperty(Cy_XString("mode"), Cy_Variant(Cy_XString("slow"))), 0);
    EXPECT_EQ(lone->GetPropertyParent(), nullptr);
    // The map holds the class's row and the object model's.
    EXPECT_NE(lone->FindObjPropInfo("mode"), nullptr);
}

TEST(PropertyValueTest, SplitCollapsingAndExact)
{
    struct Row {
        const char* text;
        const char* separators;
        bool collapse;
        bool escape;
        std::vector<const char*> parts;
    };
    // Collapsing joins a run of separators, but one at the start still yields an empty first part,
    // while one at the end yields nothing more. Quotes keep blanks together and are removed;
    // parentheses do not group. With escapes on, \t becomes a tab and \d just d; with them off the
    // backslash stays.
    const std::vector<Row> rows = {
        {"a  b", " ", true, true, {"a", "b"}},
        {"a  b", " ", false, true, {"a", "", "b"}},
        {" a", " ", true, true, {"", "a"}},
        {"a ", " ", true, true, {"a"}},
        {" ", " ", true, true, {""}},
        {"'x y' z", " ", true, true, {"x y", "z"}},
        {"\"a\\tb\" c\\d", " ", true, true, {"a\tb", "cd"}},
        {"c\\d", " ", true, false, {"c\\d"}},
        {"a,b;c", ",;", false, true, {"a", "b", "c"}},
        {"(a b)", " ", true, true, {"(a", "b)"}},
        {"", " ", true, true, {}},
    };
    for (const Row& row : rows) {
        Cy_XStrArray parts;
        const int count = CyStyleSplit(Cy_XString(row.text), Cy_XString(row.separators), row.collapse, row.escape, parts);
        // Ends the test on a wrong count, so the loop below never indexes past either list.
        ASSERT_EQ(count, static_cast<int>(row.parts.size())) << row.text;
        for (int i = 0; i < count; ++i)
            EXPECT_STREQ(parts.GetAt(i).GetString(), row.parts[static_cast<size_t>(i)]) << row.text << " #" << i;
    }
}

TEST(StylePropertyTest, HolderSharesValuesAndLoadsDecodedText)
{
    Cy_StyleProperty holder;
    EXPECT_TRUE(holder.IsNull());
    // A holder without a value cannot guess a class from the text, so it refuses and stays empty.
    EXPECT_EQ(holder.SetValue(Cy_Variant(Cy_XString("fast"))), -1);
    EXPECT_TRUE(holder.IsNull());

    // Unknown or differently cased class names make nothing.
    EXPECT_EQ(holder.InitNewObject(nullptr, Cy_XString("align")), nullptr);
    EXPECT_EQ(holder.InitNewObject(nullptr, Cy_XString("NoSuchValue")), nullptr);
    EXPECT_TRUE(holder.IsNull());

    Cy_ObjectPtrT<Cy_Probe> probe(new Cy_Probe);
    EXPECT_EQ(holder.InitNewObject(nullptr, probe.Get()), probe.Get());
    // One reference belongs to the test and one to the holder, which shares the object instead of
    // copying it.
    EXPECT_EQ(probe->GetRefCount(), 2);
    // A null object does not clear the holder: the value already held stays and is returned. The
    // cast chooses the overload that takes an object.
    EXPECT_EQ(holder.InitNewObject(nullptr, static_cast<Cy_PropertyValue_Interface*>(nullptr)), probe.Get());
    EXPECT_EQ(holder.GetPropertyValueObjPtr(), probe.Get());

    // Texts from form definitions arrive escaped.
    EXPECT_EQ(holder.SetValue(Cy_Variant(Cy_XString("&#115;low"))), 0);
    // The reference &#115; stands for the letter s, so the probe receives "slow" and stores 2.
    // Without decoding, the keyword lookup would fail.
    EXPECT_EQ(probe->m_mode, 2);
    EXPECT_EQ(holder.SetValue(Cy_Variant(Cy_XString("nope"))), -1);

    Cy_ObjectPtrT<RecordingVisual> component(new RecordingVisual);
    holder.InitRefComponent(component);
    holder.Destroy();
    EXPECT_TRUE(holder.IsNull());
    // Destroy releases the value, and the probe's count falls back to 1, but the component
    // reference set just before is kept.
    EXPECT_TRUE(holder.IsRefComp());
    EXPECT_EQ(probe->GetRefCount(), 1);

    // An object that is not a value is held but cannot be loaded.
    holder.InitRefObject(nullptr, component);
    // The value pointer is null because the held object is of another class, so SetValue fails as
    // it does on an empty holder.
    EXPECT_EQ(holder.GetPropertyValueObjPtr(), nullptr);
    EXPECT_EQ(holder.SetValue(Cy_Variant(Cy_XString("fast"))), -1);
    // Lets go of the component before the locals are destroyed. It is declared after the holder,
    // so its own pointer goes first.
    holder.SetNull();
}

}  // namespace
