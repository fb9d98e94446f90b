// Oracles over the emitters' output for generated inputs: every statement,
// wrapped in a function body, compiles with V8 (never run), and a start
// file filled with the fragments, or with the type-definition serialiser's
// texts, parses as JSON with jansson and with Python's json module. Inputs are what a project file can hold (XML
// allows no control byte but tab, line feed and carriage return) and reach
// the emitters as the serialisers pass them: values escaped, identifiers
// and references bare.
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/emit/FormEmitters.h"
#include "lumemit/emit/HtmlFragments.h"
#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/emit/StartFileFragments.h"
#include "lumemit/emit/StyleEmitters.h"
#include "lumemit/serialize/app/ApplicationSerializer.h"
#include "lumemit/serialize/base/CSerializeInvisibleComponent.h"
#include "lumemit/serialize/base/CSerializeVisibleComponent.h"
#include "lumemit/serialize/components/ChartSerializers.h"
#include "lumemit/serialize/components/DatasetSerializer.h"
#include "lumemit/serialize/components/GridSerializer.h"
#include "lumemit/serialize/components/HostedSerializers.h"
#include "lumemit/serialize/components/ItemContainerSerializer.h"
#include "lumemit/serialize/components/PluginSerializer.h"
#include "lumemit/serialize/files/GlobalVariablesSerializer.h"
#include "lumemit/serialize/files/StyleSerializer.h"
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"
#include "lumemit/serialize/layout/CSerializeLayoutManager.h"
#include "lumemit/serialize/sources/ComponentSource.h"
#include "lumemit/serialize/style/TranslateStyle.h"
#include "lumemit/style/ConvertStyleValue.h"
#include "lumemit/templates/Templates.h"
#include "lumemit/text/TextEncoders.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumemit/fuzz/ContentsChecks.h"
#include "lumemit/fuzz/SerializerRows.h"
#include "lumscripttool/tests/oracles/NodeOracle.h"

#include <gtest/gtest.h>
#include <jansson.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace EmitOracleTest {

using namespace lumemit;

// S and X convert by length, not up to a terminator, so nothing is cut off on the way between the
// two string types.
std::string S(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }
Cy_XString X(const std::string& text) { return Cy_XString(text.data(), int(text.size())); }

// The engine is shut down once, after the last test. V8 cannot be started again in a process after
// it has been disposed of, so the fixture's TearDown must leave it running, and its Initialize
// call has to succeed again for each later test.
class ScriptEnvironment : public ::testing::Environment {
public:
    void TearDown() override { lumrt::Cy_ScriptEngine::Shutdown(); }
};
::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new ScriptEnvironment);

// Random project texts: identifiers, and values of any character a
// project file can carry (escaped before use, as the serialisers do).
class Inputs {
public:
    // The seed fixes the sequence, so a failing round comes back on the next run. The
    // distribution's mapping is left to the standard library and the order of evaluation of call
    // arguments to the compiler, so the same seed can give other texts on another toolchain.
    explicit Inputs(unsigned seed) : m_random(seed) {}

    // Gives one to eight characters: a head that cannot be a digit, then up to seven from the
    // longer list. The minus one on sizeof keeps the terminating zero out of the draw.
    Cy_XString Identifier()
    {
        static const char head[] = "abcxyzABCXYZ_$";
        static const char tail[] = "abcxyzABCXYZ_$0123456789";
        std::string text(1, head[Pick(sizeof head - 1)]);
        const size_t length = Pick(8);
        for (size_t i = 0; i < length; ++i)
            text += tail[Pick(sizeof tail - 1)];
        // Words the script reserves are not identifiers.
        if (text == "do" || text == "if" || text == "in")
            text += "_";
        return X(text);
    }

    // Joins zero to nine pieces, chosen to end or confuse a surrounding string, comment, template
    // or script element. Multi-byte characters are whole pieces, so that the text stays valid
    // UTF-8 however it is put together. The empty text is a possible result.
    std::string RawValue()
    {
        static const char* const pieces[] = {"\"", "\\", "\n", "\r", "\t", "'", "a", "Z", "0", " ", "</script>",
                                             "${x}", "\xED\x95\x9C", "\xE2\x80\xA8", "\xF0\x9F\x98\x80", "/*", "*/",
                                             "//", "`"};
        std::string text;
        const size_t length = Pick(10);
        for (size_t i = 0; i < length; ++i)
            text += pieces[Pick(sizeof pieces / sizeof pieces[0])];
        return text;
    }

    // A value in the form the serialisers hand on: escaped once, without quotes around it. The
    // emitter or QuotedOrNull adds those. Use RawValue where the receiving code does its own
    // escaping.
    Cy_XString Value() { return EscapeScriptString(X(RawValue())); }
    Cy_XString Number() { return X(std::to_string(Pick(100000))); }
    // A bare argument list: numbers, null, quoted values.
    Cy_XString Arguments()
    {
        // One to four arguments separated by a comma and a blank, so the list is never empty.
        // Emitters that also accept no arguments are given an empty text by their caller instead.
        std::string text;
        const size_t count = 1 + Pick(4);
        for (size_t i = 0; i < count; ++i) {
            if (i)
                text += ", ";
            const size_t kind = Pick(3);
            text += kind == 0 ? S(Number()) : kind == 1 ? std::string("null") : S(QuotedOrNull(Value()));
        }
        return X(text);
    }
    // Returns 0 to count - 1. The count must be at least 1, because count - 1 would wrap around
    // for 0. As a condition, Pick(2) is an even chance, while Pick(3) is true two times in three
    // and Pick(4) three times in four.
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }

private:
    std::mt19937 m_random;
};

// A committed fixture text, "" when it cannot be read.
std::string FixtureText(const std::string& relativePath)
{
    // Read in binary, so that the bytes compare exactly. An unreadable file leaves the stream
    // empty and gives "", which also compiles as an empty function body; tests must therefore
    // check separately that a fixture was there.
    std::ifstream file(std::string(LUMEMIT_FIXTURES "/") + relativePath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Holds one V8 context per test and offers CompileError as the shared check. The engine outlives
// the fixture, while the handle scope and the context are made new for each test, so nothing a
// test compiles is left for the next one.
class EmitOracle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, lumrt::Cy_ScriptEngine::Initialize());
        isolate = lumrt::Cy_ScriptEngine::GetIsolate();
        // The handle scope needs the isolate, which exists only after Initialize, and it must stay
        // open through the test body. That is why it sits in an optional and is not a local. It
        // has to be open before the context is created, since that makes local handles.
        handles.emplace(isolate);
        ASSERT_EQ(0, context.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>()));
        ASSERT_EQ(0, context.EnterContext());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the context goes first, while the handle scope is still open. If
        // SetUp stopped early, the optional is empty and resetting it does nothing.
        context.DestroyContext();
        handles.reset();
    }

    // The compile error of the text inside a function body, or "".
    std::string CompileError(const std::string& statements)
    {
        // The wrapper makes the text a function body that is never called: syntax is checked, but
        // a name that does not exist goes unnoticed. The line feed before the closing brace
        // matters, because a text ending in a // comment would otherwise swallow the brace and be
        // reported as an error.
        const std::string text = "(function(p) {\nvar obj, form, mainframe, widget, tray;\n" + statements + "\n})";
        v8::TryCatch tryCatch(isolate);
        v8::Local<v8::String> source;
        if (!v8::String::NewFromUtf8(isolate, text.data(), v8::NewStringType::kNormal, int(text.size()))
                 .ToLocal(&source))
            return "not UTF-8";
        v8::ScriptCompiler::Source input(source);
        v8::Local<v8::Script> script;
        if (v8::ScriptCompiler::Compile(isolate->GetCurrentContext(), &input).ToLocal(&script))
            return "";
        // The message is taken from the try-catch opened above, which also keeps the exception
        // from staying pending in the isolate. If the message cannot be converted, "error" stands
        // in for it, since an empty result would read as success.
        v8::String::Utf8Value message(isolate, tryCatch.Message()->Get());
        return *message ? std::string(*message) : std::string("error");
    }

    v8::Isolate* isolate = nullptr;
    std::optional<v8::HandleScope> handles;
    lumrt::Cy_ScriptContext context;
};

