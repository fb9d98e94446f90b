// The message layout reader: which documents it accepts, the names, marks,
// fields, key entries and check positions it reads (each row checked
// against its expected line and against the independent Python reader over
// the same bytes), the lookups, the ceilings, and documents that name a DTD
// or an external entity, which load nothing from outside.
#include "Tyrse/Layout/Cy_LayOut.h"

#include "tests/Layout/LayoutSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tyrse_test::Describe;

// One case of the table test. The text is a std::string, so its size is known without searching
// for a terminator, and the expected line is held against both readers.
struct Document {
    const char* what;
    std::string text;
    // The line starts with the result, -1 for a refused document. After a 0 come the layouts in
    // document order, joined by " | ", each as name, 1 for key="nokey", two digits for the repeat
    // and noreg marks, check position, field ids and key entries. "0 B/0/1/1/0/b/b=0" is layout B,
    // repeated and unregistered, whose only field b is both check field and key at position 0.
    const char* expected;
};

const std::vector<Document>& Documents()
{
    // Built on the first call and kept for the whole run, so the references handed out stay valid
    // and a row's index names the same document in every loop.
    static const std::vector<Document> documents = {
        {"document element in capitals", R"(<ROOT><message id="MKDT"><f id="a"/><f id="b"/></message></ROOT>)",
         "0 MKDT/0/0/0/-1/a,b/"},
        {"message_layout in mixed case, Svc definitions",
         R"(<Message_Layout><Svc id="QTDT" key="nokey" repeat="1" noreg="true"><x id="c" key="TRUE"/></Svc>)"
         R"(<SVC id="HOGA" key="NOKEY" repeat="TRUE" noreg="1"><y id="d"/></SVC></Message_Layout>)",
         "0 QTDT/1/1/1/-1/c/c=0 | HOGA/1/1/1/-1/d/"},
        {"another document element", R"(<root2><message id="A"><f id="a"/></message></root2>)", "-1"},
        {"type when id is missing or empty",
         R"(<Root><message type="T1"><f id="a"/></message><message id="" type="T2"><f id="b"/></message>)"
         R"(<message id="I3" type="T3"><f id="c"/></message><message><f id="d"/></message></Root>)",
         "0 T1/0/0/0/-1/a/ | T2/0/0/0/-1/b/ | I3/0/0/0/-1/c/ | /0/0/0/-1/d/"},
        {"marks other than the set ones",
         R"(<Root><message id="A" key="KEY" repeat="yes" noreg="2"><f id="a" key="yes" check="0"/></message>)"
         R"(<message id="B" key="" repeat="true" noreg="TrUe"><f id="b" key="1" check="1"/></message></Root>)",
         "0 A/0/0/0/-1/a/ | B/0/1/1/0/b/b=0"},
        {"key fields at 0, 2 and 3",
         R"(<Root><message id="K"><f id="k0" key="true"/><f id="x"/><f id="k2" key="1"/>)"
         R"(<f id="k3" key="TRUE"/><f id="y"/></message></Root>)",
         "0 K/0/0/0/-1/k0,x,k2,k3,y/k0=0,k2=2,k3=3"},
        {"two check fields: the later",
         R"(<Root><message id="C"><f id="a"/><f id="b" check="true"/><f id="c"/><f id="d" check="1"/></message></Root>)",
         "0 C/0/0/0/3/a,b,c,d/"},
        {"a definition without children makes no layout",
         R"(<Root><message id="EMPTY"/><message id="TEXT">only text</message><message id="FULL"><f id="a"/></message></Root>)",
         "0 FULL/0/0/0/-1/a/"},
        {"comments, white space and instructions do not shift positions",
         "<Root>\n  <!-- a comment -->\n  <message id=\"W\">\n    <!-- before -->\n    <f id=\"a\"/>\n"
         "    text between\n    <?note x?>\n    <f id=\"b\" key=\"1\"/>\n    <!-- <f id=\"hidden\"/> -->\n"
         "    <![CDATA[<f id=\"cdata\"/>]]>\n    <f id=\"c\" check=\"1\"/>\n  </message>\n</Root>\n",
         "0 W/0/0/0/2/a,b,c/b=1"},
        {"other elements beside the definitions are skipped",
         R"(<Root><info><f id="z"/></info><message id="A"><f id="a"/></message><messages id="B"><f id="b"/></messages></Root>)",
         "0 A/0/0/0/-1/a/"},
        {"field element names do not matter, a field may lack its id",
         R"(<Root><message id="N"><Field id="a"/><x/><column id="c"><nested id="n"/></column></message></Root>)",
         "0 N/0/0/0/-1/a,,c/"},
        {"a key field without an id", R"(<Root><message id="K"><f key="1"/><f id="b" key="1"/></message></Root>)",
         "0 K/0/0/0/-1/,b/=0,b=1"},
        {"a repeated key id keeps its first place and takes the later position",
         R"(<Root><message id="R"><f id="k" key="1"/><f id="j" key="1"/><f id="k" key="1"/></message></Root>)",
         "0 R/0/0/0/-1/k,j,k/k=2,j=1"},
        {"two definitions of one type both make layouts",
         R"(<Root><message id="D"><f id="first"/></message><message id="D"><f id="second"/></message></Root>)",
         "0 D/0/0/0/-1/first/ | D/0/0/0/-1/second/"},
        {"not well-formed", R"(<Root><message id="A"><f id="a"></message></Root>)", "-1"},
        {"document element without children", "<Root/>", "-1"},
        {"document element with text only", "<Root>text</Root>", "-1"},
        {"no definitions at all", R"(<Root><other/></Root>)", "0"},
        {"names in UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><message id=\"\xEC\xA3\xBC\xEB\xAC\xB8\">"
                           "<f id=\"\xEA\xB0\x80\xEA\xB2\xA9\" key=\"1\"/></message></Root>",
         "0 \xEC\xA3\xBC\xEB\xAC\xB8/0/0/0/-1/\xEA\xB0\x80\xEA\xB2\xA9/\xEA\xB0\x80\xEA\xB2\xA9=0"},
        {"names in a declared ISO-8859-1 document",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Root><message id=\"caf\xE9\"><f id=\"\xE0\"/></message></Root>",
         "0 caf\xC3\xA9/0/0/0/-1/\xC3\xA0/"},
        {"namespaced elements",
         R"(<p:Root xmlns:p="urn:x"><p:message id="P"><p:f id="a"/></p:message></p:Root>)", "0 P/0/0/0/-1/a/"},
    };
    return documents;
}

