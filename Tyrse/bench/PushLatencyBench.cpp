// How long a pushed record takes from the server's socket to the form's
// callback, on a UI thread that is otherwise idle: a form holding a Tyrse
// on the single channel and a dataset of one row (the dataset class from
// lumwidgets, loaded by name), registered for "MKDT" key "A0000" with the
// callback "onPrice"; a server thread on a loopback port that answers the
// session's requests and, each time the UI thread asks for one, writes one
// keyed "MKDT" frame updating the row's price.
//
// Each sample is the time from just before the frame's write to the moment
// the UI thread, which has nothing else to do and looks for messages
// without pause, sees the callback's count go up after the message that
// carried the item: an upper bound of the road (receive thread, receive
// queue, the hand-off to the UI thread, the decoding, the dataset write
// and the script call). The price written is checked each time. Printed
// are the median, the p99 and the largest sample (the goal: p99 under
// 2 ms).
//
//   Tyrse_latency_bench [samples]      (2,000 by default, after 100 unmeasured)
#include "Cy_BenchKit.h"
#include "Tyrse/Object/Cy_PushObject.h"

#include "lumbase/net/Cy_Socket.h"
#include "lumbase/io/Cy_Compress.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/module/Module.h"
#include "platform/net/Socket.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using cy_bench::Fail;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUp = 100;
constexpr const char* kLayouts =
    "<Root><message id=\"MKDT\"><f id=\"Code\" type=\"STRING\" size=\"8\" key=\"true\"/>"
    "<f id=\"Price\" type=\"INT\" size=\"8\"/></message></Root>";

std::string Frame(const std::string& command, const std::string& body)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06zu", command.size() + body.size() + 1);
    return digits + command + body + "\xFF";
}

