// The files written for a project whose type definition or global
// variables are missing: linked in with their exact bytes, and both
// accepted by xmllint.
#include "lumide/resources/ModelResources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace default_project_files_test {

// An unknown id gives an empty string, so a resource that was not linked in shows up as a failed
// comparison and not as a null access.
std::string Bytes(int id)
{
    const TiResource* resource = lumide::FindModelResource(kTiResourceHtml, id);
    if (!resource)
        return "";
    return std::string(reinterpret_cast<const char*>(resource->data), resource->size);
}

// True only when xmllint exits with 0. A machine without the tool therefore fails the check too,
// as the shell then returns a non-zero status.
bool XmllintAccepts(const std::string& bytes)
{
    std::filesystem::path path = std::filesystem::temp_directory_path() / "lumide-default-project-file.xml";
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before xmllint opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
    std::string command = "xmllint --noout --nonet " + path.string() + " 2>/dev/null";
    int status = std::system(command.c_str());
    std::filesystem::remove(path);
    return status == 0;
}

TEST(ProjectDefaultFiles, GlobalVariables)
{
    std::string bytes = Bytes(lumide::kResDefaultGlobalVariables);
    // This file has a CR LF after the declaration and no line end after the root; the type
    // definition below uses plain LF throughout.
    EXPECT_EQ(bytes, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<GlobalVariables/>");
    EXPECT_TRUE(XmllintAccepts(bytes));
}

TEST(ProjectDefaultFiles, TypeDefinition)
{
    std::string expected = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TypeDefinition version=\"1.1\">\n  <Modules>\n";
    // The whole text is compared at once, so the order of the modules, and of the components
    // below, is part of what is checked.
    for (const char* module : {"CompBase.json", "ComComp.json", "Grid.json", "DeviceAPI.json"})
        expected += std::string("    <Module url=\"") + module + "\"/>\n";
    expected += "  </Modules>\n  <Components>\n";
    // Each id here is also its class name after "lumetra.", so "Div" gives "lumetra.Div". Dataset
    // is added separately because its class is NormalDataset.
    for (const char* id : {"Div", "Button", "PopupDiv", "Combo", "CheckBox", "ListBox", "Edit", "MaskEdit", "TextArea",
                           "Menu", "Tab", "ImageViewer", "Radio", "Calendar", "Static", "Grid", "Spin", "PopupMenu",
                           "GroupBox", "ProgressBar", "Plugin"})
        expected += std::string("    <Component type=\"JavaScript\" id=\"") + id + "\" classname=\"lumetra." + id + "\"/>\n";
    expected += "    <Component type=\"JavaScript\" id=\"Dataset\" classname=\"lumetra.NormalDataset\"/>\n"
                "  </Components>\n  <Services>\n"
                "    <Service prefixid=\"Base\" type=\"form\" url=\"./Base/\" version=\"0\" communicationversion=\"0\"/>\n"
                "  </Services>\n  <Update/>\n</TypeDefinition>\n";
    std::string bytes = Bytes(lumide::kResDefaultTypeDefinition);
    EXPECT_EQ(bytes, expected);
    EXPECT_TRUE(XmllintAccepts(bytes));
    // The editor's default fonts are not in its place.
    EXPECT_NE(Bytes(lumide::kResDefaultFonts), bytes);
    EXPECT_EQ(lumide::kResDefaultFonts, 650);
}

} // namespace default_project_files_test