int32_t Read(const std::string& text, Cy_LayOutArrayObjectPtr& list)
{
    // Pointer and length are passed separately, so a zero byte inside the text reaches the reader
    // instead of ending the document early.
    return LoadLayoutXml(text.data(), text.size(), list);
}

TEST(LayoutReader, ReadsEachDocumentAsExpectedAndAsTheIndependentReaderDoes)
{
    lumtest::TempDir folder;
    std::vector<std::string> files;
    // All files are written before the independent reader starts, so one run covers them all. The
    // index ties document i to its file, and later to line i of the reader's answer.
    for (size_t i = 0; i < Documents().size(); ++i) {
        files.push_back("doc" + std::to_string(i) + ".xml");
        ASSERT_TRUE(folder.Write(files.back(), Documents()[i].text));
    }
    std::string why;
    const std::vector<std::string> oracle = tyrse_test::RunLayoutOracle(folder, files, why);
    // Must stop the test here: the loop below indexes oracle by document, and a reader that failed
    // to run would leave too few lines. The reason it gave is in why.
    ASSERT_EQ(oracle.size(), Documents().size()) << why;
    for (size_t i = 0; i < Documents().size(); ++i) {
        const Document& row = Documents()[i];
        SCOPED_TRACE(row.what);
        Cy_LayOutArrayObjectPtr list;
        const int32_t result = Read(row.text, list);
        // The list is still null when the document was refused or defined no layout, so Describe
        // is also called with null here. The result alone then tells "-1" from "0".
        EXPECT_EQ(Describe(result, list.Get()), row.expected);
        // The independent reader is compared with the expected line, not with the reader under
        // test, so a failure shows which of the two departed from the table.
        EXPECT_EQ(oracle[i], row.expected);
        // A refused document, or one without layouts, makes no list.
        if (result != 0 || std::string(row.expected) == "0")
            EXPECT_EQ(list.Get(), nullptr);
    }
}

