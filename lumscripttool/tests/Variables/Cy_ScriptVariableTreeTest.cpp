// The variable tree of editor texts: what the scan hangs into a root for
// each kind of declaration, where it stops, how two texts share one root,
// and the nesting bound that keeps hostile text off the stack.
#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"
#include "lumscripttool/Variables/Cy_ScriptVariableScan.h"

#include "lumbase/ScriptLib/Cy_ParseUtil.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Scans text as file into root (a new one when null), through the
// converter module as the IDE's views do.
Cy_ScriptVariableNodePtr Scan(const std::string& text, const char* file = "Form1.jfdl",
                              Cy_ScriptVariableNodePtr root = nullptr)
{
    if (!root)
        root = new Cy_ScriptVariableNode;
    Cy_ObjectPtrT<Cy_ScriptCompileModule> module(new Cy_ScriptCompileModule);
    module->SetScriptInfo(Cy_XString(file), text.c_str(), int(text.size()), 0, 0);
    EXPECT_EQ(module->ParseScriptVariables(root), 0);
    return root;
}

// "kind name:type(children)", children joined by ", ".
std::string Dump(const Cy_ScriptVariableNode& node);

std::string DumpChildren(const Cy_ScriptVariableNode& node)
{
    std::string out;
    for (int i = 0; i < node.GetChildNodeCount(); ++i) {
        if (i)
            out += ", ";
        out += Dump(*node.GetChildNode(i));
    }
    return out;
}

std::string Dump(const Cy_ScriptVariableNode& node)
{
    std::string out = std::to_string(node.m_kind);
    if (!node.m_name.IsEmpty())
        out += std::string(" ") + node.m_name.GetString();
    if (!node.m_type.IsEmpty())
        out += std::string(":") + node.m_type.GetString();
    if (node.GetChildNodeCount())
        out += "(" + DumpChildren(node) + ")";
    return out;
}

struct TreeCase {
    const char* text;
    const char* tree;  // the root's children
};

TEST(ScriptVariableTree, EachDeclarationHangsWhereTheTextPutsIt)
{
    const TreeCase cases[] = {
        {"", "-1"},
        {"// only a comment\n", "-1"},
        {"var n : Number = 1;", "-1, 1 n:Number"},
        {"var f = getForm();", "-1, 1 f:getForm"},
        // `new` ends the initializer; the call's "(" then opens a level of its own.
        {"var ds = new Dataset();", "-1, 1 ds, -1"},
        {"var ds : lumetra.Dataset;", "-1, 1 ds:Dataset"},
        {"var a, b : String, c = x(y)(z), d = e;", "-1, 1 a, 1 b:String, 1 c:x, 1 d:e"},
        {"let y = q;", "-1, 2 y:q"},
        {"this.fn = function(a, b) {}", "-1, 3 fn(6 a, 6 b, -1)"},
        {"obj.fn = function() {}", "-1, 3 obj.fn(-1)"},
        {"f = function g(p) {}", "-1, 3 f(6 p, -1)"},
        {"function f(a : x.Y, b : Z) : String { var inner; }", "-1, 3 f:String(6 a:x.Y, 6 b:Z, -1, 1 inner)"},
        // The language's type words are reserved words to the tokenizer.
        {"function f(a, b:int, c:boolean) : double {}", "-1, 3 f:double(6 a, 6 b:int, 6 c:boolean, -1)"},
        {"function get v() {} function set v(x) {}", "-1, 9 v(-1), 10 v(6 x, -1)"},
        {"o.get = function w() {}", "-1, 9 w(-1)"},
        {"function get() {}", "-1, 3 get(-1)"},
        {"class B extends A implements I { var x; function m() {} }", "-1, 4 B(7 A, -1, 1 x, 3 m(-1))"},
        {"{ var x; }", "-1, 5(-1, 1 x)"},
        {"if (a) { var x; }", "-1, -1, 5(-1, 1 x)"},
        // An anonymous function reads as a group and a block.
        {"(function() { var x; })();", "-1, -1, -1, 5(-1, 1 x), -1"},
        {"var r = /[(]/; var z;", "-1, 1 r, 1 z"},
        // A "/" after a word or mark that ends no operand starts an expression.
        {"function f() { return /}/; } var z;", "-1, 3 f(-1), 1 z"},
        {"var a = g(1, /)/); var z;", "-1, 1 a:g, 1 z"},
        {"var a; throw /}/; var z;", "-1, 1 a, 1 z"},
        {"switch (k) { case /}/: var z; }", "-1, -1, 5(-1, 1 z)"},
        {"var q = n / 2; var z = (m) / 2 / 1;", "-1, 1 q:n, 1 z"},
        {"x = [function() { var hidden; }, '(']; var after;", "-1, 1 after"},
        {"var a; ) var b;", "-1, 1 a"},
        {"var a; } var b;", "-1, 1 a"},
        {"var s = \"open", "-1, 1 s"},
        {"var ok; s = 'open\nvar lost;", "-1, 1 ok"},
        // A number the tokenizer reads as empty ends the scan like an error.
        {"var ok; x = 0x; var lost;", "-1, 1 ok"},
    };
    for (const TreeCase& c : cases) {
        const Cy_ScriptVariableNodePtr root = Scan(c.text);
        EXPECT_EQ(DumpChildren(*root), c.tree) << c.text;
        EXPECT_EQ(root->m_fileName, "Form1.jfdl");
    }
}

