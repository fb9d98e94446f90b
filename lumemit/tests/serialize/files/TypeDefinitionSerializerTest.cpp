// The type-definition serialiser over type definitions and module files
// in a temporary library folder: the service lines, the module script
// tags and path list (JSON modules, -M, missing and unreadable modules),
// the registerclass list, the update descriptions of the type definition
// and of an archive file, and the escaping of every value for the syntax
// it lands in.
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"

#include "lumemit/driver/EmitOptions.h"
#include "lumemit/tests/serialize/SerializeTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace TypeDefinitionSerializerTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

struct TypeDefinitionTexts {
    std::string basePath, tags, services, registerClass, update, archiveUpdate, paths;
};

class EmitTypeDefinition : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder.Path() / "lib/component/sub");
        Write("lib/component/Base.json", R"({"scripts":["Button.js","Edit.js"]})");
        Write("lib/component/sub/Grid.json", R"({"scripts":"Grid.js,GridCell.js"})");
        Write("lib/component/Extra.js", "// a plain script\n");
        Write("lib/component/Bad.json", R"({"scripts":["A.js")");
        Write("lib/component/Empty.json", R"({"version":"1"})");
        MutableOptions().libraryFolder = X(folder / "lib");
    }

    void Write(const std::string& relative, const std::string& bytes)
    {
        EmitTestSupport::WriteWholeFile(folder / relative, bytes);
    }

    TypeDefinitionTexts Run(const std::string& body, const std::string& url = "./default_typedef.xml")
    {
        TypeDefinitionSource source;
        EXPECT_EQ(source.LoadXml(X("<TypeDefinition>" + body + "</TypeDefinition>"), X("td.xml"), X(url)), 1);
        CSerializeTypeDefinition serializer(&source);
        EXPECT_EQ(serializer.Serialize(), 1);
        return {S(serializer.ComponentBasePath()), S(serializer.ScriptTagList()),
                S(serializer.ServiceText()),       S(serializer.RegisterClassText()),
                S(serializer.UpdateDescription()), S(serializer.ArchiveUpdateDescription()),
                S(serializer.ComponentPathList())};
    }

    std::string Lib() const { return folder / "lib"; }

    SerializeTestSupport::LogCapture log;
    EmitTestSupport::TempFolder folder;
};

const char kUpdateGroup[] =
    R"(<UpdateGroup systemtype="win32" url="http://u/"><Group type="Engine Files" url="http://u/e/">)"
    R"(<Sub type="Core" url="http://u/e/c/"><Res type="file" file="a.so" targetpath="%ENGINE%" version="1" )"
    R"(failpass="false"/><Res type="file" file="b\c.so"/></Sub></Group></UpdateGroup>)";

const char kUpdateText[] =
    "\"windows\" : {\n    \"updateurl\" : \"http://u/\",\n    \"engine_files\" : {\n        \"updateurl\" : "
    "\"http://u/e/\",\n        \"core\" : {\n            \"updateurl\" : \"http://u/e/c/\",\n            "
    "\"resources\" :\n            [{\"type\" : \"file\", \"file\" : \"a.so\", \"targetpath\" : \"%ENGINE%\", "
    "\"version\" : \"1\", \"failpass\" : \"false\"},\n             {\"type\" : \"file\", \"file\" : "
    "\"b\\\\c.so\", \"targetpath\" : \"\", \"version\" : \"\", \"failpass\" : \"\"}]\n        }\n    }\n}";

}  // namespace TypeDefinitionSerializerTest

using namespace TypeDefinitionSerializerTest;

TEST_F(EmitTypeDefinition, ServicesWithAndWithoutCodePage)
{
    const TypeDefinitionTexts texts =
        Run(R"(<Services><Service prefixid="svc" type="xml" url="http://127.0.0.1:8080/svc/" cachelevel="none" )"
            R"(version="0" communicationversion="0"/><Other prefixid="f" codepage="utf-8" language="ko"/></Services>)"
            R"(<Services><Service prefixid="ignored"/></Services>)");
    EXPECT_EQ(texts.basePath, "./lumetra14lib/component/");
    EXPECT_EQ(texts.services,
              "this._addService(\"./default_typedef.xml\", \"svc\", \"xml\", \"http://127.0.0.1:8080/svc/\", "
              "\"none\", null, \"\", \"0\", \"0\");\n"
              "this._addService(\"./default_typedef.xml\", \"f\", \"\", \"\", \"\", \"utf-8\", \"ko\", \"\", \"\");\n");
    // Nothing else was asked for.
    EXPECT_EQ(texts.tags, "");
    EXPECT_EQ(texts.paths, "");
    EXPECT_EQ(texts.update, "");
    EXPECT_EQ(texts.registerClass, "var registerclass = [\n];");
}

