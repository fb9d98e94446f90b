// The archive wizards' path histories: filling stops past its limit and
// takes each path once, the target box offers the default target and the
// deploy path first, and neither of them is ever saved into the history.
#include "lumide/controls/util/ArchiveHistory.h"
#include "lummfc/controls/CComboBox.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

using namespace lumide::controls;

namespace ArchiveHistoryTest {

struct History {
    explicit History(const char* element) : doc(xmlNewDoc(BAD_CAST "1.0"))
    {
        node = xmlNewNode(nullptr, BAD_CAST element);
        xmlDocSetRootElement(doc, node);
    }
    ~History() { xmlFreeDoc(doc); }
    void Add(const char* child, const char* url)
    {
        xmlSetProp(xmlNewChild(node, nullptr, BAD_CAST child, nullptr), BAD_CAST "url", BAD_CAST url);
    }
    std::vector<std::string> Urls() const
    {
        std::vector<std::string> urls;
        for (xmlNode* c = node->children; c != nullptr; c = c->next) {
            xmlChar* url = xmlGetProp(c, BAD_CAST "url");
            urls.emplace_back(reinterpret_cast<const char*>(url));
            xmlFree(url);
        }
        return urls;
    }
    xmlDoc* doc;
    xmlNode* node;
};

std::vector<std::string> Entries(const CComboBox& combo)
{
    std::vector<std::string> out;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString entry;
        combo.GetLBText(i, entry);
        out.push_back(entry.ToUtf8());
    }
    return out;
}

TEST(ArchiveHistorySuite, OutputHistoryFillsOnceInOrderAndStopsPastFive)
{
    History history("archiveoutputpaths");
    for (const char* url : {"/o/1", "/o/2", "/o/1", "/o/3", "/o/4", "/o/5", "/o/6", "/o/7"})
        history.Add("archiveoutputpath", url);
    CComboBox combo;
    combo.AddString(u"/typed");
    FillArchiveOutputPathCombo(&combo, history.node);
    // Inserted from the top; the sixth entry ends the fill.
    EXPECT_EQ(Entries(combo), (std::vector<std::string>{"/o/1", "/o/2", "/o/3", "/o/4", "/o/5", "/typed"}));

    combo.AddString(u"");
    SaveArchiveOutputPathCombo(&combo, history.node);
    // The empty entry is not saved.
    EXPECT_EQ(history.Urls(), (std::vector<std::string>{"/o/1", "/o/2", "/o/3", "/o/4", "/o/5", "/typed"}));
}

TEST(ArchiveHistorySuite, TargetHistoryNeverKeepsTheDefaultOrTheDeployPath)
{
    EXPECT_EQ(GetDefaultArchiveTargetPath(u"/out", u"Shop.jprj"), CString(u"/out/Shop.jprj"));
    EXPECT_EQ(GetDefaultArchiveTargetPath(u"/out/", u"Shop.jprj"), CString(u"/out/Shop.jprj"));
    EXPECT_TRUE(GetDefaultArchiveTargetPath(u"", u"Shop.jprj").IsEmpty());

    const CString defaultTarget = GetDefaultArchiveTargetPath(u"/out", u"Shop.jprj");
    const CString deploy = u"/srv/deploy";
    History history("archivetargetpaths");
    for (const char* url : {"/OUT/shop.jprj", "/t/a", "/t/ab", "/t/b"})
        history.Add("archivetargetpath", url);
    CComboBox combo;
    FillArchiveTargetPathCombo(&combo, defaultTarget, deploy, history.node);
    // The box's prefix search ignores case, so the history's copy of the
    // default stays out; "/t/ab" starts no entry held, so it comes in.
    EXPECT_EQ(Entries(combo), (std::vector<std::string>{"/out/Shop.jprj", "/srv/deploy", "/t/a", "/t/ab", "/t/b"}));
    combo.AddString(u"/OUT/shop.jprj");
    combo.AddString(u"/SRV/DEPLOY");
    SaveArchiveTargetPathCombo(&combo, defaultTarget, deploy, history.node);
    EXPECT_EQ(history.Urls(), (std::vector<std::string>{"/t/a", "/t/ab", "/t/b"}));

    // Past ten entries the fill stops.
    History many("archivetargetpaths");
    for (int i = 0; i < 20; ++i)
        many.Add("archivetargetpath", ("/m/" + std::to_string(100 + i)).c_str());
    CComboBox full;
    FillArchiveTargetPathCombo(&full, defaultTarget, deploy, many.node);
    EXPECT_EQ(full.GetCount(), 11);
}

}  // namespace ArchiveHistoryTest