TEST(ScriptVariableTree, NodesCarryTheirPositionsFileNamesAndParents)
{
    const std::string text = "var a;\nfunction f(p) {\n  var q;\n}\n";
    const Cy_ScriptVariableNodePtr root = Scan(text, "lib::a.jjs");
    ASSERT_EQ(root->GetChildNodeCount(), 3);
    const Cy_ScriptVariableNode* a = root->GetChildNode(1);
    const Cy_ScriptVariableNode* f = root->GetChildNode(2);
    ASSERT_EQ(f->GetChildNodeCount(), 3);
    const Cy_ScriptVariableNode* p = f->GetChildNode(0);
    const Cy_ScriptVariableNode* scope = f->GetChildNode(1);
    const Cy_ScriptVariableNode* q = f->GetChildNode(2);
    EXPECT_EQ(root->GetChildNode(0)->m_position, 0);
    EXPECT_EQ(a->m_position, int(text.find("a;")));
    EXPECT_EQ(f->m_position, int(text.find("f(")));
    EXPECT_EQ(p->m_position, int(text.find("p)")));
    EXPECT_EQ(scope->m_position, 0);
    EXPECT_EQ(q->m_position, int(text.find("q;")));
    for (const Cy_ScriptVariableNode* node : {a, f, p, scope, q})
        EXPECT_EQ(node->m_fileName, "lib::a.jjs");
    EXPECT_EQ(q->m_parent, f);
    EXPECT_EQ(Cy_ScriptVariableNode::GetRootNode(q), root.Get());
    EXPECT_EQ(Cy_ScriptVariableNode::GetRootNode(nullptr), nullptr);

    const Cy_ScriptVariableNodePtr blocks = Scan("obj.fn = function() {}\n{ }");
    EXPECT_EQ(blocks->GetChildNode(1)->m_position, 0);  // the object's start
    EXPECT_EQ(blocks->GetChildNode(2)->m_position, int(std::string("obj.fn = function() {}\n{").size()));
    EXPECT_EQ(blocks->GetChildNode(2)->m_kind, CY_SCRIPTVAR_BLOCK);
}

// A body ends just past its "}"; one the text never closes has the open
// end (an inner body closed at the very end of the text too); a node
// without a body has no end.
TEST(ScriptVariableTree, BodiesEndPastTheirCloser)
{
    const std::string text = "class B extends A { function m() { } }\nvar v;\nclass O { {}";
    const Cy_ScriptVariableNodePtr root = Scan(text);
    ASSERT_EQ(root->GetChildNodeCount(), 4);
    const Cy_ScriptVariableNode* b = root->GetChildNode(1);
    EXPECT_EQ(b->m_end, int(text.find("\nvar")));
    const Cy_ScriptVariableNode* m = b->GetChildNode(b->GetChildNodeCount() - 1);
    ASSERT_EQ(m->m_kind, CY_SCRIPTVAR_FUNCTION);
    EXPECT_EQ(m->m_end, int(text.find(" }\n")));
    EXPECT_EQ(b->GetChildNode(0)->m_end, -1);  // the base class
    EXPECT_EQ(root->GetChildNode(2)->m_end, -1);
    const Cy_ScriptVariableNode* o = root->GetChildNode(3);
    EXPECT_EQ(o->m_end, CY_SCRIPTVAR_OPEN_END);
    EXPECT_EQ(o->GetChildNode(o->GetChildNodeCount() - 1)->m_end, int(text.size()));

    const std::string blocks = "{ { } }x";
    const Cy_ScriptVariableNodePtr nested = Scan(blocks);
    const Cy_ScriptVariableNode* outer = nested->GetChildNode(1);
    EXPECT_EQ(outer->m_end, int(blocks.size()) - 1);
    EXPECT_EQ(outer->GetChildNode(1)->m_end, int(blocks.find("} }")) + 1);
}

