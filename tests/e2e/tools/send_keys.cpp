// Test helper run under Wine beside Tavolin.exe: presses keys with SendInput, as the keyboard does, so
// that they reach the window with the keyboard focus and the session's hot keys wherever the pointer is.
//
//   send_keys.exe <combination>...      e.g. send_keys.exe Tab shift+Tab Return x win+shift+b
//   send_keys.exe hold <combination> <stop file>
//
// A combination is key names joined by "+", in any case: the modifiers win, shift, ctrl and alt, held in
// that order around the last name, a letter or digit, or one of Tab, Escape, Return, Space, Up, Down, Left,
// Right, Home, End, F10, Apps. The combinations are pressed one after another, 100 ms apart, so that the
// program handles each before the next comes, as a person's typing lets it.
// "hold" registers the combination as this program's hot key, as another program holding those keys does,
// prints "held" and keeps it until the stop file exists.
// Exit code 0: all pressed, or held and let go; 1: the system took fewer inputs than sent, or the keys are
// held already; 2: a name it does not know.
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

constexpr Named Keys[] = {{L"win", VK_LWIN},     {L"shift", VK_SHIFT}, {L"ctrl", VK_CONTROL}, {L"alt", VK_MENU},
                          {L"tab", VK_TAB},      {L"escape", VK_ESCAPE}, {L"return", VK_RETURN}, {L"space", VK_SPACE},
                          {L"up", VK_UP},        {L"down", VK_DOWN},   {L"left", VK_LEFT},     {L"right", VK_RIGHT},
                          {L"home", VK_HOME},    {L"end", VK_END},     {L"f10", VK_F10},       {L"apps", VK_APPS}};

WORD KeyOf(std::wstring name) {
    if (name.size() == 1 && std::iswalnum(name[0])) return static_cast<WORD>(std::towupper(name[0]));
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(c));
    for (const Named& k : Keys) {
        if (name == k.name) return k.key;
    }
    return 0;
}

// The keys of a combination in the order they go down; empty when a name is unknown.
std::vector<WORD> Combination(const std::wstring& combination) {
    std::vector<WORD> keys;
    for (size_t start = 0;;) {
        const size_t plus = combination.find(L'+', start);
        const WORD key = KeyOf(combination.substr(start, plus - start));
        if (key == 0) return {};
        keys.push_back(key);
        if (plus == std::wstring::npos) return keys;
        start = plus + 1;
    }
}

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    // The arrows, Home, End and the Windows and menu keys are extended keys on a real keyboard.
    switch (key) {
        case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_HOME: case VK_END: case VK_LWIN: case VK_APPS:
            input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
            break;
        default: break;
    }
    return input;
}

// Each key down in order, then up in the reverse order.
bool Press(const std::vector<WORD>& keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys) inputs.push_back(KeyInput(key, false));
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) inputs.push_back(KeyInput(*it, true));
    const UINT sent = ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (sent == inputs.size()) return true;
    std::fprintf(stderr, "send_keys: SendInput took %u of %u (%lu)\n", sent, static_cast<unsigned>(inputs.size()),
                 ::GetLastError());
    return false;
}

int Hold(const std::vector<WORD>& keys, const wchar_t* stopFile) {
    UINT modifiers = MOD_NOREPEAT;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        modifiers |= keys[i] == VK_LWIN ? MOD_WIN : keys[i] == VK_SHIFT ? MOD_SHIFT : keys[i] == VK_CONTROL ? MOD_CONTROL : MOD_ALT;
    }
    if (!::RegisterHotKey(nullptr, 1, modifiers, keys.back())) {
        std::fprintf(stderr, "send_keys: the keys are held already (%lu)\n", ::GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (::GetFileAttributesW(stopFile) == INVALID_FILE_ATTRIBUTES) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
        ::Sleep(50);
    }
    return 0;
}

int Unknown(const wchar_t* combination) {
    std::fwprintf(stderr, L"send_keys: unknown key in %ls\n", combination);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 4 && std::wstring(argv[1]) == L"hold") {
        const std::vector<WORD> keys = Combination(argv[2]);
        return keys.empty() ? Unknown(argv[2]) : Hold(keys, argv[3]);
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: send_keys.exe <combination>... | hold <combination> <stop file>\n");
        return 2;
    }
    for (int a = 1; a < argc; ++a) {
        const std::vector<WORD> keys = Combination(argv[a]);
        if (keys.empty()) return Unknown(argv[a]);
        if (!Press(keys)) return 1;
        ::Sleep(100);
    }
    return 0;
}