// The type text is kept letter for letter, "Integer" and "bigdecimal" included, and a missing type
// reads as empty. The size becomes a number: "10" gives 10, "-3" stays negative, and an empty or
// missing size gives 0.
TEST(LayoutReader, FieldsKeepTheirTypeAsWrittenAndTheirSizeAsConverted)
{
    const std::string text =
        R"(<Root><message id="S"><f id="a" type="STRING" size="10"/><f id="b" type="Integer" size=""/>)"
        R"(<f id="c"/><f id="d" type="bigdecimal" size="-3"/><f id="e" size="abc"/><f id="f" size="12abc"/></message></Root>)";
    Cy_LayOutArrayObjectPtr list;
    ASSERT_EQ(Read(text, list), 0);
    ASSERT_NE(list.Get(), nullptr);
    const Cy_LayOut* layout = list->GetLayoutAt(0);
    ASSERT_NE(layout, nullptr);
    // For "abc" and "12abc" the expected size is computed with Cy_XString::ToInt32 itself. The
    // test thus demands that the reader converts as that function does, whatever number it yields
    // for such text.
    const struct {
        const char* type;
        int32_t size;
    } expected[] = {
        {"STRING", 10}, {"Integer", 0}, {"", 0}, {"bigdecimal", -3},
        {"", Cy_XString("abc").ToInt32()}, {"", Cy_XString("12abc").ToInt32()},
    };
    // The counts must agree before the loop, which uses one index for both the fields and the
    // expected rows.
    ASSERT_EQ(layout->fields->GetCount(), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        const Cy_Field* field = layout->fields->GetFieldAt(i);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(tyrse_test::Text(field->type), expected[i].type) << i;
        EXPECT_EQ(field->size, expected[i].size) << i;
        EXPECT_EQ(field->key, 0);
        EXPECT_EQ(field->check, 0);
    }
    // Without any key field the layout has no key list at all, not an empty one, so code that
    // walks keyFields has to test for null first.
    EXPECT_EQ(layout->keyFields.Get(), nullptr);

    Cy_Field copy;
    // Set takes over the field's values into an object outside the list. Field 0 is used because
    // its id, type and size all differ from what an empty field would show.
    copy.Set(*layout->fields->GetFieldAt(0));
    EXPECT_EQ(tyrse_test::Text(copy.id), "a");
    EXPECT_EQ(tyrse_test::Text(copy.type), "STRING");
    EXPECT_EQ(copy.size, 10);
}

TEST(LayoutReader, KeyAndCheckMarksOnTheFields)
{
    const std::string text = R"(<Root><message id="M"><f id="a"/><f id="b" key="1" check="TRUE"/><f id="c" key="true"/>)"
                             R"(</message></Root>)";
    Cy_LayOutArrayObjectPtr list;
    ASSERT_EQ(Read(text, list), 0);
    const Cy_LayOut* layout = list->GetLayoutAt(0);
    ASSERT_NE(layout, nullptr);
    // Pairs of key and check mark by field: a has neither, b has both, c is a key only. Both "1"
    // and "true" in any case set a mark, and one field may carry the two together.
    const int32_t marks[][2] = {{0, 0}, {1, 1}, {1, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layout->fields->GetFieldAt(i)->key, marks[i][0]) << i;
        EXPECT_EQ(layout->fields->GetFieldAt(i)->check, marks[i][1]) << i;
    }
    // The answer is a position in the field list, not in the key list: b is the first key and
    // stands second, hence 1.
    EXPECT_EQ(FirstKeyField(layout->fields.Get()), 1);

    // Keys at 0, 2 and 3: the first is 0.
    Cy_LayOutArrayObjectPtr keyed;
    // None of these fields has an id. They still take up positions and can be keys, so the lookup
    // cannot depend on names.
    ASSERT_EQ(Read(R"(<Root><message id="K"><f key="1"/><f/><f key="1"/><f key="1"/></message></Root>)", keyed), 0);
    EXPECT_EQ(FirstKeyField(keyed->GetLayoutAt(0)->fields.Get()), 0);
}

