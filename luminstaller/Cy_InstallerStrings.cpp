// The texts of Cy_InstallerStrings.h. The uninstall entry's texts (300,
// 303, 305, 306) are the same in every language.
#include "Cy_InstallerStrings.h"

#include <cstdlib>
#include <cstring>

namespace Cy_InstallerStrings {

namespace {

// Keeps the program's texts in one constant table, a row per number and a column per language, and
// looks them up. CurrentLanguage picks the column from the environment at each call, Text finds
// the row, and Format fills the placeholders with up to two strings. A null Japanese or Korean
// column falls back to English, so the English column must be filled in every row. Text returns
// pointers to string literals, which stay valid for the whole run.
struct Row {
    int id;
    const char* english;
    const char* japanese;
    const char* korean;
};

// Ids must stay unique, since Text takes the first match. Placeholders must keep the same order in
// all three columns because Format fills them by position: 311 takes the installed version first,
// 312 the one being installed.
const Row kRows[] = {
    {101, "lumetra14 SetupEngine information(&A)", "lumetra14 SetupEngine の情報(&A)", "lumetra14 SetupEngine 정보(&A)"},
    {201, "lumetra platform engine installation is in preparation. Please wait for a moment.",
     "lumetra platform エンジンのインストールを準備しています。しばらくお待ちください。",
     "lumetra platform 엔진 설치를 준비하고 있습니다. 잠시 기다려 주십시오."},
    {202, "lumetra platform engine file is now being installed.",
     "lumetra platform エンジンのファイルをインストールしています。", "lumetra platform 엔진 파일을 설치하고 있습니다."},
    {203, "The installation is complete,exit the program.", "インストールが完了しました。プログラムを終了します。",
     "설치가 완료되었습니다. 프로그램을 종료합니다."},
    {206, "Installation is cancelled.", "インストールは取り消されました。", "설치가 취소되었습니다."},
    {207, "Error occurred during installation process.", "インストール中にエラーが発生しました。",
     "설치 중 오류가 발생했습니다."},
    {300, "lumetra platform 14 Engine (ZORVANET)", nullptr, nullptr},
    {303, "ZORVANET Co,.Ltd.", nullptr, nullptr},
    {305, "http://www.zorvanet.example/", nullptr, nullptr},
    {306, "http://www.zorvanet.example/", nullptr, nullptr},
    {310, "Require more space to install the program. (Remaining Capacity: %u(M), Required Capacity: %u(M) )",
     "インストールに必要な空き容量が足りません。(空き容量: %u(M)、必要な容量: %u(M) )",
     "프로그램을 설치할 공간이 부족합니다. (남은 용량: %u(M), 필요한 용량: %u(M) )"},
    {311, "Current program ( %s ) will be updated with the latest version ( %s ). Do you want to update it, now?",
     "現在のプログラム ( %s ) を最新のバージョン ( %s ) に更新します。今すぐ更新しますか?",
     "현재 프로그램 ( %s ) 을 최신 버전 ( %s ) 으로 업데이트합니다. 지금 업데이트하시겠습니까?"},
    {312, "The version ( %s ) that you are trying to install is lower than the version ( %s ) that is already installed.",
     "インストールしようとしているバージョン ( %s ) は、インストール済みのバージョン ( %s ) より古いです。",
     "설치하려는 버전 ( %s ) 이 이미 설치된 버전 ( %s ) 보다 낮습니다."},
    {313,
     "The file is used by the following process. To continue installation, please choose \"Yes\" after closing the "
     "process. Running process will be ended.\n\n%s",
     "次のプロセスがファイルを使用しています。インストールを続けるには、プロセスを閉じてから「はい」を選んでください。"
     "実行中のプロセスは終了されます。\n\n%s",
     "다음 프로세스가 파일을 사용하고 있습니다. 설치를 계속하려면 프로세스를 닫은 후 \"예\"를 선택하십시오. "
     "실행 중인 프로세스는 종료됩니다.\n\n%s"},
    {314, "The version ( %s ) that is in use currently. Do you want to continue with installation?",
     "現在使用中のバージョン ( %s ) です。インストールを続けますか?",
     "현재 사용 중인 버전 ( %s ) 입니다. 설치를 계속하시겠습니까?"},
    {315, "Installing lumetra platform engine requires administrative rights. Please confirm your rights and try it "
          "again.",
     "lumetra platform エンジンのインストールには書き込みの権限が必要です。権限を確認して、もう一度お試しください。",
     "lumetra platform 엔진을 설치하려면 쓰기 권한이 필요합니다. 권한을 확인한 후 다시 시도하십시오."},
    {320, "Install(&S)", "インストール(&S)", "설치(&S)"},
    {321, "Cancel(&C)", "キャンセル(&C)", "취소(&C)"},
};

}  // namespace

Language CurrentLanguage()
{
    const char* value = nullptr;
    // The first variable that is set and not empty decides, even when it names another language:
    // LC_ALL=C with LANG=ja_JP.UTF-8 gives English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        value = std::getenv(name);
        if (value && *value)
            break;
    }
    // Comparing two letters accepts both "ja" and "ja_JP.UTF-8". The null test is needed because
    // value is null when the last variable, LANG, is unset.
    if (value && std::strncmp(value, "ja", 2) == 0)
        return Language::Japanese;
    if (value && std::strncmp(value, "ko", 2) == 0)
        return Language::Korean;
    return Language::English;
}

const char* Text(int id, Language language)
{
    for (const Row& row : kRows) {
        if (row.id != id)
            continue;
        const char* text = language == Language::Japanese ? row.japanese
                           : language == Language::Korean ? row.korean
                                                          : row.english;
        return text ? text : row.english;
    }
    // An unknown id gives an empty string, not null, so Format can build a std::string from the
    // result unchecked.
    return "";
}

std::string Format(int id, Language language, const std::string& first, const std::string& second)
{
    // The text is not handed to printf. Arguments are copied as they are, so a %s inside one is
    // not expanded, and %u takes a number already turned into text.
    const std::string format = Text(id, language);
    std::string out;
    const std::string* arguments[] = {&first, &second};
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        // Text 310 with "9" and "15" gives "Remaining Capacity: 9(M), Required Capacity: 15(M)".
        // Any other percent sign, also one at the very end, is copied as a plain character.
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'u')) {
            // Placeholders beyond the second vanish from the output. A surplus argument is
            // ignored, as with text 314, which has one placeholder.
            if (next < 2)
                out += *arguments[next++];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace Cy_InstallerStrings