TEST_F(EmitTypeDefinition, ModulesGiveTagsAndPaths)
{
    const std::string modules =
        R"(<Modules><Module url="Base.json"/><Module url="sub/Grid.json"/><Module url="Extra.js"/></Modules>)";
    const TypeDefinitionTexts texts = Run(modules);
    EXPECT_EQ(texts.tags,
              "\t<script type=\"text/javascript\" src=\"./lumetra14lib/component/Button.js\"></script>\n"
              "\t<script type=\"text/javascript\" src=\"./lumetra14lib/component/Edit.js\"></script>\n"
              "\t<script type=\"text/javascript\" src=\"./lumetra14lib/component/sub/Grid.js\"></script>\n"
              "\t<script type=\"text/javascript\" src=\"./lumetra14lib/component/sub/GridCell.js\"></script>\n"
              "\t<script type=\"text/javascript\" src=\"./lumetra14lib/component/Extra.js\"></script>\n");
    EXPECT_EQ(texts.paths, " \"./lumetra14lib/component/Button.js\",\n \"./lumetra14lib/component/Edit.js\",\n"
                           " \"./lumetra14lib/component/sub/Grid.js\",\n"
                           " \"./lumetra14lib/component/sub/GridCell.js\",\n \"./lumetra14lib/component/Extra.js\"");
    EXPECT_EQ(log.Lines(), "");

    // The merged framework names each JSON module's own script.
    MutableOptions().mergedFramework = true;
    EXPECT_EQ(Run(modules).paths, " \"./lumetra14lib/component/Base.js\",\n \"./lumetra14lib/component/sub/Grid.js\",\n"
                                  " \"./lumetra14lib/component/Extra.js\"");

    // A "/" after -B counts once.
    MutableOptions().mergedFramework = false;
    MutableOptions().libraryFolder = X(Lib() + "/");
    EXPECT_EQ(Run(modules).tags, texts.tags);
}

TEST_F(EmitTypeDefinition, ModulesMissingUnreadableOrWithoutScripts)
{
    const TypeDefinitionTexts texts = Run(R"(<Modules><Module url="Nope.json"/><Module url="Bad.json"/>)"
                            R"(<Module url="Empty.json"/><Module url="Extra.js"/></Modules>)");
    EXPECT_EQ(log.Lines(), "[Error:] Not Found Module: " + Lib() + "/component/Nope.json\n" +
                               "[Error:] Failed Reading Module: " + Lib() + "/component/Bad.json\n");
    EXPECT_EQ(texts.tags, "\t<script type=\"text/javascript\" src=\"./lumetra14lib/component/Extra.js\"></script>\n");
    EXPECT_EQ(texts.paths, " \"./lumetra14lib/component/Extra.js\"");

    // Modules that give no name leave both lists empty.
    const TypeDefinitionTexts none = Run(R"(<Modules><Module url="Empty.json"/></Modules>)");
    EXPECT_EQ(none.tags, "");
    EXPECT_EQ(none.paths, "");
}

TEST_F(EmitTypeDefinition, ModulesOutsideTheComponentFolderAreRefused)
{
    Write("lib/Outside.json", R"({"scripts":["Stolen.js"]})");
    Write("elsewhere/Evil.json", R"({"scripts":["Evil.js"]})");
    std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "lib/component/link");
    const TypeDefinitionTexts texts =
        Run(R"(<Modules><Module url="../../etc/x.json"/><Module url="sub/../../Outside.json"/>)"
            R"(<Module url="link/Evil.json"/><Module url="/etc/passwd"/><Module url="sub/../Extra.js"/></Modules>)");
    const std::string root = std::filesystem::weakly_canonical(folder.Path()).string();
    EXPECT_EQ(log.Lines(), "[Error:] Module outside the component folder: ../../etc/x.json (" + root + "/etc/x.json)\n"
                           "[Error:] Module outside the component folder: sub/../../Outside.json (" + root +
                               "/lib/Outside.json)\n"
                               "[Error:] Module outside the component folder: link/Evil.json (" + root +
                               "/elsewhere/Evil.json)\n"
                               "[Error:] Module outside the component folder: /etc/passwd (/etc/passwd)\n");
    EXPECT_EQ(texts.paths, " \"./lumetra14lib/component/sub/../Extra.js\"");
}