TEST(LayoutReader, ReadingAppendsAndARefusedDocumentAddsNothing)
{
    Cy_LayOutArrayObjectPtr list;
    ASSERT_EQ(Read(R"(<Root><message id="A"><f id="a"/></message></Root>)", list), 0);
    // Remembers the object the first read created. The second read must extend this same list
    // rather than replace it, or other holders of the pointer would not see layout B.
    Cy_LayOutArrayObject* first = list.Get();
    ASSERT_EQ(Read(R"(<Root><message id="B"><f id="b"/></message></Root>)", list), 0);
    EXPECT_EQ(list.Get(), first);
    EXPECT_EQ(Describe(0, list.Get()), "0 A/0/0/0/-1/a/ | B/0/0/0/-1/b/");

    // Four kinds of refusal: a wrong document element, an unclosed one, an empty text, and a zero
    // byte before the markup. The last needs its explicit length of 8, one zero byte plus the
    // seven characters of the element, because the literal alone would end at the zero byte and
    // repeat the empty case.
    for (const std::string& refused :
         {std::string(R"(<Other><message id="C"><f id="c"/></message></Other>)"), std::string("<Root>"),
          std::string(), std::string("\0<Root/>", 8)}) {
        EXPECT_EQ(Read(refused, list), -1);
        EXPECT_EQ(list->GetCount(), 2);
    }
    // A null pointer with a length that is not zero is refused as well, and the two layouts
    // already read stay.
    EXPECT_EQ(LoadLayoutXml(nullptr, 5, list), -1);
    EXPECT_EQ(list->GetCount(), 2);
}

TEST(LayoutReader, FindLayoutAndFirstKeyField)
{
    Cy_LayOutArrayObjectPtr list;
    ASSERT_EQ(Read(R"(<Root><message id="MKDT"><f id="a"/></message><message><f id="b" key="1"/></message>)"
                   R"(<message id="QTDT"><f id="c"/><f id="d" key="1"/></message>)"
                   R"(<message id="qtdt"><f id="e"/></message><message id="EMPTY"/></Root>)",
                   list),
              0);
    // Names match whole and without regard to case, and the first match wins: "qtdt" yields 2, the
    // layout QTDT, although position 3 spells it exactly. An empty name finds the definition
    // without an id at 1. EMPTY has no children and so no layout, while MKD and MKDTX show that
    // neither a prefix nor a longer name matches.
    const struct {
        const char* name;
        int32_t position;
    } rows[] = {{"MKDT", 0}, {"mkdt", 0}, {"qtdt", 2}, {"QtDt", 2}, {"", 1}, {"EMPTY", -1}, {"MKD", -1}, {"MKDTX", -1}};
    for (const auto& row : rows)
        EXPECT_EQ(FindLayout(list.Get(), Cy_XString(row.name)), row.position) << row.name;
    // A default-constructed string acts like "" and finds the unnamed layout.
    EXPECT_EQ(FindLayout(list.Get(), Cy_XString()), 1);
    EXPECT_EQ(FindLayout(nullptr, Cy_XString("MKDT")), -1);
    Cy_LayOutArrayObjectPtr empty = new Cy_LayOutArrayObject();
    // An empty name is still a search: with nothing in the list the answer is -1, not position 0.
    EXPECT_EQ(FindLayout(empty.Get(), Cy_XString()), -1);

    EXPECT_EQ(FirstKeyField(list->GetLayoutAt(0)->fields.Get()), -1);
    // Layout 2 is QTDT, where c is no key and d at position 1 is. Layout 0 above has no key field,
    // which gives -1, as do a null list and an empty one.
    EXPECT_EQ(FirstKeyField(list->GetLayoutAt(2)->fields.Get()), 1);
    EXPECT_EQ(FirstKeyField(nullptr), -1);
    Cy_ObjectPtrT<Cy_FieldArrayObject> noFields = new Cy_FieldArrayObject();
    EXPECT_EQ(FirstKeyField(noFields.Get()), -1);
}