// Every statement emitter with generated inputs in its positions.
std::vector<Cy_XString> Statements(Inputs& in)
{
    // An empty text stands for an absent part. Positions that may be left out get it half of the
    // time, so that both shapes of a statement are built over the rounds.
    const Cy_XString none;
    LayoutTarget target;
    target.first = int(in.Pick(2));
    target.second = int(in.Pick(2));
    target.reference = in.Identifier();
    const Cy_XString path = in.Pick(2) ? none : X("this." + S(in.Identifier()));
    // A position list mixes quoted texts with null. QuotedOrNull turns the empty text into null,
    // and the first place goes through PositionOrDefault, which covers a component that states no
    // position.
    const Cy_XString position = PositionArguments(PositionOrDefault(in.Pick(2) ? none : in.Value()),
                                                  QuotedOrNull(in.Value()), QuotedOrNull(in.Value()),
                                                  QuotedOrNull(none), QuotedOrNull(in.Value()), QuotedOrNull(none),
                                                  QuotedOrNull(in.Value()));
    ServiceEntry service;
    service.typeDefinitionUrl = in.Value();
    service.prefixId = in.Value();
    service.type = in.Value();
    service.url = in.Value();
    service.cacheLevel = in.Value();
    service.codePage = in.Pick(2) ? X("null") : in.Value();
    service.language = in.Value();
    service.version = in.Value();
    service.communicationVersion = in.Value();
    // Bodies are built from other emitters' statements, so the emitters that wrap a block are
    // tested with real statements inside and not with a placeholder.
    const Cy_XString body = ScriptThisSetter(in.Identifier(), in.Value()) + ScriptShow(in.Identifier());
    const Cy_XString layoutBody = LayoutSetter(in.Identifier(), in.Identifier(), in.Value(), target);
    // The place in this list is the "emitter" number a failure prints, counted from 0. The entries
    // draw from the generator one after another, so adding or moving one changes the inputs of
    // those after it and of all later rounds.
    return {
        ScriptNewObjectVar(in.Identifier(), in.Identifier(), in.Value(), in.Arguments(), in.Arguments()),
        ScriptNewObject(in.Identifier(), in.Value(), in.Arguments()),
        ScriptNewComponent(in.Identifier(), in.Value(), position, X("this")),
        ScriptNewDatasetVar(in.Identifier(), X("this")),
        ScriptNewBindItem(in.Value(), in.Value(), in.Value(), in.Value(), in.Value()),
        ScriptAddDataset(),
        ScriptAddChild(X("this"), in.Pick(2) ? none : in.Value(), X("obj")),
        ScriptAddObjChild(X("this." + S(in.Identifier()))),
        ScriptAddObjChildToThis(),
        ScriptAddSeries(in.Identifier()),
        ScriptShow(in.Identifier()),
        ScriptSetter(path, in.Identifier(), in.Value(), int(in.Pick(3))),
        ScriptSetStyleValue(path, in.Identifier(), in.Value(), in.Value()),
        ScriptObjSetter(in.Identifier(), in.Value(), int(in.Pick(3))),
        ScriptObjGetSetter(in.Value(), in.Value()),
        ScriptSetPropertyCall(in.Value(), in.Value(), int(in.Pick(3))),
        ScriptSetInnerDataset(in.Identifier()),
        ScriptSetContents(in.Identifier(), in.Value()),
        ScriptSetObjContents(in.Value()),
        ScriptCallMethod(in.Identifier(), in.Identifier(), in.Arguments()),
        ScriptCallObjMethod(in.Identifier(), in.Pick(2) ? none : in.Arguments()),
        ScriptMemberAddEventHandler(in.Identifier(), in.Value(), X("this." + S(in.Identifier()))),
        ScriptAddEventHandler(in.Identifier(), in.Value(), in.Identifier()),
        ScriptObjAddEventHandler(in.Pick(2) ? none : in.Identifier(), in.Value(), in.Identifier()),
        ScriptThisSetter(in.Identifier(), in.Value()),
        ScriptThisGetSetter(in.Value(), in.Value()),
        ScriptThisAddEventHandler(in.Value(), in.Identifier()),
        ScriptSetFormPosition(in.Number(), in.Number(), in.Number(), in.Number()),
        ScriptFormConstructorGuard(in.Pick(2) ? none : body, body),
        ScriptDefaultLayout(X("this"), in.Number(), in.Number(), in.Value(), in.Pick(2) ? none : layoutBody,
                            in.Pick(2) ? none : layoutBody, in.Pick(2) ? none : body),
        ScriptNamedLayout(X("this"), in.Value(), in.Number(), in.Number(), in.Value(), in.Pick(2) ? none : layoutBody,
                          in.Pick(2) ? none : layoutBody, in.Pick(2) ? none : body),
        LayoutSetter(in.Pick(2) ? none : in.Identifier(), in.Identifier(), in.Value(), target),
        LayoutGetSetter(in.Pick(2) ? none : in.Identifier(), in.Value(), in.Value(), target),
        LayoutSetterWithArgument(in.Pick(2) ? none : in.Identifier(), in.Identifier(), in.Value(), in.Arguments(), target),
        LayoutMove(in.Pick(2) ? none : in.Identifier(), in.Number(), in.Number(), in.Number(), in.Number(), X("null"),
                   in.Number()),
        ScriptAddService(service),
        ScriptAddVariable(in.Value(), in.Pick(2) ? X("null") : in.Value(), in.Pick(2) ? X("null") : in.Value()),
        ScriptAddImage(in.Value(), in.Value()),
        ScriptLoadCss(in.Value()),
        ScriptScreenInfo(ScreenInfoEntry(X("name:" + S(QuotedOrNull(in.Value())))) + X(",\n") +
                         ScreenInfoEntry(X("width:" + S(in.Number()))) + X("\n")),
        ScriptCreateMainFrame(in.Value(), in.Arguments()),
        ScriptMainFrameBodyHook(),
        ScriptCreateWidget(in.Value(), in.Arguments()),
        ScriptCreateTray(in.Value()),
        ScriptAddPreload(in.Value(), in.Value()),
        ScriptAddDataPreload(in.Value(), in.Value(), in.Pick(2) ? none : in.Value()),
        ScriptPreloadFunction(ScriptAddPreload(X("fdl"), in.Value()) + ScriptAddDataPreload(in.Value(), in.Value(), none)),
        ScriptPreloadCall(in.Pick(2) ? none : X("x")),
        ScriptNewStyleValue(in.Identifier(), in.Value()),
        ScriptNewPlainStyleValue(in.Value()),
        ScriptAddCss(CssRuleSelector(X(in.RawValue())), in.Value(), QuotedOrNull(in.Value())),
        X("var list = [" + S(ComponentClassEntry(in.Value(), in.Value(), in.Value())) +
          S(ComponentClassEntry(in.Value(), in.Value(), in.Value())) + "];"),
        X("var urls = [" + S(ComponentScriptUrl(in.Value())) + ", " + S(QuotedScriptFile(in.Value())) + "];"),
    };
}

TEST_F(EmitOracle, EveryStatementCompilesForGeneratedInputs)
{
    // One generator runs through all rounds, so a failing round cannot be started on its own: its
    // inputs depend on the draws before it. The first failure ends the test and prints the text of
    // the statement.
    Inputs in(20270102);
    for (int round = 0; round < 300; ++round) {
        const std::vector<Cy_XString> statements = Statements(in);
        for (size_t i = 0; i < statements.size(); ++i)
            ASSERT_EQ(CompileError(S(statements[i])), "") << "emitter " << i << ":\n" << S(statements[i]);
    }
}

TEST_F(EmitOracle, AnUnescapedValueIsCaughtAndAnEscapedOneCompiles)
{
    // The road a property value takes: read from the project, escaped,
    // emitted. Left unescaped, a quote or a line feed breaks the script.
    const Cy_XString raw("say \"hi\"\nand go\\");
    // The same emitter gets the same text twice, escaped and raw, and must compile once and fail
    // once. Without the failing half, a CompileError that always returned "" would let all the
    // other tests here pass.
    EXPECT_EQ(CompileError(S(ScriptObjSetter(Cy_XString("text"), EscapeScriptString(raw), 0))), "");
    EXPECT_NE(CompileError(S(ScriptObjSetter(Cy_XString("text"), raw, 0))), "");
    EXPECT_NE(CompileError(S(ScriptSetContents(Cy_XString("obj"), Cy_XString("a\nb")))), "");
    // The selector of a CSS rule is escaped by its emitter.
    EXPECT_EQ(CompileError(S(ScriptAddCss(CssRuleSelector(Cy_XString("a\\:b[x=\"1\"]\\")), Cy_XString("n"),
                                          Cy_XString("")))),
              "");
}

// The serialisers' texts: the committed expected texts of the layout
// test (the engine and V8 never share a process, so they come as files),
// and the style translation and the component serialisers over generated
// inputs, with the fixed rows of the serialiser fuzz targets.
std::string StyleText(Inputs& in)
{
    // Writes up to seven groups of a property name, a piece of glue, and then a raw value or a
    // second piece of glue. "color", ":" and "a" give a proper "color:a", but most results are
    // broken styles with open quotes, braces or comments. The translation has to yield compilable
    // lines for these too.
    static const char* const names[] = {"color", "font", "background", "nope", "border-radius", "text"};
    static const char* const glue[] = {":", ";", " ", "{", "}", ":focused{", "url('", "')", "(", ")", "&quot;",
                                       "&amp;", "&#10;", "'", "\"", "\\", "/*", "*/", "URL(\"../x\")"};
    std::string text;
    const size_t count = in.Pick(8);
    for (size_t i = 0; i < count; ++i) {
        text += names[in.Pick(sizeof names / sizeof names[0])];
        text += glue[in.Pick(sizeof glue / sizeof glue[0])];
        text += in.Pick(2) ? in.RawValue() : std::string(glue[in.Pick(sizeof glue / sizeof glue[0])]);
    }
    return text;
}