TEST_F(EmitTypeDefinition, ModulesWithoutLibraryFolderReadBesideTheProgram)
{
    MutableOptions().libraryFolder = Cy_XString();
    const std::string folder = S(ComponentModuleFolder());
    EXPECT_EQ(folder, std::filesystem::read_symlink("/proc/self/exe").parent_path().string() +
                          "/lumetra14lib/component/");
    (void)Run(R"(<Modules><Module url="NoSuchModule.json"/></Modules>)");
    EXPECT_EQ(log.Lines(), "[Error:] Not Found Module: " + folder + "NoSuchModule.json\n");
}

TEST_F(EmitTypeDefinition, RegisterClassList)
{
    const TypeDefinitionTexts texts = Run(R"(<Components><Component id="Button" classname="Button" type="JavaScript"/>)"
                            R"(<Component id="Grid" classname="Grid" type="BIN" module="lumsheet"/></Components>)");
    EXPECT_EQ(texts.registerClass, "var registerclass = [\n\t\t{\"id\":\"Button\", \"classname\":\"Button\", "
                                   "\"type\":\"JavaScript\"},\n\t\t{\"id\":\"Grid\", \"classname\":\"Grid\", "
                                   "\"type\":\"BIN\"},\n];");
}

TEST_F(EmitTypeDefinition, UpdateGroups)
{
    EXPECT_EQ(Run(std::string("<Update>") + kUpdateGroup + "</Update>").update, kUpdateText);

    // "iphone" is written "ios"; a group without attributed resources is
    // left out without a separator, also as the last one.
    const std::string second =
        R"(<G systemtype="iPhone" url="i"><L type="App" url="a"><M type="Main Part Two" url="m">)"
        R"(<R type="zip"/></M><Empty/></L><NoChildren/></G>)";
    const std::string empty = R"(<G systemtype="android"><L><M><R/></M></L></G><G systemtype="x"/>)";
    const TypeDefinitionTexts texts = Run("<Update>" + empty + kUpdateGroup + empty + second + empty + "</Update>");
    EXPECT_EQ(texts.update, std::string(kUpdateText) +
                                ",\n\"ios\" : {\n    \"updateurl\" : \"i\",\n    \"app\" : {\n        \"updateurl\" : "
                                "\"a\",\n        \"main_part two\" : {\n            \"updateurl\" : \"m\",\n"
                                "            \"resources\" :\n            [{\"type\" : \"zip\", \"file\" : \"\", "
                                "\"targetpath\" : \"\", \"version\" : \"\", \"failpass\" : \"\"}]\n        }\n"
                                "    }\n}");
    EXPECT_EQ(Run("<Update>" + empty + "</Update>").update, "");
    EXPECT_EQ(texts.archiveUpdate, "");
}

