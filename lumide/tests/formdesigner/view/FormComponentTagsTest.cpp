// The tag a component's element is written under, in a project whose type
// definition declares the button class under another id ("Knob"): a
// component inserted on the canvas is saved under that id, a container made
// from an element finds its children's elements by it, and the dataset
// binding's list of bindable objects names it, as the form loader reads it.
#include "tests/formdesigner/view/FormViewScene.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace form_component_tags_test {

constexpr char kTypeDefinition[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<TypeDefinition version="1.1">
  <Components>
    <Component id="Knob" classname="Button" type="BIN" module="lumwidgets"/>
    <Component id="Div" classname="Div" type="BIN" module="lumwidgets"/>
  </Components>
</TypeDefinition>
)";

constexpr char kForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="panel" left="0" top="0" width="520" height="360">
    <Layouts>
      <Layout>
        <Knob id="Knob00" left="20" top="20" width="90" height="30" text="k"/>
      </Layout>
    </Layouts>
  </Form>
</FDL>
)";

// A container with a child, as a paste or an undone delete brings it.
constexpr char kDivElement[] = R"(<Div id="Div00" left="20" top="80" width="240" height="120">
  <Layouts>
    <Layout>
      <Knob id="Knob01" left="10" top="10" width="90" height="30" text="in"/>
    </Layout>
  </Layouts>
</Div>)";

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

}  // namespace form_component_tags_test

namespace tags = form_component_tags_test;

class FormComponentTags : public form_design_view_test::FormViewFixture {
protected:
    void SetUp() override
    {
        FormViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        const std::string project = Path("tags") + "/";
        std::filesystem::create_directories(project);
        path = project + "panel.jfdl";
        std::ofstream(path, std::ios::binary) << tags::kForm;
        view = OpenOverDesignTools(project, tags::kTypeDefinition, "panel.jfdl", path);
        ASSERT_NE(view, nullptr) << outputLines;
        form = view->GetDesignForm();
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->GetComponentObject(Cy_XString("Knob00")), nullptr) << outputLines;
    }
    std::string SavedText()
    {
        EXPECT_EQ(view->SaveToFile(CString(path.c_str()), TRUE), TRUE) << outputLines;
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    std::string path;
    CFormDesignView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
};

TEST_F(FormComponentTags, AnInsertedComponentIsSavedUnderItsComponentId)
{
    Cy_Object* made = form->CreateComponent(Cy_XString("Button"), 250, 200, nullptr);
    ASSERT_NE(made, nullptr);
    const std::string saved = SavedText();
    EXPECT_NE(saved.find(std::string("<Knob id=\"") + made->GetName() + "\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("<Button"), std::string::npos) << saved;
}

// The container's element comes with its child's: the child is found by
// its tag and id, not written a second time under another tag.
TEST_F(FormComponentTags, AContainerMadeFromAnElementFindsItsChildsElement)
{
    xmlDocPtr doc = xmlReadMemory(tags::kDivElement, int(sizeof(tags::kDivElement) - 1), nullptr, nullptr, 0);
    ASSERT_NE(doc, nullptr);
    Cy_XmlNode node(xmlDocGetRootElement(doc));
    Cy_Object* div = form->CreateComponent(&node, nullptr, 1);
    xmlFreeDoc(doc);
    ASSERT_NE(div, nullptr) << outputLines;
    ASSERT_NE(div->GetChildObject("Knob01"), nullptr);
    const std::string saved = SavedText();
    EXPECT_EQ(tags::Occurrences(saved, "Knob01"), 1u) << saved;
    EXPECT_NE(saved.find("<Knob id=\"Knob01\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("<Button"), std::string::npos) << saved;
}

TEST_F(FormComponentTags, TheBindableObjectsAreKeyedByComponentId)
{
    lumide::formbindings::NamedObjects objects;
    ASSERT_GT(lumide::formbindings::ListBindableObjects(form, nullptr, Cy_XString(), objects), 0);
    std::vector<std::string> keys;
    for (const auto& entry : objects)
        keys.emplace_back(entry.first.GetString());
    EXPECT_EQ(keys, (std::vector<std::string>{"Knob00 (Knob)", "QdForm (Form)"}));
}
