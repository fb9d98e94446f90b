// The page models' scene (PagesScene.h).
#include "tests/options/pages/PagesScene.h"

#include "lumdesignmodel/resources/TiResources.h"
#include "lumide/resources/ModelResources.h"

#include <filesystem>
#include <fstream>

namespace pages_scene {

std::string PagesTest::DefaultConfiguration()
{
    const TiResource* text = lumide::FindModelResource(kTiResourceHtml, lumide::kResConfigure);
    return text ? std::string(reinterpret_cast<const char*>(text->data), text->size) : std::string();
}

void PagesTest::SetUp()
{
    ModelTest::SetUp();
    LoadConfiguration();
}

// The environment is set only after OpenProject(), hence the checks. Both documents are closed
// before the base class tears down its part.
void PagesTest::TearDown()
{
    if (m_site.config)
        m_site.config->Close();
    m_site.config = nullptr;
    if (m_site.environment)
        m_site.environment->Close();
    m_site.environment = nullptr;
    ModelTest::TearDown();
}

void PagesTest::LoadConfiguration(const std::string& text)
{
    Write("lumetra_configure.xml", text.empty() ? DefaultConfiguration() : text);
    if (m_site.config)
        m_site.config->Close();
    // Starts from fresh items, so no option of an earlier load survives into this one.
    m_site.items = CQdOptionItems();
    m_site.config = new CTiFileItem;
    // The leading :: is needed, as this member function hides the global one of the same name.
    ASSERT_EQ(1, ::LoadConfiguration(m_site.config.Get(), m_site.items));
}

void PagesTest::OpenProject(const std::string& body)
{
    std::filesystem::create_directories(Path("app"));
    const std::string project = Path("app/app.jprj");
    Write("app/app.jprj", "<Project/>");
    if (!body.empty()) {
        const std::string path = GetProjectEnvironmentPath(Cy_XString(project.c_str())).GetString();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before OpenProjectEnvironment() runs.
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ProjectEnvironment>" << body
                            << "</ProjectEnvironment>\n";
    }
    m_site.environment = new CQDOptionsFileItem;
    m_site.environment->SetProjectPath(Cy_XString(project.c_str()));
    ASSERT_EQ(1, m_site.environment->OpenProjectEnvironment());
    // The port is built from the plain pointer, so the environment must be set first. The site
    // hands the port out only once projectOpen is true.
    m_site.environmentPort = COptionsFileEnvironment(m_site.environment.Get());
    m_site.projectOpen = true;
}

// Taken from the document in memory, not from the file, and usable only after OpenProject().
std::string PagesTest::EnvironmentText() const
{
    Cy_XString text;
    Cy_XmlNode(m_site.environment->GetRoot()).SaveXML_NODECL(text, 0);
    return text.GetString();
}

}  // namespace pages_scene