TEST_F(EmitTypeDefinition, ArchiveUpdate)
{
    Write("archive.xml",
          R"(<X><ArchiveInfo><Update><G systemtype="android" url="u" timeout="30" retry="3" autoupdate="true">)"
          R"(<L type="E" url="e"><M type="C" url="c"><R type="file" file="a"/><R type="file" file="b"/></M>)"
          R"(</L></G><G systemtype="win32" url="w" timeout="" retry="1"><L type="E"><M type="C"><R file="w"/>)"
          R"(</M></L></G></Update></ArchiveInfo></X>)");
    MutableOptions().archivePath = X(folder / "archive.xml");
    const TypeDefinitionTexts texts = Run(std::string("<Update>") + kUpdateGroup + "</Update>");
    EXPECT_EQ(texts.update, kUpdateText);
    EXPECT_EQ(texts.archiveUpdate,
              "\"android\" : {\n    \"updateurl\" : \"u\",\n    \"timeout\" : \"30\",\n    \"retry\" : \"3\",\n"
              "    \"autoupdate\" : \"true\",\n    \"e\" : {\n        \"updateurl\" : \"e\",\n        \"c\" : {\n"
              "            \"updateurl\" : \"c\",\n            \"resources\" :\n            [{\"type\" : \"file\", "
              "\"file\" : \"a\", \"targetpath\" : \"\", \"version\" : \"\", \"failpass\" : \"\"},\n           "
              "{\"type\" : \"file\", \"file\" : \"b\", \"targetpath\" : \"\", \"version\" : \"\", \"failpass\" : "
              "\"\"}]\n        }\n    }\n},\n"
              "\"windows\" : {\n    \"updateurl\" : \"w\",\n    \"retry\" : \"1\",\n    \"e\" : {\n        "
              "\"updateurl\" : \"\",\n        \"c\" : {\n            \"updateurl\" : \"\",\n            \"resources\" "
              ":\n            [{\"type\" : \"\", \"file\" : \"w\", \"targetpath\" : \"\", \"version\" : \"\", "
              "\"failpass\" : \"\"}]\n        }\n    }\n}");

    // Unreadable, not XML, or without the two elements: empty, no message.
    Write("text.xml", "not <xml");
    Write("other.xml", "<X><Update><G systemtype=\"a\"><L><M><R a=\"1\"/></M></L></G></Update></X>");
    for (const std::string name : {"missing.xml", "text.xml", "other.xml"}) {
        MutableOptions().archivePath = X(folder / name);
        EXPECT_EQ(Run("").archiveUpdate, "") << name;
    }
    EXPECT_EQ(log.Lines(), "");
}

TEST_F(EmitTypeDefinition, ValuesEscapedForTheirSyntax)
{
    std::filesystem::create_directories(folder.Path() / "lib/component/q\"<");
    std::filesystem::create_directories(folder.Path() / "lib/component/w");
    Write("lib/component/q\"</M.json", R"({"scripts":["a\"b.js","c<e.js"]})");
    Write("lib/component/w/x.js", "");
    const TypeDefinitionTexts texts = Run(
        R"(<Services><Service prefixid="p&quot;\&lt;" type="t" url="u&quot;" cachelevel="c" codepage="\"/></Services>)"
        R"(<Modules><Module url="q&quot;&lt;/M.json"/><Module url="w\x.js"/></Modules>)"
        R"(<Components><Component id="i&quot;" classname="c\" type="&lt;/script>"/></Components>)"
        R"(<Update><G systemtype="s&quot;\" url="u&quot;"><L type="l\ &quot;" url="\"><M type="m&quot;" )"
        R"(url="v"><R type="t&quot;\" file="f&quot;" targetpath="\" version="&lt;" failpass="x"/></M></L></G></Update>)",
        "./t\"d.xml");
    EXPECT_EQ(texts.services, "this._addService(\"./t\\\"d.xml\", \"p\\\"\\\\<\", \"t\", \"u\\\"\", \"c\", \"\\\\\", "
                              "\"\", \"\", \"\");\n");
    EXPECT_EQ(texts.tags, "\t<script type=\"text/javascript\" src=\"./lumetra14lib/component/q&quot;&lt;/"
                          "a&quot;b.js\"></script>\n\t<script type=\"text/javascript\" src=\"./lumetra14lib/"
                          "component/q&quot;&lt;/c&lt;e.js\"></script>\n\t<script type=\"text/javascript\" "
                          "src=\"./lumetra14lib/component/w\\x.js\"></script>\n");
    EXPECT_EQ(texts.paths, " \"./lumetra14lib/component/q\\\"</a\\\"b.js\",\n"
                           " \"./lumetra14lib/component/q\\\"</c<e.js\",\n \"./lumetra14lib/component/w\\\\x.js\"");
    EXPECT_EQ(log.Lines(), "");
    EXPECT_EQ(texts.registerClass,
              "var registerclass = [\n\t\t{\"id\":\"i\\\"\", \"classname\":\"c\\\\\", \"type\":\"</script>\"},\n];");
    EXPECT_EQ(texts.update, "\"s\\\"\\\\\" : {\n    \"updateurl\" : \"u\\\"\",\n    \"l\\\\_\\\"\" : {\n        "
                            "\"updateurl\" : \"\\\\\",\n        \"m\\\"\" : {\n            \"updateurl\" : \"v\",\n"
                            "            \"resources\" :\n            [{\"type\" : \"t\\\"\\\\\", \"file\" : "
                            "\"f\\\"\", \"targetpath\" : \"\\\\\", \"version\" : \"<\", \"failpass\" : \"x\"}]\n"
                            "        }\n    }\n}");
}