std::string ElementText(Inputs& in)
{
    // The index into this list decides the value: 7 is "style" and gets a style text. The others
    // get a raw value three times in four and an identifier otherwise. Moving "style" means
    // changing that number as well.
    static const char* const names[] = {"id", "left", "top", "position", "text", "onclick", "image", "style", "x"};
    std::string xml = in.Pick(2) ? "<Button" : "<Dataset";
    const size_t count = in.Pick(6);
    // XML forbids the same attribute twice in an element, and LoadXml would reject the input. A
    // name drawn again is skipped, so there may be fewer attributes than the count says.
    bool used[sizeof names / sizeof names[0]] = {};
    for (size_t i = 0; i < count; ++i) {
        const size_t name = in.Pick(sizeof names / sizeof names[0]);
        if (used[name])
            continue;
        used[name] = true;
        const std::string value = name == 7 ? StyleText(in) : in.Pick(4) ? in.RawValue() : S(in.Identifier());
        xml += std::string(" ") + names[name] + "=\"" + S(EscapeXmlText(X(value))) + "\"";
    }
    // The end tag is always that of a Button, whatever the start tag says. The caller must put it
    // right for a Dataset before loading the text.
    return xml + "><Col id=\"" + S(EscapeXmlText(X(in.RawValue()))) + "\">" + S(EscapeXmlText(X(in.RawValue()))) +
           "</Col></Button>";
}

TEST_F(EmitOracle, TheSerialisersTextsCompile)
{
    for (const char* name : {"help.main.js", "help.events.js", "cases.main.js", "cases.events.js"}) {
        // The existence check is needed because a missing file would be read as "" and compile
        // without complaint.
        ASSERT_TRUE(std::filesystem::exists(std::string(LUMEMIT_FIXTURES "/serialize/expected/") + name)) << name;
        EXPECT_EQ(CompileError(FixtureText(std::string("serialize/expected/") + name)), "") << name;
    }
    Inputs in(52102);
    for (int round = 0; round < 400; ++round) {
        const Cy_XString style = EscapeScriptString(X(StyleText(in)));
        // The style lines are set on a plain variable, on the main frame and on a dotted
        // expression, since the object text becomes part of each emitted statement.
        for (const char* object : {"obj", "mainframe", "p.b1"}) {
            const std::string lines = S(TranslateStyle(FuzzRowsMap(), style, X(object)));
            ASSERT_EQ(CompileError(lines), "") << S(style) << "\n" << lines;
        }
        std::string xml = ElementText(in);
        // Makes the end tag match. Counting from the end, the text closes with "</Button>", so the
        // name begins 7 characters before the end and is 6 long; the final bracket stays.
        if (xml.compare(0, 8, "<Dataset") == 0)
            xml.replace(xml.size() - 7, 6, "Dataset");
        ComponentSource source;
        ASSERT_TRUE(source.LoadXml(X(xml))) << xml;
        Cy_XString main, events;
        RowsSerializer<CSerializeVisibleComponent> visible;
        RowsSerializer<CSerializeInvisibleComponent> invisible;
        // The second character tells the two start tags apart: B for Button takes the visible
        // serialiser and D for Dataset the invisible one. Both are then driven through their
        // common base.
        CSerializeBaseComponent& serializer =
            xml[1] == 'B' ? static_cast<CSerializeBaseComponent&>(visible) : invisible;
        serializer.SetParentExpr(X("p"));
        serializer.SetOutput(main);
        // Odd rounds collect the event statements in a text of their own; even rounds leave that
        // output unset, so both ways of calling are covered. Compiling main and events together
        // works for either, as events is simply empty in the even rounds.
        if (round % 2)
            serializer.SetEventOutput(events);
        ASSERT_EQ(serializer.Serialize(source.Element()), 1);
        ASSERT_EQ(CompileError(S(main) + S(events)), "") << xml << "\n" << S(main) << S(events);
    }
}

// The component kinds' texts: the committed expected texts of the sample
// forms, and every kind over generated elements (attributes and nested
// children of any value), with the fixed rows. Each text compiles, and
// each contents string, read back, parses as XML holding the elements and
// attribute values of the input's kept part.
std::string ComponentAttributes(Inputs& in)
{
    // Index 6 is "preload", which gets "true" or "0" so that both outcomes of the flag occur
    // often. The other names get any raw value two times in three and an identifier otherwise. A
    // name drawn twice is dropped, as in ElementText.
    static const char* const names[] = {"id", "left", "text", "onclick", "image", "url", "preload", "arguments",
                                        "name", "value", "size", "x"};
    std::string text;
    bool used[sizeof names / sizeof names[0]] = {};
    const size_t count = in.Pick(5);
    for (size_t i = 0; i < count; ++i) {
        const size_t name = in.Pick(sizeof names / sizeof names[0]);
        if (used[name])
            continue;
        used[name] = true;
        const std::string value = name == 6 ? std::string(in.Pick(2) ? "true" : "0")
                                  : in.Pick(3)  ? in.RawValue()
                                                : S(in.Identifier());
        text += std::string(" ") + names[name] + "=\"" + S(EscapeXmlText(X(value))) + "\"";
    }
    return text;
}

// Builds zero to three elements at each depth and stops below depth 4, so that elements nest at
// most five deep. An element holds either child elements or text, not both. The tags mix names
// that matter to different component kinds, so that a kind also meets children that belong to
// another.
std::string ComponentTree(Inputs& in, int depth)
{
    static const char* const tags[] = {"Format", "Columns", "Rows", "Band", "Cell", "Col", "Param", "PARAM",
                                       "Contents", "PersistData", "ChartAxis", "Dataset"};
    std::string xml;
    const size_t count = depth > 4 ? 0 : in.Pick(4);
    for (size_t i = 0; i < count; ++i) {
        const std::string tag = tags[in.Pick(sizeof tags / sizeof tags[0])];
        const std::string inner = in.Pick(3) ? ComponentTree(in, depth + 1) : S(EscapeXmlText(X(in.RawValue())));
        xml += "<" + tag + ComponentAttributes(in) + (inner.empty() ? "/>" : ">" + inner + "</" + tag + ">");
    }
    return xml;
}

// The elements and attribute values under a node, text left out.
std::string Outline(const xmlNode* node)
{
    // Writes the children of a node, not the node itself, as "<name attr=value>...</>". Attributes
    // keep their document order, so two texts compare equal only when that order agrees too.
    // Values are written decoded, which makes the result a text for comparing and not XML.
    std::string text;
    for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        text += "<" + std::string(reinterpret_cast<const char*>(child->name));
        for (const xmlAttr* attr = child->properties; attr; attr = attr->next) {
            // The content is a copy the caller owns, so it is released with xmlFree once it has
            // been added. It can be null, which is written as an empty value.
            xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(attr));
            text += " " + std::string(reinterpret_cast<const char*>(attr->name)) + "=" +
                    (value ? reinterpret_cast<const char*>(value) : "");
            xmlFree(value);
        }
        text += ">" + Outline(child) + "</>";
    }
    return text;
}