TEST(LayoutReader, TypeNamesAndArrayKinds)
{
    Cy_ObjectPtrT<Cy_LayOut> layout = new Cy_LayOut();
    Cy_ObjectPtrT<Cy_Field> field = new Cy_Field();
    Cy_LayOutArrayObjectPtr layouts = new Cy_LayOutArrayObject();
    Cy_ObjectPtrT<Cy_FieldArrayObject> fields = new Cy_FieldArrayObject();
    EXPECT_STREQ(layout->GetTypeName(), "LayOut");
    EXPECT_STREQ(field->GetTypeName(), "Field");
    EXPECT_STREQ(layouts->GetTypeName(), "LayOutArray");
    EXPECT_STREQ(fields->GetTypeName(), "FieldArray");
    EXPECT_TRUE(layout->IsInstanceOf("LayOut"));
    EXPECT_TRUE(layout->IsInstanceOf(Cy_LayOut::_TypeCode()));
    EXPECT_FALSE(layout->IsInstanceOf(Cy_Field::_TypeCode()));
    EXPECT_TRUE(field->IsInstanceOf("Field"));
    // The casts give both pointers one common type, which the braced list needs. Each typed list
    // must also pass as the general array kinds, so code that handles any array accepts it.
    for (Cy_Object* array : {static_cast<Cy_Object*>(layouts.Get()), static_cast<Cy_Object*>(fields.Get())}) {
        EXPECT_TRUE(array->IsInstanceOf(Cy_ObjectArrayObject::_TypeCode()));
        EXPECT_TRUE(array->IsInstanceOf(Cy_ArrayObject::_TypeCode()));
    }
    EXPECT_TRUE(layouts->IsInstanceOf(Cy_LayOutArrayObject::_TypeCode()));
    // Sharing the base kinds does not make the two lists interchangeable: a layout list is not a
    // field list.
    EXPECT_FALSE(layouts->IsInstanceOf(Cy_FieldArrayObject::_TypeCode()));
    // A new layout starts at -1 because 0 is a valid position, that of the first field.
    EXPECT_EQ(layout->checkField, -1);

    // A script may put another object into a list: the typed lookups pass it by.
    ASSERT_GE(layouts->Add(Cy_ObjectPtr(field.Get())), 0);
    EXPECT_EQ(layouts->GetLayoutAt(0), nullptr);
    // The search for an empty name is the strictest one here: an entry that is no layout must be
    // skipped, not taken for a layout without a name.
    EXPECT_EQ(FindLayout(layouts.Get(), Cy_XString()), -1);
}

// A document of messages definitions with fields fields each.
std::string Generated(int messages, int fields)
{
    // The messages are named M0, M1 and so on, and their fields have no ids, which keeps even the
    // documents at the ceilings short.
    std::string text = "<Root>";
    for (int m = 0; m < messages; ++m) {
        text += "<message id=\"M" + std::to_string(m) + "\">";
        for (int f = 0; f < fields; ++f)
            text += "<f/>";
        text += "</message>";
    }
    return text + "</Root>";
}

