// An adaptor object over a scratch store: project p in "<store>/w/p", the
// settings key present, message boxes recorded and the login dialog
// answered by a script (the values it types, or Cancel).
#pragma once

#include "VssMessages.h"
#include "VssStore.h"

#include "core/CLumvcsProc.h"

#include "vcs/common/registry/CAdaptorRegKey.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

class VssAdaptorFixture : public ::testing::Test {
protected:
    struct TypedLogin {
        CString user;
        CString password;
        CString database;
    };

    void SetUp() override
    {
        CAdaptorRegKey key;
        ASSERT_TRUE(key.Create(plat::HKEY_CURRENT_USER, lumvss::kSettingsKey));
        m_adaptor = std::make_unique<lumvss::CLumvcsProc>();
        m_adaptor->StoreProjectInfo(u"", u"p", Text("w/p"));
        m_adaptor->SetLoginRunner([this](lumvss::CLumvcsProc& adaptor, int preselection) {
            ++dialogs;
            preselections.push_back(preselection);
            if (!login)
                return IDCANCEL;
            CString error;
            if (!adaptor.Login(login->user, login->password, login->database, error)) {
                loginErrors.push_back(error.ToUtf8());
                return IDCANCEL;
            }
            return IDOK;
        });
    }
    void TearDown() override { m_adaptor.reset(); }

    CString Text(const std::string& relative) const { return VssStore::Text(store.Path(relative)); }
    CString Ini() const { return VssStore::Text(store.IniPath()); }
    lumvss::CLumvcsProc& Adaptor() { return *m_adaptor; }
    // Logs in through the dialog as alice, with the working folder "$/".
    void LogIn()
    {
        store.WriteFile("db/users/alice/ss.ini", "[$/]\r\n");
        login = TypedLogin{u"alice", u"secret", Ini()};
        ASSERT_EQ(Adaptor().EnsureConnected(), 1);
    }

    VssStore store;
    VssMessages messages;
    std::optional<TypedLogin> login;
    int dialogs = 0;
    std::vector<int> preselections;
    std::vector<std::string> loginErrors;

private:
    std::unique_ptr<lumvss::CLumvcsProc> m_adaptor;
};