std::string OutlineOf(const std::string& elements)
{
    // The outline begins below the document's root, so the result covers the elements passed in.
    // The failure text cannot be mistaken for an outline, which is either empty or starts with an
    // angle bracket.
    xmlDocPtr doc = ParsedElements(elements);
    if (!doc)
        return "not well-formed";
    std::string text = Outline(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    return text;
}

// The outline of the input's part a chart keeps: every child's subtree.
std::string ChartKeptOutline(const std::string& component)
{
    // Here the component itself is the root, so its own attributes are left out and its children
    // remain, which is the part a chart puts into its contents. The failure text differs from
    // OutlineOf's on purpose of comparison: two inputs that both fail to parse do not come out
    // equal.
    xmlDocPtr doc = xmlReadMemory(component.data(), int(component.size()), "c.xml", "UTF-8", XML_PARSE_NONET);
    if (!doc)
        return "input not well-formed";
    std::string text = Outline(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    return text;
}

TEST_F(EmitOracle, TheComponentKindsTextsCompileAndTheirContentsParse)
{
    for (const char* name : {"entry.components.js", "list.components.js"}) {
        const std::string text = FixtureText(std::string("serialize/components/expected/") + name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(CompileError(text), "") << name;
        // Compiling shows that the contents strings are closed properly, but not that their XML is
        // intact. They are therefore read back out of the script and parsed.
        for (const std::string& contents : ContentsStrings(text))
            EXPECT_NE(OutlineOf(contents), "not well-formed") << contents;
    }
    Inputs in(52123);
    for (int round = 0; round < 300; ++round) {
        const std::string children = ComponentTree(in, 0);
        const std::string attributes = ComponentAttributes(in);
        // The same attributes and children are put under the tag of each kind in turn, so a round
        // tests all kinds with one input, including children that mean nothing to the kind at
        // hand.
        const auto element = [&](const char* tag) {
            return "<" + std::string(tag) + attributes + ">" + children + "</" + tag + ">";
        };
        // Runs one serialiser over one element and returns the contents strings of its main text.
        // It uses EXPECT where a test would use ASSERT, because ASSERT returns without a value and
        // cannot stand in a function that returns one.
        const auto run = [&](auto serializer, const std::string& xml, const char* parent) {
            ComponentSource source;
            EXPECT_TRUE(source.LoadXml(X(xml))) << xml;
            Cy_XString main, events;
            serializer->UseMemberList(FuzzRowsMap());
            serializer->SetParentExpr(X(parent));
            serializer->SetOutput(main);
            if (round % 2)
                serializer->SetEventOutput(events);
            EXPECT_EQ(serializer->Serialize(source.Element()), 1);
            std::string text = S(main) + S(events);
            // The preload text exists for the dataset kind, so the branch is chosen at compile
            // time. An ordinary if would have to compile the call for the other kinds as well.
            if constexpr (std::is_same_v<decltype(serializer), std::unique_ptr<CSerializeDataset>>)
                text += S(serializer->PreloadText());
            EXPECT_EQ(CompileError(text), "") << xml << "\n" << text;
            return ContentsStrings(S(main));
        };
        // The chart gets the strictest check: exactly one contents string, whose outline equals
        // that of the input. Nothing may be lost, renamed or reordered, however odd the names and
        // values are.
        const std::vector<std::string> chart = run(std::make_unique<CSerializeChart>(nullptr), element("Chart"), "this");
        ASSERT_EQ(chart.size(), 1u);
        EXPECT_EQ(OutlineOf(chart[0]), ChartKeptOutline(element("Chart"))) << element("Chart");
        const std::vector<std::string> grid = run(std::make_unique<CSerializeGrid>(nullptr), element("Grid"), "p");
        ASSERT_EQ(grid.size(), 1u);
        EXPECT_NE(OutlineOf(grid[0]), "not well-formed") << grid[0];
        for (const char* tag : {"ActiveX", "AppletComp"}) {
            // Both tags start with A, so the second letter decides: "Ac" is ActiveX and "Ap" the
            // applet. The two serialisers are different types, hence two calls of the generic run.
            std::vector<std::string> params = tag[0] == 'A' && tag[1] == 'c'
                                                  ? run(std::make_unique<CSerializeActiveX>(nullptr), element(tag), "p")
                                                  : run(std::make_unique<CSerializeApplet>(nullptr), element(tag), "p");
            ASSERT_EQ(params.size(), 1u);
            EXPECT_NE(OutlineOf(params[0]), "not well-formed") << params[0];
        }
        // Every third round, beginning with round 0, puts the dataset under "application" instead
        // of a form. No number of contents strings is demanded here, but each one found must
        // parse.
        for (const std::string& contents : run(std::make_unique<CSerializeDataset>(nullptr), element("Dataset"),
                                               round % 3 ? "this" : "application"))
            EXPECT_NE(OutlineOf(contents), "not well-formed") << contents;
        for (const std::string& contents :
             run(std::make_unique<CSerializeItemContainer>(nullptr), element("Combo"), "this.div00"))
            EXPECT_NE(OutlineOf(contents), "not well-formed") << contents;
        // For these three kinds the compile check inside run is the whole test, so the returned
        // strings are not looked at.
        run(std::make_unique<CSerializeChartSeriesSet>(nullptr), element("ChartSeriesSet"), "this");
        run(std::make_unique<CSerializeChartSeries>(nullptr), element("ChartSeries"), "this.c");
        run(std::make_unique<CSerializePlugin>(nullptr), element("Plugin"), "this");
        // The checks inside run report a failure and go on, so without this stop one fault could
        // be printed again for hundreds of rounds.
        if (HasFailure())
            return;
    }
}

// The grid's kept part, element for element: the names normalised, one
// level of sub-cells, other format children and all text gone.
TEST_F(EmitOracle, TheGridFormatsKeepTheirElementsAndValues)
{
    // "Col" becomes Column, "x" under Rows becomes Row, "BAND" becomes Band and "c" becomes Cell.
    // The Cell inside that cell stays as its one level of sub-cells, while the Cell below it, the
    // text "x" and the Other element disappear. The entities check that values survive being
    // decoded and written again.
    const std::string grid = "<Grid><Formats><Format id=\"a&quot;&lt;\"><Columns><Col size=\"1\"/></Columns><Rows>"
                             "<x size=\"&amp;\"/></Rows><BAND id=\"b\"><c text=\"&#10;\"><Cell t=\"'\">x<Cell/></Cell>"
                             "</c></BAND><Other/></Format></Formats></Grid>";
    ComponentSource source;
    ASSERT_TRUE(source.LoadXml(X(grid)));
    EXPECT_EQ(OutlineOf(S(GridFormatsText(source.Element()))),
              "<Formats><Format id=a\"<><Columns><Column size=1></></><Rows><Row size=&></></>"
              "<Band id=b><Cell text=\n><Cell t='></></></></></>");
}

// A form of generated layouts: owner and layout attributes, components
// (a tab with pages among them) with values of any character, named
// layouts with sizes that are numbers or not, init values.
std::string LayoutFormText(Inputs& in)
{
    static const char* const names[] = {"text", "left", "top", "width", "style", "image", "onclick", "url", "x",
                                        "position", "stepindex", "description", "screenid", "titletext"};
    // Sizes a layout may carry, from a plain number to a percentage, a unit, an empty text,
    // hexadecimal, a negative and an exponent. The sizes are written without quotes or checks
    // here, so the serialiser has to turn each into something that compiles.
    static const char* const sizes[] = {"480", "50%", "480px", "", "0x20", "-3", "1e3"};
    // A named layout gives its own width: no second one.
    const auto attributes = [&in](size_t most, bool named = false) {
        std::string text;
        // The first four places stand for text, left, top and width. Starting width as used keeps
        // it out of a named layout, which would otherwise carry the attribute twice and not load.
        // The place must move along if the names are reordered.
        bool used[sizeof names / sizeof names[0]] = {false, false, false, named};
        const size_t count = in.Pick(most);
        for (size_t i = 0; i < count; ++i) {
            const size_t name = in.Pick(sizeof names / sizeof names[0]);
            if (used[name])
                continue;
            used[name] = true;
            const std::string value = name == 4 ? StyleText(in) : in.RawValue();
            text += std::string(" ") + names[name] + "=\"" + S(EscapeXmlText(X(value))) + "\"";
        }
        return text;
    };
    const auto components = [&](size_t most) {
        std::string text;
        const size_t count = in.Pick(most);
        for (size_t i = 0; i < count; ++i) {
            // One component in four has an empty id, so that the layouts also meet components that
            // cannot be named. One in three is a Tab with a single page, which brings in a nested
            // owner.
            const std::string id = in.Pick(4) ? S(in.Identifier()) : "";
            if (in.Pick(3) == 0)
                text += "<Tab id=\"" + id + "\"" + attributes(4) + "><Tabpages><Tabpage id=\"" + S(in.Identifier()) +
                        "\"" + attributes(4) + "/></Tabpages></Tab>";
            else
                text += "<Button id=\"" + id + "\"" + attributes(6) + "/>";
        }
        return text;
    };
    std::string xml = "<Form id=\"f\"" + attributes(5) + "><Layouts><Layout" + attributes(4) + ">" + components(5) +
                      "</Layout>";
    const size_t named = in.Pick(3);
    // Zero to two named layouts follow the unnamed one. The "x" added after the random name keeps
    // it from being empty, which would make the layout look unnamed.
    for (size_t i = 0; i < named; ++i)
        xml += "<Layout name=\"" + S(EscapeXmlText(X(in.RawValue()))) + "x\" width=\"" +
               sizes[in.Pick(sizeof sizes / sizeof sizes[0])] + "\" height=\"" +
               sizes[in.Pick(sizeof sizes / sizeof sizes[0])] + "\"" + attributes(4, true) + ">" + components(4) +
               "</Layout>";
    if (in.Pick(2))
        xml += "<InitValue>" + components(3) + "</InitValue>";
    return xml + "</Layouts></Form>";
}

// The layout blocks inside a function that defines Layout, as the form's
// script defines it before its layouts run.
std::string LayoutBlocks(const std::string& blocks)
{
    return "function Layout(name, screenid, width, height, owner, fn) {}\n" + blocks;
}

TEST_F(EmitOracle, TheLayoutBlocksCompile)
{
    for (const char* name : {"entry.layouts.js", "layouts.layouts.js"}) {
        const std::string text = FixtureText(std::string("serialize/layout/expected/") + name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(CompileError(LayoutBlocks(text)), "") << name;
    }
    Inputs in(52140);
    size_t written = 0;
    for (int round = 0; round < 300; ++round) {
        const std::string xml = LayoutFormText(in);
        ComponentSource source;
        ASSERT_TRUE(source.LoadXml(X(xml))) << xml;
        CSerializeLayoutManager manager(LayoutClassMaps::Fixed(FuzzRowsMap()));
        // The layouts are loaded from the form before the functions are written. Both steps read
        // the same source element, so the source has to live until the writing is done.
        manager.LoadLayouts(source.Element());
        Cy_XString blocks;
        // Even rounds write for a nested owner, odd ones for the form itself. 1024 and 768 are
        // given as the size next to the layouts' own, whose texts need not be numbers.
        manager.WriteLayoutFunctions(X(round % 2 ? "this" : "this.div00"), source.Element(), 1024, 768, blocks);
        written += blocks.IsEmpty() ? 0 : 1;
        ASSERT_EQ(CompileError(LayoutBlocks(S(blocks))), "") << xml << "\n" << S(blocks);
    }
    // An empty text compiles too, so the compile check alone would pass if nothing were written.
    // Each generated form has at least its unnamed layout, so all 300 rounds must give a text.
    EXPECT_EQ(written, 300u);
}

// The converted scripts of the committed expected texts: V8 compiles
// each, and Node.js runs each under the converter's harness, where the
// registered function, run, defines what the source declared. A script
// file's envelope names the file bare (a member of a global named after
// it), which the run gives it.

TEST_F(EmitOracle, TheConvertedScriptsCompileAndDefineTheirNames)
{
    // Names are listed in the order in which they are probed, since the printed list is compared
    // as a whole. The prefix is script that must run before the file, such as the global object
    // util.js hangs its members on.
    struct Row {
        const char* file;
        const char* prefix;
        std::vector<std::string> names;
    } rows[] = {
        {"Form1.js", "", {"button00_onclick"}},
        {"entry.js", "", {"loaded", "saved", "entry_onload", "loadOrders", "nameTotals", "cb_list", "cb_save",
                          "btnSave_onclick", "btnNew_onclick"}},
        {"list.js", "", {"sortColumns", "sorted", "grdOrders_onheadclick"}},
        {"util.js", "var util = {};\n", {"f", "differs"}},
    };
    std::map<std::string, std::string> texts;
    for (const Row& row : rows) {
        const std::string text = FixtureText(std::string("serialize/compile/expected/") + row.file);
        ASSERT_FALSE(text.empty()) << row.file;
        EXPECT_EQ(CompileError(text), "") << row.file;
        // Adds one print per expected name after the converted text. typeof gives "undefined" for
        // a name that was never declared, where reading the name directly would throw and hide the
        // results of the others.
        std::string probe = std::string(row.prefix) + text;
        for (const std::string& name : row.names)
            probe += "print(\"" + name + " \" + typeof " + name + ");\n";
        texts[row.file] = probe;
    }
    // The V8 half has already been checked by now, so a machine without Node.js skips just the
    // part that runs the scripts.
    if (!node_oracle::NodeAvailable())
        GTEST_SKIP() << "no Node.js";
    std::string log;
    const std::map<std::string, node_oracle::Run> runs = node_oracle::RunAll(texts, log);
    for (const Row& row : rows) {
        const auto found = runs.find(row.file);
        ASSERT_NE(found, runs.end()) << row.file << "\n" << log;
        EXPECT_TRUE(found->second.ok) << row.file << ": " << found->second.error;
        // Keeps the first word of each line, leaving out the harness's include lines. "saved
        // function" becomes "saved", while "saved undefined" becomes "saved missing", so the
        // comparison with the names fails and shows which one is absent.
        std::vector<std::string> printed;
        for (const std::string& line : found->second.printed)
            if (line.rfind("[include ", 0) != 0)
                printed.push_back(line.substr(0, line.find(' ')) + (line.ends_with(" undefined") ? " missing" : ""));
        EXPECT_EQ(printed, row.names) << row.file;
    }
}

// The form serialiser's committed slot texts placed as the form template
// places them, inside a test wrapper of the same shape whose form,
// components, Layout and BindItem record every call: V8 compiles each
// form's text, and Node.js runs it and prints the recorded calls, which
// equal the committed call list (LUMEMIT_REGENERATE=1 writes it; review
// the diff).

const std::string kFormSlots = "serialize/form/expected/";

// The slots in the order the template's constructor body runs them.
std::string FormBody(const std::string& form, const std::string& folder = kFormSlots)
{
    // The slots share the variable obj, which is declared once here, and their order matters
    // because later slots use what earlier ones created. A slot file that is missing adds nothing,
    // so the caller has to check that the body holds what it should.
    std::string body = "var obj = null;\n";
    for (const char* slot : {"objects", "attributes", "ui", "layouts", "binditems", "events", "css", "preload",
                             "script"})
        body += FixtureText(folder + form + "." + slot + ".js");
    return body;
}

// A recording class for every class the body creates but the one named
// (which the harness defines itself).
std::string RecordingClasses(const std::string& body, const std::string& except)
{
    // Collecting into a set gives one declaration per class however often it is created, in a
    // stable sorted order. The pattern wants the bracket right after a plain name, so a dotted
    // class is not matched. A match inside a string literal merely declares a recorder nobody
    // uses.
    std::set<std::string> classes;
    const std::regex created("new ([A-Za-z_$][A-Za-z0-9_$]*)\\(");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), created); it != std::sregex_iterator(); ++it)
        if ((*it)[1] != except)
            classes.insert((*it)[1]);
    std::string text;
    for (const std::string& name : classes)
        text += "var " + name + " = Component(\"" + name + "\");\n";
    return text;
}

// The wrapper: the recorders, a recording class for every class the body
// creates, and the body run on a recording form.
std::string WrappedForm(const std::string& body)
{
    // The harness comes first because the class declarations call its Component function. Layout
    // is left out of them, since a second declaration would replace the harness's own recorder.
    return FixtureText("serialize/form/harness.js") + RecordingClasses(body, "Layout") + "runForm(function () {\n" +
           body + "});\n";
}

TEST_F(EmitOracle, FormSlotsCompileAndRecordTheExpectedCalls)
{
    // The sample's forms take their slots from the project run's texts;
    // their call lists are named "sample-<form>".
    struct Row {
        const char* form;
        std::string slots;
        const char* calls;
    };
    const std::string sample = "../e2e/orders/expected/";
    const Row forms[] = {{"entry", kFormSlots, "entry"},       {"tabs", kFormSlots, "tabs"},
                         {"classes", kFormSlots, "classes"},   {"entry", sample, "sample-entry"},
                         {"list", sample, "sample-list"},      {"help", sample, "sample-help"}};
    // The process number in the name keeps test runs that go on at the same time out of each
    // other's folders.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("lumemit-formslots-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // What an absent position would give if written as an empty place.
    EXPECT_NE(CompileError("this._setFormPosition(,,,);"), "");
    // The bindings follow the order of Row, so "form" here is the name of the call list and "name"
    // that of the form. The two differ for the sample, whose "entry" is recorded as "sample-entry"
    // and so does not collide with the fixture of that name.
    for (const auto& [name, slots, form] : forms) {
        const std::string body = FormBody(name, slots);
        ASSERT_NE(body.find("_setFormPosition"), std::string::npos) << form;
        const std::string text = WrappedForm(body);
        ASSERT_EQ(CompileError(text), "") << form;
        if (!node_oracle::NodeAvailable())
            continue;
        const std::string script = (folder / (std::string(form) + ".js")).string();
        // The stream is a temporary, closed at the end of the statement, so the whole script is on
        // disk before Node.js opens it.
        std::ofstream(script, std::ios::binary) << text;
        std::string printed;
        ASSERT_EQ(node_oracle::RunProgram({node_oracle::kNode, script}, printed, 20000), 0) << form << "\n"
                                                                                           << printed;
        const std::string expected = std::string(LUMEMIT_FIXTURES "/") + kFormSlots + form + ".calls.txt";
        // With the variable set, the printed calls become the new expectation and are not
        // compared, so such a run proves only that the scripts compile and run. The comparison
        // takes place in the next ordinary run.
        if (std::getenv("LUMEMIT_REGENERATE"))
            std::ofstream(expected, std::ios::binary) << printed;
        else
            EXPECT_EQ(printed, FixtureText(kFormSlots + form + ".calls.txt")) << form;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(EmitOracle, FormSlotsOfEntryShowParentsLayoutsAndBinding)
{
    // Works on the committed list and runs no script, so these central calls are still demanded
    // after the list has been regenerated with something else in it.
    const std::string calls = FixtureText(kFormSlots + "entry.calls.txt");
    if (calls.empty())
        GTEST_SKIP() << "no Node.js to record the calls";
    // The line feed added to each call makes the match reach the end of its line, so a call with
    // further arguments does not count. The order of the calls is not checked here.
    for (const char* call : {"this.set_name(\"entry\")", "this._setFormPosition(0, 0, 800, 600)",
                             "new Static(\"st\", \"absolute\", \"0\", \"0\", \"50\", \"20\", null, null, Div:div00)",
                             "Div:div00.addChild(\"st\", Static:st)", "this.addChild(\"div00\", Div:div00)",
                             "new Layout(\"default\", \"\", 300, 200, Div:div00)",
                             "Div:div00.addLayout(\"default\", Layout:default)",
                             "this.addLayout(\"default\", Layout:default)",
                             "new BindItem(\"item0\", \"edName\", \"value\", \"ds\", \"name\")",
                             "BindItem:item0.bind()"})
        EXPECT_NE(calls.find(std::string(call) + "\n"), std::string::npos) << call << "\n" << calls;
}

// The application serialiser's committed texts placed into the
// application template's functions: V8 compiles them, and Node.js runs them
// on recorders (the form's and the application's harness) to the committed
// call list.

const std::string kApplicationTexts = "serialize/app/expected/";

// The sample's texts are the project run's, its preload list a .txt.
std::string ApplicationText(const std::string& application, const char* text)
{
    // The sample's texts are named "start.<text>" and the others "<application>.<text>.js". A file
    // that is missing gives "" as with FixtureText, which the tests guard against by looking for
    // createMainFrame.
    if (application == "sample")
        return FixtureText(std::string("../e2e/orders/expected/start.") + text +
                           (std::string(text) == "preload" ? ".txt" : ".js"));
    return FixtureText(kApplicationTexts + application + "." + text + ".js");
}

// The texts (by name) in the template's functions, over the recorders.
std::string WrappedApplication(const std::function<std::string(const char*)>& text)
{
    // The texts are put together in the order of the template's function: style sheets and screen
    // information, then the frames, then the init text and last the theme. The lookup is passed
    // in, so committed files and freshly serialised texts share the same wrapper.
    std::string initApplication;
    for (const char* name : {"css", "screeninfo", "mainframe", "widget", "tray", "init"})
        initApplication += text(name);
    initApplication += text("theme") + "\n";
    // Recording classes are made from the frame tree alone, as this is where the frame classes are
    // created. The empty name excludes none of them.
    const std::string body = text("frametree");
    return FixtureText("serialize/form/harness.js") + FixtureText("serialize/app/harness.js") +
           RecordingClasses(body, "") + "runApplication(function on_initApplication() {\nvar mainframe, widget, tray;\n" +
           initApplication + "}, function on_initEvent() {\n" + text("event") +
           "}, function mainframe_createBodyFrame() {\nvar obj;\n" + body + "}, [\n" + text("preload") + "\n]);\n";
}

std::string WrappedApplication(const std::string& application)
{
    return WrappedApplication([&](const char* text) { return ApplicationText(application, text); });
}

TEST_F(EmitOracle, ApplicationTextsCompileAndBuildTheFrames)
{
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("lumemit-apptexts-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const char* application : {"sample", "escapes"}) {
        const std::string text = WrappedApplication(application);
        // Missing files would leave wrapped empty functions that compile and run, so a call that
        // has to be there is looked for first.
        ASSERT_NE(text.find("createMainFrame"), std::string::npos) << application;
        ASSERT_EQ(CompileError(text), "") << application;
        if (!node_oracle::NodeAvailable())
            continue;
        const std::string script = (folder / (std::string(application) + ".js")).string();
        std::ofstream(script, std::ios::binary) << text;
        std::string printed;
        ASSERT_EQ(node_oracle::RunProgram({node_oracle::kNode, script}, printed, 20000), 0) << application << "\n"
                                                                                           << printed;
        const std::string expected = std::string(LUMEMIT_FIXTURES "/") + kApplicationTexts + application + ".calls.txt";
        // As with the form slots, regenerating writes the list and skips the comparison.
        if (std::getenv("LUMEMIT_REGENERATE"))
            std::ofstream(expected, std::ios::binary) << printed;
        else
            EXPECT_EQ(printed, FixtureText(kApplicationTexts + application + ".calls.txt")) << application;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(EmitOracle, TheSampleApplicationBuildsItsFramesInOrder)
{
    const std::string calls = FixtureText(kApplicationTexts + "sample.calls.txt");
    if (calls.empty())
        GTEST_SKIP() << "no Node.js to record the calls";
    // Each search starts where the previous call was found, so the calls must appear in this
    // order, though others may stand between them. A parent must be created and added before its
    // children, which makes the order part of the result. The position is not moved past the
    // match, which is enough because no call is listed twice.
    size_t at = 0;
    for (const char* call :
         {"this.loadCss(\"theme/orders.css\")",
          "this.createMainFrame(\"mainframe\", \"absolute\", \"0\", \"0\", \"1024\", \"700\", null, null, this)",
          "this.loadTheme(\"default.jtheme\")",
          "new HFrameSet(\"desk\", \"absolute\", null, null, null, null, null, null, mainframe)",
          "mainframe.addChild(\"desk\", HFrameSet:desk)",
          "HFrameSet:desk.set_separatesize(\"352,*\")",
          "new ChildFrame(\"entry\", \"absolute\", null, null, null, null, null, null, \"Form::entry.jfdl\", "
          "HFrameSet:desk)",
          "HFrameSet:desk.addChild(\"entry\", ChildFrame:entry)",
          "new ChildFrame(\"list\", \"absolute\", null, null, null, null, null, null, \"Form::list.jfdl\", "
          "HFrameSet:desk)",
          "HFrameSet:desk.addChild(\"list\", ChildFrame:list)",
          "preload [\"forms/entry.jfdl.js\",\"forms/list.jfdl.js\"]"}) {
        const size_t found = calls.find(std::string(call) + "\n", at);
        ASSERT_NE(found, std::string::npos) << call << "\n" << calls;
        at = found;
    }
}

// A frame tree of any shape: frames and frame sets, their Frames and
// TabFramePages holders, and elements of other names, with any values.
std::string FrameTree(Inputs& in, int depth)
{
    // The tags include holders and an unknown element at any place, so sets without a holder and
    // holders without a set occur as well. Depth 0 to 3 with at most two elements each keeps the
    // trees small.
    static const char* const tags[] = {"ChildFrame", "FrameSet", "VFrameSet",     "HFrameSet", "TileFrameSet",
                                       "TabFrame",   "Frames",   "TabFramePages", "Other"};
    std::string xml;
    const size_t count = depth > 3 ? 0 : in.Pick(3);
    for (size_t i = 0; i < count; ++i) {
        const std::string tag = tags[in.Pick(sizeof tags / sizeof tags[0])];
        const std::string inner = FrameTree(in, depth + 1);
        std::string attributes = ComponentAttributes(in);
        // Neither formurl nor onactivate is among the names ComponentAttributes draws from, so
        // adding them here cannot repeat an attribute. The handler is an identifier half of the
        // time, so that some event lines are actually written; the rest test values that are no
        // function names.
        if (in.Pick(2))
            attributes += " formurl=\"" + S(EscapeXmlText(X(in.RawValue()))) + "\"";
        if (in.Pick(2))
            attributes += " onactivate=\"" + S(EscapeXmlText(in.Pick(2) ? in.Identifier() : X(in.RawValue()))) + "\"";
        xml += "<" + tag + attributes + (inner.empty() ? "/>" : ">" + inner + "</" + tag + ">");
    }
    return xml;
}

// Generated applications, serialised without an engine over the fixed
// rows: every text compiles in the template's functions.
TEST_F(EmitOracle, GeneratedApplicationsCompile)
{
    Inputs in(52106);
    int trees = 0, handlers = 0;
    for (int round = 0; round < 300; ++round) {
        std::string screens;
        for (size_t i = in.Pick(3); i > 0; --i)
            screens += "<Screen" + ComponentAttributes(in) + " themeid=\"" + S(EscapeXmlText(X(in.RawValue()))) + "\"/>";
        // themeid and hithemeid are likewise outside the drawn names and can be added to each
        // element. Tray, Widget and MainFrame are always present, so their texts are exercised in
        // each round.
        const std::string xml = "<ADL><Application" + ComponentAttributes(in) + " hithemeid=\"" +
                                S(EscapeXmlText(X(in.RawValue()))) + "\"><ScreenInfo>" + screens +
                                "</ScreenInfo><Layout><Tray" + ComponentAttributes(in) + "/><Widget" +
                                ComponentAttributes(in) + "/><MainFrame" + ComponentAttributes(in) + ">" +
                                FrameTree(in, 0) + "</MainFrame></Layout></Application></ADL>";
        ApplicationSource source;
        ASSERT_EQ(source.LoadXml(X(xml), X("/nowhere/app.jadl")), 1) << xml;
        GenerationContext context;
        CSerializeApplication app(&source, context);
        // Components and frames take their members from two separate lists. Both are set to the
        // fixed rows before Serialize, which is what lets this run without an engine.
        app.UseMemberList(FuzzRowsMap());
        app.UseFrameMemberList(FuzzRowsMap());
        ASSERT_EQ(app.Serialize(), 1);
        const std::map<std::string, std::string> texts = {
            {"css", S(app.CssText())},             {"screeninfo", S(app.ScreenInfoText())},
            {"mainframe", S(app.MainFrameText())}, {"widget", S(app.WidgetText())},
            {"tray", S(app.TrayText())},           {"init", S(app.InitText())},
            {"theme", S(app.ThemeText())},         {"frametree", S(app.FrameTreeText())},
            {"event", S(app.EventText())},         {"preload", S(app.PreloadList())}};
        // at throws for a name that is not in the map, so a text the wrapper asks for cannot be
        // left out unnoticed.
        const std::string wrapped = WrappedApplication([&](const char* name) { return texts.at(name); });
        EXPECT_EQ(CompileError(wrapped), "") << xml << "\n" << wrapped;
        // The comparison adds 1 for a round with a frame tree and 0 for one without.
        trees += texts.at("frametree").find("addChild") != std::string::npos;
        // The frames' handlers end the frame tree.
        handlers += texts.at("frametree").find(".addEventHandler(") != std::string::npos;
    }
    // Random input could leave most trees empty, and empty texts compile. These lower bounds make
    // sure that enough rounds had frames and handlers for the check above to mean something.
    EXPECT_GT(trees, 30);
    EXPECT_GT(handlers, 3);
}

// Python's verdict on a JSON document: 1 parsed, 0 not.
int PythonParses(const std::string& document)
{
    // The verdict is the exit status: json.loads raises on bad input, which ends Python with a
    // status other than 0. A machine without python3 gives 0 in the same way, and -1 means that
    // the pipe could not be opened; the callers compare with 1, so both count as failures.
    FILE* pipe = popen("python3 -c 'import json,sys; json.loads(sys.stdin.buffer.read().decode(\"utf-8\"))' "
                       "2>/dev/null",
                       "w");
    if (!pipe)
        return -1;
    (void)fwrite(document.data(), 1, document.size(), pipe);
    const int status = pclose(pipe);
    return status == 0 ? 1 : 0;
}

// A start file filled with generated fragments, as the units fill it.
std::string StartFile(Inputs& in)
{
    // Each update value is left empty one time in three, since a block may lack any of them. The
    // others are raw and not escaped, because these fragment functions take project text as it is
    // and must make JSON strings of it themselves.
    const auto update = [&in]() {
        UpdateValues values;
        for (Cy_XString* value : {&values.updateUrl, &values.engineUrl, &values.engineSetupKey, &values.engineVersion,
                                  &values.timeout, &values.retry, &values.autoUpdate})
            *value = in.Pick(3) ? X(in.RawValue()) : Cy_XString();
        return values;
    };
    const auto file = [&in]() {
        return UpdateFileEntry(in.Identifier(), X(in.RawValue()), X(in.RawValue()), X(in.RawValue()),
                               X(in.RawValue()));
    };
    // This text goes into the middle of the template, so it also carries the brackets that close
    // what the template opened, followed by the "files" list. Changing the template's nesting
    // around the placeholder means changing these closing lines.
    const std::string resource = "        " + S(UpdateBlock(in.Identifier(), update())) + ",\n" +
                                 S(UpdateBlockLevel2(in.Identifier(), update())) + ",\n" +
                                 S(UpdateBlockLevel3(in.Identifier(), update())) + "\n        }\n    },\n" +
                                 "    \"files\" : [" + S(file()) + ", " + S(file()) + "]\n}";
    const std::string forms = S(QuotedScriptFile(in.Value())) + ",\n" + S(QuotedScriptFile(in.Value()));
    const std::string components = S(ComponentScriptUrl(in.Value())) + ",\n" + S(ComponentScriptUrl(in.Value()));
    Cy_NamedStrArray pairs;
    (void)pairs.SetAt("#{FRAMEWORK}", "\"./lib/framework.js\"");
    (void)pairs.SetAt("#{COMPONENTS}", components.c_str());
    (void)pairs.SetAt("#{FORM_URL_LIST}", forms.c_str());
    (void)pairs.SetAt("#{TYPEDEFINITION_RESOURCE}", resource.c_str());
    // The remaining placeholders get escaped values, because the template has the quotes around
    // them already. One left unfilled would stay in the document as its placeholder text.
    for (const char* name : {"#{JADL_URL}", "#{JADL_QUICKVIEW_URL}", "#{JADL_ENGINEURL}", "#{JADL_ENGINESETUPKEY}",
                             "#{JADL_ENGINEVERSION}"})
        (void)pairs.SetAt(name, S(in.Value()).c_str());
    return S(FillTemplate(pairs.Get(), kTemplateStartWin));
}

TEST(EmitStartFileOracle, FilledStartFilesParseAsJson)
{
    // The templates are shared state of the process: FillTemplate needs them created first, and
    // they are cleared at the end so that the next test starts without them.
    ASSERT_EQ(CreateTemplates(), 1);
    Inputs in(7);
    for (int round = 0; round < 40; ++round) {
        const std::string document = StartFile(in);
        json_error_t error;
        json_t* root = json_loadb(document.data(), document.size(), 0, &error);
        EXPECT_NE(root, nullptr) << error.text << " at line " << error.line << ":\n" << document;
        if (root) {
            // json_object_get lends its result, so only the root is released. It also accepts
            // null, which lets a missing "runtime" end as a size of 0 and a failed check. The size
            // is 1 because the level 2 and level 3 blocks sit inside the first block.
            const json_t* resource = json_object_get(json_object_get(root, "runtime"), "resource");
            EXPECT_EQ(json_object_size(resource), 1u);
            json_decref(root);
        }
        // Python is slow to start: a few documents suffice for the second
        // reader.
        if (round < 4)
            EXPECT_EQ(PythonParses(document), 1) << document;
    }
    ClearTemplates();
}

// The start files the end-to-end runs commit (the first application's and
// the orders sample's), after their byte-order mark, read with jansson.
TEST(EmitStartFileOracle, CommittedGeneratedStartFilesParseWithJansson)
{
    for (const char* relative : {"../e2e/first/expected/start.json", "../e2e/orders/tree/out/start.json"}) {
        std::string document = FixtureText(relative);
        // The byte-order mark is demanded first, since the start file is meant to have one, and
        // then cut off: jansson does not take it as part of a JSON text.
        ASSERT_EQ(document.rfind("\xEF\xBB\xBF", 0), 0u) << relative;
        document.erase(0, 3);
        json_error_t error;
        json_t* root = json_loadb(document.data(), document.size(), 0, &error);
        ASSERT_NE(root, nullptr) << relative << ": " << error.text << " at line " << error.line;
        // A missing key gives null, which passes through the further lookups, and EXPECT_STREQ and
        // the type checks report it as a failure. No null test is needed between the steps.
        const json_t* runtime = json_object_get(root, "runtime");
        EXPECT_STREQ(json_string_value(json_object_get(root, "version")), "14.0.0.1") << relative;
        EXPECT_STREQ(json_string_value(json_object_get(json_object_get(runtime, "target"), "os")), "windows");
        EXPECT_TRUE(json_is_array(json_object_get(runtime, "framework"))) << relative;
        EXPECT_TRUE(json_is_array(json_object_get(runtime, "component"))) << relative;
        EXPECT_GE(json_array_size(json_object_get(runtime, "form")), 1u) << relative;
        EXPECT_TRUE(json_is_string(json_object_get(json_object_get(runtime, "jadl"), "launch"))) << relative;
        json_decref(root);
    }
}

// The type-definition serialiser over a generated type definition (values
// of any character a project file holds, module names of any a file name
// can): the update descriptions and the component path list, placed in
// the start files, parse with jansson and Python; the service lines and
// the registerclass list compile; the script tags read back through
// Python's html.parser as one script element per name with that name.
std::string TypeDefinitionText(Inputs& in, const std::vector<std::string>& modules)
{
    const auto attribute = [&in](const char* name) {
        return std::string(" ") + name + "=\"" + S(EscapeXmlText(X(in.RawValue()))) + "\"";
    };
    // The text must begin with this bare start tag and finish with its end tag, because the
    // archive file in the test below cuts both off by their length.
    std::string xml = "<TypeDefinition><Services>";
    for (int i = 0; i < 3; ++i)
        xml += "<Service" + attribute("prefixid") + attribute("type") + attribute("url") +
               (in.Pick(2) ? attribute("codepage") : std::string()) + attribute("version") + "/>";
    xml += "</Services><Modules>";
    for (const std::string& module : modules)
        xml += "<Module url=\"" + S(EscapeXmlText(X(module))) + "\"/>";
    xml += "</Modules><Components>";
    for (int i = 0; i < 3; ++i)
        xml += "<Component" + attribute("id") + attribute("classname") + attribute("type") + "/>";
    xml += "</Components><Update>";
    // For each of three systems there are two L elements with one M each, and two R below each M,
    // which makes four resources per system. The single-letter tags show that the nesting, not the
    // element names, decides the level.
    for (const char* system : {"win32", "android", "iphone"}) {
        xml += std::string("<G systemtype=\"") + system + "\"" + attribute("url") + attribute("timeout") + ">";
        for (int level1 = 0; level1 < 2; ++level1) {
            xml += "<L" + attribute("type") + attribute("url") + "><M" + attribute("type") + attribute("url") + ">";
            for (int resource = 0; resource < 2; ++resource)
                xml += "<R" + attribute("type") + attribute("file") + attribute("targetpath") + attribute("version") +
                       attribute("failpass") + "/>";
            xml += "</M></L>";
        }
        xml += "</G>";
    }
    return xml + "</Update></TypeDefinition>";
}

// The script elements html.parser finds, each src on a line of its own.
std::string PythonScriptSources(const std::string& html)
{
    const std::string path = std::filesystem::temp_directory_path() / ("lumemit-tags-" + std::to_string(getpid()));
    std::ofstream(path, std::ios::binary) << html;
    // The parser prints every start tag it meets, not just script elements. A name such as
    // "e<f>&g.js" that was written without escaping would open an element of its own and show up
    // as an extra line or a cut src. Python gets the path as its argument and reads the page from
    // that file.
    const std::string command =
        "python3 -c 'import html.parser,sys\n"
        "class P(html.parser.HTMLParser):\n"
        "    def handle_starttag(self, tag, attrs):\n"
        "        sys.stdout.buffer.write((tag + \" \" + dict(attrs).get(\"src\", \"\") + \"\\n\").encode())\n"
        "p = P(convert_charrefs=True)\np.feed(open(sys.argv[1], encoding=\"utf-8\").read())\np.close()' " +
        path;
    std::string found;
    // If the pipe cannot be opened the result stays empty, which does not match the expected list
    // and so fails the test.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            found.append(buffer, read);
        pclose(pipe);
    }
    std::filesystem::remove(path);
    return found;
}

TEST_F(EmitOracle, TypeDefinitionTextsParseAndCompile)
{
    ASSERT_EQ(CreateTemplates(), 1);
    const std::filesystem::path library = std::filesystem::temp_directory_path() /
                                          ("lumemit-typedef-oracle-" + std::to_string(getpid()));
    std::filesystem::create_directories(library / "component");
    // Names as a file system takes them: quotes, backslashes, angle
    // brackets, blanks and non-ASCII letters.
    const std::vector<std::string> names = {"a\"b.js", "c\\d.js", "e<f>&g.js", "h i \xED\x95\x9C.js", "j'k.js"};
    // Base.json names the first two scripts and the modules added below name the other three, so
    // that both ways of listing a script are covered. Together they give all five in the order of
    // names, which the later checks rely on.
    std::ofstream(library / "component/Base.json") << "{\"scripts\":[\"a\\\"b.js\",\"c\\\\d.js\"]}";
    for (const std::string& name : names)
        std::ofstream(library / "component" / name) << "";
    // The library folder and the archive path are process-wide options that the serialiser reads,
    // so they must be set before Serialize and are reset at the end.
    MutableOptions().libraryFolder = X(library.string());
    Inputs in(52142);
    for (int round = 0; round < 20; ++round) {
        // The archive file: another such list under X/ArchiveInfo.
        const std::string archive = TypeDefinitionText(in, {});
        // Takes the inside of the generated text: the start tag is 16 characters long and the end
        // tag 17, so the part to keep starts at 16 and is 33 shorter than the whole.
        std::ofstream(library / "archive.xml") << "<X><ArchiveInfo>" << archive.substr(16, archive.size() - 33)
                                                 << "</ArchiveInfo></X>";
        MutableOptions().archivePath = X((library / "archive.xml").string());
        std::vector<std::string> modules = {"Base.json"};
        modules.insert(modules.end(), names.begin() + 2, names.end());
        TypeDefinitionSource source;
        ASSERT_EQ(source.LoadXml(X(TypeDefinitionText(in, modules)), X("td.xml"), X(in.RawValue())), 1);
        CSerializeTypeDefinition serializer(&source);
        ASSERT_EQ(serializer.Serialize(), 1);

        // Two documents are built per round: the project's update list in the Windows start file
        // and the archive's in the mobile one. The pairs hold pointers to texts inside the
        // serialiser, which outlives the loop.
        for (const auto& [description, number] : {std::pair{&serializer.UpdateDescription(), kTemplateStartWin},
                                                  std::pair{&serializer.ArchiveUpdateDescription(), kTemplateStartAnd}}) {
            Cy_NamedStrArray pairs;
            (void)pairs.SetAt("#{FRAMEWORK}", "\"./lib/framework.js\"");
            (void)pairs.SetAt("#{COMPONENTS}", serializer.ComponentPathList().GetString());
            (void)pairs.SetAt("#{TYPEDEFINITION_RESOURCE}", description->GetString());
            (void)pairs.SetAt("#{FORM_URL_LIST}", "\"./f.js\"");
            (void)pairs.SetAt("#{ARCHIVE_RESOURCE}", "\"files\" : []");
            for (const char* name : {"#{JADL_URL}", "#{JADL_QUICKVIEW_URL}", "#{JADL_ENGINEURL}",
                                     "#{JADL_ENGINESETUPKEY}", "#{JADL_ENGINEVERSION}"})
                (void)pairs.SetAt(name, "x");
            const std::string document = S(FillTemplate(pairs.Get(), number));
            json_error_t error;
            json_t* root = json_loadb(document.data(), document.size(), 0, &error);
            ASSERT_NE(root, nullptr) << error.text << " at line " << error.line << ":\n" << document;
            const json_t* runtime = json_object_get(root, "runtime");
            // The mobile start file lists one script of its own.
            EXPECT_EQ(json_array_size(json_object_get(runtime, "component")),
                      names.size() + (number == kTemplateStartAnd ? 1 : 0));
            // One member for each of win32, android and iphone, as both lists are generated with
            // these three systems.
            EXPECT_EQ(json_object_size(json_object_get(runtime, "resource")), 3u);
            // Index 2 is the third entry of names, with its angle brackets and ampersand
            // unchanged: in JSON they need no escaping, unlike in the script tags checked below.
            // The same index serves both start files, so the mobile file's own script does not
            // come before it.
            EXPECT_STREQ(json_string_value(json_array_get(json_object_get(runtime, "component"), 2)),
                         "./lumetra14lib/component/e<f>&g.js");
            json_decref(root);
            if (round < 2)
                EXPECT_EQ(PythonParses(document), 1) << document;
        }
        // The service lines and the class list are compiled as one text, since neither may leave a
        // string or bracket open for the other.
        EXPECT_EQ(CompileError(S(serializer.ServiceText()) + S(serializer.RegisterClassText())), "")
            << S(serializer.ServiceText()) << S(serializer.RegisterClassText());
        if (round < 2) {
            std::string expected;
            for (const std::string& name : names)
                expected += "script ./lumetra14lib/component/" + name + "\n";
            // Reading the tags back proves more than searching the text would: the names must come
            // out of an HTML parser exactly as they went in, one script per name and in the same
            // order.
            EXPECT_EQ(PythonScriptSources(S(serializer.ScriptTagList())), expected);
        }
    }
    std::filesystem::remove_all(library);
    ResetOptions();
    ClearTemplates();
}

// The sample's style sheet text in the CSS template, as the sheet's unit
// writes it, compiles.
TEST_F(EmitOracle, SampleStyleSheetCompilesInItsTemplate)
{
    ASSERT_EQ(CreateTemplates(), 1);
    const std::string css = FixtureText("../e2e/orders/expected/orders.USER_CSS.js");
    // Guards against an empty fixture, with which the template alone would compile.
    ASSERT_NE(css.find("this._addCss("), std::string::npos);
    Cy_NamedStrArray pairs;
    (void)pairs.SetAt("#{CSS_FILENAME}", "orders.css");
    (void)pairs.SetAt("#{USER_CSS}", css.c_str());
    const std::string filled = S(FillTemplate(pairs.Get(), kTemplateCss));
    // rfind from position 0 tests for a prefix, so the file name comment has to be the very first
    // thing in the sheet.
    EXPECT_EQ(filled.rfind("//CSS=orders.css\n(function()\n", 0), 0u) << filled;
    // The filler indents every line into the function's body.
    EXPECT_NE(filled.find("\n        this._addCss(\"MainFrame\", \"background\", obj, [\"normal\"]);\n"),
              std::string::npos)
        << filled;
    EXPECT_EQ(CompileError(filled), "");
    ClearTemplates();
}

// The global-variables and style serialisers' texts compile for generated
// inputs (style values escaped as the sheet's unit hands them on), and so
// does every committed script slot of the sample application.
TEST_F(EmitOracle, GlobalVariablesAndStyleTextsCompile)
{
    // Counts the scripts seen, so that an empty folder or a renamed extension cannot turn this
    // loop into a check of nothing.
    size_t slots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LUMEMIT_FIXTURES "/../e2e/orders/expected")) {
        if (entry.path().extension() != ".js")
            continue;
        ++slots;
        EXPECT_EQ(CompileError(FixtureText("../e2e/orders/expected/" + entry.path().filename().string())), "")
            << entry.path();
    }
    EXPECT_GE(slots, 2u);
    Inputs in(52127);
    for (int round = 0; round < 200; ++round) {
        const auto attribute = [&in](const char* name) {
            return std::string(" ") + name + "=\"" + S(EscapeXmlText(X(in.RawValue()))) + "\"";
        };
        // One variable has all its attributes and the other just an id, so the texts for absent
        // values are built too. The dataset asks for preloading, so that the preload text gets
        // something to write.
        const std::string xml = "<GlobalVariables><Images><Image" + attribute("id") + attribute("url") +
                                "/></Images><Variable" + attribute("id") + attribute("initval") +
                                attribute("usecookie") + "/><Variable" + attribute("id") + "/><Dataset" +
                                attribute("id") + attribute("url") + " preload=\"true\"/></GlobalVariables>";
        GlobalVariablesSource globals;
        ASSERT_EQ(globals.LoadXml(X(xml), X("g.xml")), 1);
        CSerializeGlobalVariables variables(&globals, nullptr);
        ASSERT_EQ(variables.Serialize(), 1);
        const std::string text = S(variables.ImageText()) + S(variables.VariableText()) + S(variables.DatasetText()) +
                                 S(variables.PreloadText());
        ASSERT_EQ(CompileError(text), "") << xml << "\n" << text;

        // Values as the sheet holds them, through the style-value
        // converters too (an accessibility's quoted texts come back as
        // fields): whatever they hold stays inside its strings.
        StyleSource sheet;
        for (int entry = 0; entry < 3; ++entry) {
            // Half of the values have the shape of an accessibility value with two random quoted
            // texts and an empty one, which gets past the converter's first steps. A random text
            // alone would rarely do so.
            const std::string value = in.Pick(2) ? "button enable all '" + in.RawValue() + "' '" + in.RawValue() + "' ''"
                                                 : in.RawValue();
            // The first selector entry carries a list with one random text and the second an empty
            // list, so both forms of a rule are written. The entry's name is "color" half of the
            // time and an unknown identifier otherwise.
            sheet.entries.push_back(StyleEntry{in.Pick(2) ? X("color") : in.Identifier(), X(value), X("Font"),
                                               {StyleSelectorEntry{X(in.RawValue()), {X(in.RawValue())}},
                                                StyleSelectorEntry{X(in.RawValue()), {}}}});
        }
        // The same sheet is written twice, first with an empty converter that leaves the values as
        // they are, then through ConvertStyleValue.
        for (const bool converted : {false, true}) {
            CSerializeStyle style(&sheet, converted ? StyleValueConverter([](const Cy_XString&, const Cy_XString& value) {
                // The type is taken from the length of the value, not from the generator, so the
                // choice is repeatable and the converter needs no captured state. A value of 7
                // bytes gives 7 % 5 = 2, which is "border". Types and values mostly do not fit
                // together, which is wanted: the output must compile even then.
                static const char* const types[] = {"accessibility", "background", "border", "bordertype", "line"};
                return ConvertStyleValue(X(types[size_t(value.GetLength()) % 5]), value);
            })
                                                    : StyleValueConverter());
            ASSERT_EQ(style.Serialize(), 1);
            ASSERT_EQ(CompileError(S(style.Output())), "") << S(style.Output());
        }
    }
}

}  // namespace EmitOracleTest