TEST(LayoutReader, ADocumentPastACeilingIsRefusedWhole)
{
    // Each ceiling is tried at its exact value, which is accepted, and at one more, which is
    // refused, while the other dimension stays at 1. The last row has several messages that are
    // all too wide.
    const struct {
        int messages;
        int fields;
        int32_t result;
    } rows[] = {
        {kMaxLayoutMessages, 1, 0},
        {kMaxLayoutMessages + 1, 1, -1},
        {1, kMaxLayoutFields, 0},
        {1, kMaxLayoutFields + 1, -1},
        {3, kMaxLayoutFields + 1, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.messages) + " x " + std::to_string(row.fields));
        Cy_LayOutArrayObjectPtr list;
        // One layout is read beforehand so that a refusal can be seen to leave it alone. It also
        // shows that the ceiling counts the definitions of one document, not the list: after
        // kMaxLayoutMessages more, the list holds one above the ceiling and the read still
        // succeeds.
        ASSERT_EQ(Read(R"(<Root><message id="KEPT"><f id="a"/></message></Root>)", list), 0);
        EXPECT_EQ(Read(Generated(row.messages, row.fields), list), row.result);
        EXPECT_EQ(list->GetCount(), row.result == 0 ? 1 + row.messages : 1);
        // KEPT holds position 0, so the generated layouts run from 1 to row.messages and this
        // index is the last of them.
        if (row.result == 0)
            EXPECT_EQ(list->GetLayoutAt(row.messages)->fields->GetCount(), row.fields);
    }
    // Definitions without children count towards the ceiling too, other
    // elements do not.
    std::string text = "<Root>";
    // The loop includes its bound and so writes kMaxLayoutMessages + 1 elements, one too many if
    // they count.
    for (int m = 0; m <= kMaxLayoutMessages; ++m)
        text += "<Svc/>";
    Cy_LayOutArrayObjectPtr list;
    EXPECT_EQ(Read(text + "</Root>", list), -1);
    text = "<Root>";
    for (int m = 0; m <= kMaxLayoutMessages; ++m)
        text += "<note/>";
    // The same number of elements that are no definitions, followed by one real message: only that
    // message counts and makes a layout.
    EXPECT_EQ(Read(text + "<message id=\"A\"><f/></message></Root>", list), 0);
    EXPECT_EQ(list->GetCount(), 1);
}

// A document may name a DTD and declare external entities; the reader loads
// neither: no default attribute of the DTD arrives, an external entity's
// fields are not read, and the files they name are never opened.
TEST(LayoutReader, ADtdOrAnExternalEntityLoadsNothingFromOutside)
{
    lumtest::TempDir folder;
    // Each declaration would leave a visible trace if it were loaded: the message without an id
    // would be called FROMDTD, and field a would become a key, giving a=0 at the end of the line.
    ASSERT_TRUE(folder.Write("defaults.dtd", "<!ATTLIST message id CDATA \"FROMDTD\">\n"
                                             "<!ATTLIST f key CDATA \"1\">\n"
                                             "<!ENTITY more \"<f id='inner'/>\">\n"));
    // Were this file read, the field list would show leak between a and b.
    ASSERT_TRUE(folder.Write("more.xml", "<f id=\"leak\"/>"));
    const std::string dtd = "file://" + folder.File("defaults.dtd");
    const std::string more = "file://" + folder.File("more.xml");
    // All four documents are accepted with result 0; naming something outside is no reason for
    // refusal. An entity reference among the fields adds no field and takes no position, even when
    // the entity is declared inside the document, so the last row lists a alone without inner.
    const struct {
        const char* what;
        std::string text;
        const char* expected;
    } rows[] = {
        {"external DTD", "<!DOCTYPE Root SYSTEM \"" + dtd + "\"><Root><message><f id=\"a\"/></message></Root>",
         "0 /0/0/0/-1/a/"},
        {"external parameter entity",
         "<!DOCTYPE Root [<!ENTITY % defs SYSTEM \"" + dtd + "\"> %defs;]><Root><message><f id=\"a\"/></message></Root>",
         "0 /0/0/0/-1/a/"},
        {"external entity among the fields",
         "<!DOCTYPE Root [<!ENTITY more SYSTEM \"" + more +
             "\">]><Root><message id=\"M\"><f id=\"a\"/>&more;<f id=\"b\"/></message></Root>",
         "0 M/0/0/0/-1/a,b/"},
        {"internal entity among the fields",
         "<!DOCTYPE Root [<!ENTITY more \"<f id='inner'/>\">]><Root><message id=\"M\"><f id=\"a\"/>&more;</message></Root>",
         "0 M/0/0/0/-1/a/"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_LayOutArrayObjectPtr list;
        const int32_t result = Read(row.text, list);
        EXPECT_EQ(Describe(result, list.Get()), row.expected);
    }
}

}  // namespace