TEST(ScriptVariableTree, TwoTextsShareARootAndLeaveItSeparately)
{
    Cy_ScriptVariableNodePtr root = Scan("var a1; var dup;", "A.jfdl");
    Scan("var b1; var dup;", "B.jjs", root);
    EXPECT_EQ(DumpChildren(*root), "-1, 1 a1, 1 dup, -1, 1 b1, 1 dup");

    root->DeleteByName(Cy_XString("dup"));
    EXPECT_EQ(DumpChildren(*root), "-1, 1 a1, -1, 1 b1, 1 dup");
    EXPECT_EQ(root->GetChildNode(4)->m_fileName, "B.jjs");
    root->DeleteByName(Cy_XString("none"));
    EXPECT_EQ(root->GetChildNodeCount(), 5);

    root->DeleteByURL(Cy_XString("A.jfdl"));
    EXPECT_EQ(DumpChildren(*root), "-1, 1 b1, 1 dup");
    for (int i = 0; i < root->GetChildNodeCount(); ++i)
        EXPECT_EQ(root->GetChildNode(i)->m_fileName, "B.jjs");

    // A node held outside the tree outlives its place without a parent.
    Cy_ScriptVariableNodePtr kept = root->GetChildNode(1);
    root->DeleteByURL(Cy_XString("B.jjs"));
    EXPECT_EQ(root->GetChildNodeCount(), 0);
    EXPECT_EQ(kept->m_parent, nullptr);
    EXPECT_EQ(kept->GetRootNode(), kept.Get());
    EXPECT_EQ(kept->GetRefCount(), 1);

    Scan("function f(p) {}", "C.jjs", root);
    Cy_ScriptVariableNodePtr parameter = root->GetChildNode(1)->GetChildNode(0);
    root->Clear();
    EXPECT_EQ(root->GetChildNodeCount(), 0);
    EXPECT_TRUE(root->m_fileName.IsEmpty());
    EXPECT_EQ(parameter->GetRootNode(), parameter.Get());  // its function is gone
}

TEST(ScriptVariableTree, ANullNodeIsRefused)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    module->SetScriptInfo(Cy_XString("x"), "var a;", 6, 0, 0);
    EXPECT_EQ(CyScriptParseVariables(*module, nullptr), -1);
}

// The node list answers for its own type and the object-array types.
TEST(ScriptVariableTree, TheNodeListIsAnObjectArray)
{
    Cy_ObjectPtrT<Cy_ScriptVariableNodeArrayObject> list(new Cy_ScriptVariableNodeArrayObject);
    EXPECT_STREQ(list->GetTypeName(), "ScriptVariableNodeArray");
    EXPECT_TRUE(list->IsInstanceOf("ScriptVariableNodeArray"));
    EXPECT_TRUE(list->IsInstanceOf(Cy_ObjectArrayObject::_TypeCode()));
    EXPECT_TRUE(list->IsInstanceOf("ObjectArray"));
    EXPECT_TRUE(list->IsInstanceOf(Cy_ArrayObject::_TypeCode()));
    EXPECT_TRUE(list->IsInstanceOf("ArrayBase"));
}

// An editor text of endless openers must not run the stack out: the scan
// follows 100 nested levels and stops at the next one with what it has.
TEST(ScriptVariableTree, NestingStopsTheScanAtTheCompilersBound)
{
    const int limit = CY_SCRIPT_VARIABLE_NESTING_LIMIT;
    EXPECT_EQ(limit, 100);
    for (const char* pair : {"()", "{}"}) {
        const auto nested = [&](int depth) {
            return std::string(size_t(depth), pair[0]) + " var deep; " + std::string(size_t(depth), pair[1]) +
                   " var after;";
        };
        const std::string reached = DumpChildren(*Scan(nested(limit)));
        EXPECT_NE(reached.find("1 deep"), std::string::npos) << pair;
        EXPECT_NE(reached.find("1 after"), std::string::npos) << pair;
        const std::string stopped = DumpChildren(*Scan(nested(limit + 1)));
        EXPECT_EQ(stopped.find("1 deep"), std::string::npos) << pair;
        EXPECT_EQ(stopped.find("1 after"), std::string::npos) << pair;
    }

    const Cy_ScriptVariableNodePtr parens = Scan(std::string(100000, '(') + " var after;");
    // One scope start for the root and one for each level followed.
    EXPECT_EQ(parens->GetChildNodeCount(), limit + 1);
    const Cy_ScriptVariableNodePtr braces = Scan("var before; " + std::string(100000, '{'));
    int depth = 0;
    for (const Cy_ScriptVariableNode* node = braces.Get(); node->GetChildNodeCount(); ++depth)
        node = node->GetChildNode(node->GetChildNodeCount() - 1);
    EXPECT_EQ(depth, limit + 1);  // each block and its scope start
    EXPECT_EQ(braces->GetChildNode(1)->m_name, "before");

    const std::string bodies = [] {
        std::string text;
        for (int i = 0; i < 20000; ++i)
            text += "function f() { class C { ";
        return text;
    }();
    EXPECT_GT(Scan(bodies)->GetChildNodeCount(), 1);
}

// The one-level scan on a tokenizer the caller set: it stops at the ")"
// that closes its level and leaves the tokenizer after it.
TEST(ScriptVariableTree, OneLevelEndsAtItsCloser)
{
    const std::string text = "a, b : T) var c;";
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    module->SetScriptInfo(Cy_XString("m"), text.c_str(), int(text.size()), 0, 0);
    Cy_ParseUtil tokenizer;
    tokenizer.Set(text.c_str(), int(text.size()), nullptr, 0);
    Cy_ScriptVariableNodePtr node(new Cy_ScriptVariableNode);
    EXPECT_EQ(CyScriptParseVariableLevel(*module, tokenizer, node), 0);
    EXPECT_EQ(DumpChildren(*node), "-1");
    EXPECT_EQ(tokenizer.m_offset, int(text.find(')')) + 1);
    EXPECT_EQ(node->GetChildNode(0)->m_fileName, "m");
}

}  // namespace
