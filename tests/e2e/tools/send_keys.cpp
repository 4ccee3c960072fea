// Test helper run under Wine beside Tavolin.exe: presses keys with SendInput, as the keyboard would, for
// the window that has the keyboard focus.
//
//   send_keys.exe Tab shift+Tab Escape Return Space Up Down Home End shift+T x
//
// Each argument is one key, pressed and released: a key's name, or a single letter or digit; "shift+"
// before it holds Shift meanwhile. Keys sent so reach the focused window of the session whatever lies
// under the pointer. Exit code 0: all sent; 1: a key could not be sent; 2: a name is unknown.
#include <windows.h>

#include <cstdio>
#include <cwctype>
#include <string>
#include <vector>

namespace {

struct Named {
    const wchar_t* name;
    WORD key;
};

constexpr Named Keys[] = {{L"Tab", VK_TAB},   {L"Escape", VK_ESCAPE}, {L"Return", VK_RETURN}, {L"Space", VK_SPACE},
                          {L"Up", VK_UP},     {L"Down", VK_DOWN},     {L"Left", VK_LEFT},     {L"Right", VK_RIGHT},
                          {L"Home", VK_HOME}, {L"End", VK_END},       {L"F10", VK_F10},       {L"Apps", VK_APPS}};

WORD KeyOf(const std::wstring& name) {
    for (const Named& k : Keys) {
        if (name == k.name) return k.key;
    }
    if (name.size() == 1 && std::iswalnum(name[0])) return static_cast<WORD>(std::towupper(name[0]));
    return 0;
}

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        std::wstring name = argv[i];
        const bool shift = name.rfind(L"shift+", 0) == 0;
        if (shift) name = name.substr(6);
        const WORD key = KeyOf(name);
        if (key == 0) {
            std::fprintf(stderr, "send_keys: unknown key %ls\n", argv[i]);
            return 2;
        }
        std::vector<INPUT> inputs;
        if (shift) inputs.push_back(KeyInput(VK_SHIFT, false));
        inputs.push_back(KeyInput(key, false));
        inputs.push_back(KeyInput(key, true));
        if (shift) inputs.push_back(KeyInput(VK_SHIFT, true));
        if (::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size()) {
            std::fprintf(stderr, "send_keys: SendInput failed (%lu)\n", ::GetLastError());
            return 1;
        }
        // The program handles each key before the next comes, as a person's typing lets it.
        ::Sleep(100);
    }
    return 0;
}
