// The contact name value: how words fill its parts, how it prints them so
// that they read back in place, and its script parts.
#include "lumcore/PlatformLib/Style/Cy_Contactname.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads a contact name from text, reads its parts and saves it again, checking that each word
// returns to the part it came from. Words are assigned by position, so the saved text must hold a
// place for empty parts too. The last test reaches the parts by their script names instead, where
// the display name can be read but not set. This helper turns Save's output into a std::string for
// the comparisons.
std::string Saved(const Cy_PropertyValue_Interface& value, const char* separator = " ")
{
    Cy_XString out;
    value.Save(out, Cy_XString(separator));
    return out.GetString();
}

std::string PartText(const Cy_Contactname& name, Cy_Contactname::Part part)
{
    return name.GetPart(part)->GetText().GetString();
}

TEST(ContactnameValue, WordsFillPartsInOrder)
{
    Cy_ObjectPtrT<Cy_Contactname> name(new Cy_Contactname);
    EXPECT_EQ(name->Load(Cy_XString("Dr Kim Lee")), 0);
    EXPECT_EQ(PartText(*name, Cy_Contactname::Prefix), "Dr");
    EXPECT_EQ(PartText(*name, Cy_Contactname::FamilyName), "Kim");
    EXPECT_EQ(PartText(*name, Cy_Contactname::MiddleName), "Lee");
    EXPECT_EQ(PartText(*name, Cy_Contactname::GivenName), "");
    // All six parts are written once one is set, with '' for an empty one.
    EXPECT_EQ(Saved(*name), "Dr Kim Lee '' '' ''");

    // Seven words fill nothing.
    EXPECT_EQ(name->Load(Cy_XString("a b c d e f g")), 0);
    // The load still returns 0, but the parts from "Dr Kim Lee" are gone.
    EXPECT_TRUE(name->ChkDefault());
    EXPECT_EQ(Saved(*name), "");

    EXPECT_EQ(name->Load(Cy_XString("   ")), 0);
    EXPECT_TRUE(name->ChkDefault());
}

TEST(ContactnameValue, PrintReadsBackInPlace)
{
    // These need quoting to keep their place: without the '' marks "Jr" would be read as the
    // second part, and the quotes around " x " keep its blanks. The apostrophe in O'Brien is
    // escaped with a backslash.
    const char* texts[] = {
        "'' Kim '' Minsu '' 'Kim Minsu'",
        "Dr '' '' '' Jr",
        "'O\\'Brien' '' '' '' '' ' x '",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Cy_ObjectPtrT<Cy_Contactname> name(new Cy_Contactname);
        ASSERT_EQ(name->Load(Cy_XString(text)), 0);
        const std::string first = Saved(*name);
        // A fresh object, so a part that the printed text fails to carry cannot be hidden by an
        // older value.
        Cy_ObjectPtrT<Cy_Contactname> again(new Cy_Contactname);
        again->Load(Cy_XString(first.c_str()));
        for (int part = 0; part < Cy_Contactname::PartCount; ++part)
            EXPECT_EQ(PartText(*again, Cy_Contactname::Part(part)), PartText(*name, Cy_Contactname::Part(part)));
        EXPECT_EQ(Saved(*again), first);
    }
    Cy_ObjectPtrT<Cy_Contactname> name(new Cy_Contactname);
    name->Load(Cy_XString("'' Kim '' Minsu '' 'Kim Minsu'"));
    EXPECT_EQ(PartText(*name, Cy_Contactname::DisplayName), "Kim Minsu");
    EXPECT_EQ(Saved(*name), "'' Kim '' Minsu '' 'Kim Minsu'");
}

TEST(ContactnameValue, ScriptParts)
{
    Cy_ObjectPtrT<Cy_Contactname> name(new Cy_Contactname);
    EXPECT_EQ(name->SetProperty("givenname", Cy_Variant(Cy_XString("Minsu"))), 0);
    EXPECT_EQ(PartText(*name, Cy_Contactname::GivenName), "Minsu");
    Cy_Variant part;
    ASSERT_EQ(name->GetProperty("displayname", part), 0);
    // The property hands out the part object itself, not a copy of its text.
    EXPECT_EQ(part.ToObject(), name->GetPart(Cy_Contactname::DisplayName));
    // Only a non-zero result is asked for; the check after it shows that the refused text did not
    // reach the part.
    EXPECT_NE(name->SetProperty("displayname", Cy_Variant(Cy_XString("x"))), 0);
    EXPECT_EQ(PartText(*name, Cy_Contactname::DisplayName), "");
}

}  // namespace