// A keyed frame: key, 0x11, 0x12, type, 0x11, records, 0xFF and the
// CRC-32 of all that, most significant byte first.
std::string KeyedFrame(const std::string& key, const std::string& type, const std::string& records)
{
    std::string body = key + "\x11\x12" + type + "\x11" + records + "\xFF";
    const uint32_t crc = Cy_Compress::get_crc32(0, reinterpret_cast<const unsigned char*>(body.data()),
                                                uint32_t(body.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        body.push_back(char((crc >> shift) & 0xFF));
    return Frame(type, body);
}

// The server side of one session: answers every request as a push server
// does and writes a price frame whenever Push is called.
class BenchServer {
public:
    BenchServer()
    {
        if (m_listener.Listen(0, "127.0.0.1", 0, 1) != 0)
            Fail("listen");
        const int32_t handle = m_listener.Detach();
        plat::SockAddrIn at{};
        plat::SocketName(handle, &at);
        m_port = plat::SockAddrPort(at);
        m_listener.AttachSocket(handle);
        m_reader = std::thread([this] { Serve(); });
    }
    ~BenchServer()
    {
        m_stop = true;
        m_peer.Close();
        m_listener.Close();
        m_reader.join();
    }

    int Port() const { return m_port; }
    bool Registered() const { return m_registered; }

    // Writes the frame that sets the price; the time just before the write.
    Clock::time_point Push(int price)
    {
        const std::string frame = KeyedFrame("A0000", "MKDT", "A0000\x11" + std::to_string(price));
        std::lock_guard<std::mutex> lock(m_send);
        const Clock::time_point start = Clock::now();
        if (!Send(frame))
            Fail("server: send", price);
        return start;
    }

private:
    bool Send(const std::string& bytes)
    {
        Cy_Buffer buffer;
        buffer.Set(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
        return m_peer.SendPacket(buffer) == 0;
    }

    void Serve()
    {
        Cy_XString address;
        const int32_t accepted = m_listener.Accept(address);
        if (accepted < 0) {
            if (!m_stop)
                Fail("server: accept");
            return;
        }
        m_peer.AttachSocket(accepted);
        Cy_Buffer buffer;
        while (!m_stop) {
            if (m_peer.RecvPacket(buffer, 6, 3600) != 6)
                return;
            const int length = std::atoi(std::string(reinterpret_cast<const char*>(buffer.GetData()), 6).c_str());
            if (length < 1 || m_peer.RecvPacket(buffer, length, 30) != length)
                return;
            const std::string command = length > 4 ? std::string(reinterpret_cast<const char*>(buffer.GetData()), 4)
                                                   : std::string();
            std::lock_guard<std::mutex> lock(m_send);
            if (command.empty())
                (void)Send("000001\xFF");  // the keep-alive, answered empty
            else if (command == "AUTH" || command == "ADDF" || command == "DELF")
                (void)Send(Frame(command, "OK\x11"));
            if (command == "ADDF")
                m_registered = true;
            // The acknowledgements ("DATA" with the key) need no answer.
        }
    }

    Cy_Socket m_listener;
    Cy_Socket m_peer;
    int m_port = 0;
    std::thread m_reader;
    std::mutex m_send;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_registered{false};
};

// The application: the push client's classes registered from the loaded
// library, one form built from its definition.
class BenchForm {
public:
    explicit BenchForm(int port)
    {
        m_folder = (std::filesystem::temp_directory_path() / "tyrse-latency").string() + "/";
        std::filesystem::create_directories(m_folder);
        m_global = new Cy_PlatformGlobal();
        m_global->SetADLUrl(Cy_XString("http://127.0.0.1/bench.jadl"));
        m_global->SetBaseUrl(Cy_XString("http://127.0.0.1/"));
        if (m_global->Init(Cy_XString(m_folder.c_str()), Cy_XString(), Cy_XString()) != 0)
            Fail("global");
        // The push client's classes, and the dataset's from the widget
        // library (loaded by name, as a type definition would).
        if (m_global->InitClassRegistry() != 0)
            Fail("the class registry");
        for (const char* name : {"lumwidgets", "Tyrse"}) {
            m_modules.push_back(plat::LoadModule(name));
            if (!m_modules.back() || m_global->RegisterModuleClasses(m_modules.back()) != 0)
                Fail(name);
        }
        const std::string definition =
            "<FDL version=\"2.0\"><Form id=\"main\"><Objects>"
            "<Tyrse id=\"push\" channeltype=\"single\" userid=\"kim\" sessionid=\"s1\" timeout=\"5\" iplist=\"127.0.0.1:" +
            std::to_string(port) +
            "\"/><Dataset id=\"ds\"><ColumnInfo><Column id=\"Code\" type=\"STRING\" size=\"8\"/>"
            "<Column id=\"Price\" type=\"INT\" size=\"8\"/></ColumnInfo>"
            "<Rows><Row><Col id=\"Code\">A0000</Col><Col id=\"Price\">0</Col></Row></Rows></Dataset>"
            "</Objects><Script type=\"vexlang4.0\"><![CDATA["
            "var count = 0;\n"
            "function onPrice(row, value, changed, kind, key) { count++; }\n"
            "function start() {\n"
            "  if (!push.connect()) return false;\n"
            "  push.command(\"ADDF\", \"MKDT\", \"A0000\", this, ds, \"update\", \"onPrice\");\n"
            "  return true;\n"
            "}\n"
            "function stop() { return push.disConnect(); }\n"
            "]]></Script></Form></FDL>";
        m_formClass->SetOwningManager(&m_global->GetClassObjectManager());
        form = new Cy_FormBase();
        form->SetPlatformGlobal(m_global.Get());
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString("http://127.0.0.1/bench.xfdl"));
        m_doc = new Cy_XmlDoc();
        if (!m_doc->LoadXML(definition.c_str(), int(definition.size())))
            Fail("the form's definition");
        if (form->LoadUrl(m_doc.Get(), nullptr, 0) != 0)
            Fail("the form's load");
        (void)form->RunOnCreated();
        push = dynamic_cast<Cy_PushObject*>(form->GetInvisibleObject(Cy_XString("push"), 0));
        rows = form->GetDatasetObject(Cy_XString("ds"));
        if (!push || !rows || push->LoadLayoutXml(kLayouts, std::char_traits<char>::length(kLayouts)) != 0)
            Fail("the form's objects");
    }
    ~BenchForm()
    {
        (void)Call("stop");
        form->Destroy();
        form = nullptr;
        m_global->OnDestroy();
        m_global = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    int32_t Call(const char* function)
    {
        Cy_Variant result;
        if (form->CallMethod(Cy_XString(function), nullptr, 0, result) != 0)
            return -1;
        return result.Deref().ToInt32();
    }
    int32_t Count()
    {
        Cy_Variant value;
        (void)form->GetVariable(Cy_XString("count"), value, 0);
        return value.Deref().ToInt32();
    }

    Cy_ObjectPtrT<Cy_FormBase> form;
    Cy_PushObject* push = nullptr;
    Cy_Dataset* rows = nullptr;

private:
    std::string m_folder;
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global;
    std::vector<plat::ModuleHandle> m_modules;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

// Dispatches the UI thread's messages until done holds; between messages
// it only looks again (WaitMessage on the headless back end would move the
// virtual clock on to the next timer, firing the keep-alive timers at
// once). A run that does not get there in 10 s ends the bench.
template <class Done>
void RunUntil(Done done)
{
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
    MSG msg{};
    while (!done()) {
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            continue;
        }
        if (Clock::now() > giveUp)
            Fail("no progress for 10 s");
        std::this_thread::yield();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int samples = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (samples < 1)
        Fail("samples");
    BenchServer server;
    BenchForm app(server.Port());
    if (app.Call("start") != 1)
        Fail("connect");
    RunUntil([&] { return server.Registered(); });

    std::vector<double> latencies;
    for (int i = 0; i < kWarmUp + samples; ++i) {
        const int32_t before = app.Count();
        const Clock::time_point sent = server.Push(1000 + i);
        RunUntil([&] { return app.Count() > before; });
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        Cy_Variant price;
        (void)app.rows->GetColumn(0, 1, price);
        if (price.Deref().ToInt32() != 1000 + i)
            Fail("the price written", i);
        if (i >= kWarmUp)
            latencies.push_back(ms);
    }
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double share) { return latencies[std::min(latencies.size() - 1, size_t(share * latencies.size()))]; };
    std::printf("socket to callback, %d samples: median %.3f ms  p99 %.3f ms  max %.3f ms (goal: p99 < 2 ms)\n",
                samples, at(0.5), at(0.99), latencies.back());
    return 0;
}
