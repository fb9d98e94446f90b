// Hunts for crashes, hangs and leaks when a business service's model list
// comes from outside: the input is the service's answer, served over HTTP
// by a small server on 127.0.0.1 in this process and read through the
// service item's own fetch (its byte ceiling and deadline), and Refresh
// Filtered builds
// the tree from it, caches it as "<prefix>.jds" in the project folder and
// resets the filter; the three display-text commands then run over the
// cached list. A refresh that answers 1 without its cache file, or that
// leaves the filter set, aborts.
#include "lumide/fuzz/FuzzFlags.h"
#include "FuzzIdle.h"
#include "FuzzScratch.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/ports/ServicePrompts.h"
#include "lumide/tests/project/doubles/RecordingPorts.h"

#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiServiceItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"

#include <libxml/tree.h>
#include <sanitizer/lsan_interface.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

// The answer every request gets: a 200 with the current input as body.
class AnswerServer {
public:
    // The server's port, started on first use; 0 when no socket.
    static int Port()
    {
        static AnswerServer* server = new AnswerServer;  // lives as long as the process
        return server->m_port;
    }
    static void SetAnswer(std::string body)
    {
        std::lock_guard<std::mutex> hold(Lock());
        Body() = std::move(body);
    }

private:
    AnswerServer()
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        std::thread([listener] {
            for (;;) {
                const int client = ::accept(listener, nullptr, nullptr);
                if (client >= 0)
                    Serve(client);
            }
        }).detach();
    }
    static void Serve(int client)
    {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            const ssize_t got = ::read(client, buffer, sizeof buffer);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<size_t>(got));
        }
        std::string reply;
        {
            std::lock_guard<std::mutex> hold(Lock());
            reply = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\nContent-Length: " +
                    std::to_string(Body().size()) + "\r\n\r\n" + Body();
        }
        for (size_t sent = 0; sent < reply.size();) {
            const ssize_t put = ::write(client, reply.data() + sent, reply.size() - sent);
            if (put <= 0)
                break;
            sent += static_cast<size_t>(put);
        }
        ::close(client);
    }
    static std::mutex& Lock()
    {
        static std::mutex* lock = new std::mutex;
        return *lock;
    }
    static std::string& Body()
    {
        static std::string* body = new std::string;
        return *body;
    }
    int m_port = 0;
};

struct AnsweringPrompts : lumide::project::ServicePrompts {
    bool EnterFilter(std::string& text) override
    {
        text = "sal";
        return true;
    }
    bool ChooseDisplayText(_xmlNode*, std::string& text) override
    {
        text = "model:title";
        return true;
    }
};

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The first item of the type below the item, at any depth.
HTREEITEM FirstOfType(const lumide::project::CQDFilterTreeModel& tree, HTREEITEM item, int type)
{
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
        if (tree.GetItemType(child) == type)
            return child;
        if (HTREEITEM found = FirstOfType(tree, child, type))
            return found;
    }
    return nullptr;
}

AnsweringPrompts& Prompts()
{
    static AnsweringPrompts prompts;
    return prompts;
}

// One model and its tree window for the whole run, as the IDE keeps them
// from one project to the next; each input gets a fresh frame and leaves
// the tree, the project and the type definition as it found them.
lumide::project::CBarProjectModel& KeptModel()
{
    static lumide::project::CBarProjectModel* kept = [] {
        __lsan::ScopedDisabler lifetime;
        auto* made = new lumide::project::CBarProjectModel;
        made->SetServicePrompts(&Prompts());
        // The tree's window is made with its first item, and lives as long
        // as the model.
        made->GetTree().InsertItem("", 0, nullptr, 0, nullptr);
        made->GetTree().DeleteAllItems();
        return made;
    }();
    return *kept;
}

} // namespace

LUMIDE_FUZZ_DEFAULT_FLAGS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumide::project;
    // An answer that does not parse leaves the parser's last error behind.
    const lumide_fuzz::ParseErrorForgottenAtEnd forget;
    const std::string folder = lumide_fuzz::ScratchFolder() + "/p";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    const int port = AnswerServer::Port();
    if (port <= 0)
        return 0;
    AnswerServer::SetAnswer(std::string(reinterpret_cast<const char*>(data), size));
    WriteText(folder + "/td.xml", "<TypeDefinition version=\"1.1\"><Components/><Services><Service prefixid=\"Svc\" "
                                  "type=\"bs\" url=\"http://127.0.0.1:" + std::to_string(port) +
                                  "/svc/\"/></Services></TypeDefinition>");
    WriteText(folder + "/p.jprj", "<Project version=\"1.3\"><TypeDefinition url=\"td.xml\"/><Services>"
                                  "<Service id=\"Svc\" service_list=\"list.xml\"/></Services></Project>");

    // libFuzzer's first call, an empty input before the corpus, counts no
    // coverage: the first two inputs make and tear down a model of their
    // own, so that what that covers counts once; the later ones share the
    // kept model.
    static int calls = 0;
    std::unique_ptr<CBarProjectModel> own;
    if (calls++ < 2) {
        own = std::make_unique<CBarProjectModel>();
        own->SetServicePrompts(&Prompts());
    }
    CBarProjectModel& model = own ? *own : KeptModel();
    project_doubles::RecordingFrame frame;
    model.SetProjectFolder(folder.c_str());
    model.SetFrame(&frame);
    auto& tree = model.GetTree();
    HTREEITEM root = tree.InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
    auto* project = dynamic_cast<CTiProjectItem*>(tree.GetItemData(root));
    if (!project || project->Open(Cy_XString((folder + "/p.jprj").c_str()), 111) != 1)
        std::abort();
    model.SetProjectItem(project);
    if (model.LoadTypeDefinition("td.xml", root) != 1)
        std::abort();
    _xmlNode* services = FirstChildNamed(model.GetTypedefItem()->GetNode(), "Services");
    HTREEITEM svc = services ? tree.InsertItem("Svc", 2, services->children, 0, root) : nullptr;
    auto* service = svc ? dynamic_cast<CTiServiceItem*>(tree.GetItemData(svc)) : nullptr;
    if (!service)
        std::abort();

    tree.SelectItem(svc);
    const int refreshed = model.OnRefreshFiltered();
    if (refreshed == 1) {
        if (!std::filesystem::exists(folder + "/Svc.jds"))
            std::abort();
        if (service->GetLastUrl().Find("?filter=sal") < 0)
            std::abort();
        // The filter was reset: the next fetch asks without it.
        service->Refresh("list.xml");
        if (service->GetLastUrl().Find("?filter") >= 0)
            std::abort();
    }
    // The display texts over the cached list: models, datasets, columns.
    model.OnChooseDisplayText(34551);
    if (HTREEITEM dataset = FirstOfType(tree, svc, 13)) {
        tree.SelectItem(dataset);
        model.OnChooseDisplayText(34552);
        model.OnChooseDisplayText(34553);
    }
    tree.DeleteAllItems();
    model.SetProjectItem(nullptr);
    model.SetTypedefItem(nullptr);
    model.SetFrame(nullptr);
    return 0;
}
