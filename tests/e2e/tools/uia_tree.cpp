// Test helper run under Wine beside Tavolin.exe: walks the running program's bar window as a screen
// reader's UI Automation client does, from another process, and writes one line per element of the
// bar's tree in UTF-8, first the window's own, then its children in navigation order:
//
//   uia_tree.exe C:\tree.txt
//
//   <Name>|<ControlType>|<AutomationId>|<IsKeyboardFocusable 0/1>
//
// It uses the node functions of uiautomationcore.dll (UiaNodeFromHandle, UiaNavigate, UiaGetPropertyValue,
// UiaHUiaNodeFromVariant), looked up at run time: no SDK declares them for C++ in MinGW-w64. Run it in
// the desktop the program runs in. Exit code 0: written; 1: no bar window, or its tree could not be read;
// 2: the file could not be written.
#include <windows.h>

#include <oleauto.h>

#include <cstdio>
#include <string>

#include "platform/win32/SystemFunction.h"
#include "platform/win32/Win32Window.h"

namespace {

// The node functions' types as the documentation gives them, under names of their own.
using Node = struct NodeHandle*;
struct Condition {
    int type;  // ConditionType_True = 0
};
struct CacheRequest {
    Condition* viewCondition;
    int scope;  // TreeScope_Element = 1
    int* properties;
    int propertyCount;
    int* patterns;
    int patternCount;
    int elementMode;  // AutomationElementMode_Full = 1
};
enum Direction : int { Parent = 0, NextSibling = 1, PreviousSibling = 2, FirstChild = 3, LastChild = 4 };
constexpr int NameProperty = 30005, ControlTypeProperty = 30003, AutomationIdProperty = 30011,
              FocusableProperty = 30009;

struct NodeFunctions {
    HRESULT(WINAPI* fromHandle)(HWND, Node*);
    HRESULT(WINAPI* navigate)(Node, int, Condition*, CacheRequest*, SAFEARRAY**, BSTR*);
    HRESULT(WINAPI* property)(Node, int, VARIANT*);
    HRESULT(WINAPI* fromVariant)(VARIANT*, Node*);
    BOOL(WINAPI* release)(Node);
};

bool Load(NodeFunctions& f) {
    const wchar_t* dll = L"uiautomationcore.dll";
    f.fromHandle = tav::SystemFunction<decltype(f.fromHandle)>(dll, "UiaNodeFromHandle");
    f.navigate = tav::SystemFunction<decltype(f.navigate)>(dll, "UiaNavigate");
    f.property = tav::SystemFunction<decltype(f.property)>(dll, "UiaGetPropertyValue");
    f.fromVariant = tav::SystemFunction<decltype(f.fromVariant)>(dll, "UiaHUiaNodeFromVariant");
    f.release = tav::SystemFunction<decltype(f.release)>(dll, "UiaNodeRelease");
    return f.fromHandle && f.navigate && f.property && f.fromVariant && f.release;
}

// The node `direction` leads to from `node`, or null.
Node Step(const NodeFunctions& f, Node node, Direction direction) {
    Condition all{0};
    CacheRequest request{&all, 1, nullptr, 0, nullptr, 0, 1};
    SAFEARRAY* data = nullptr;
    BSTR tree = nullptr;
    if (FAILED(f.navigate(node, direction, &all, &request, &data, &tree)) || !data) {
        ::SysFreeString(tree);
        return nullptr;
    }
    LONG at[2] = {0, 0};
    VARIANT value;
    ::VariantInit(&value);
    Node next = nullptr;
    if (SUCCEEDED(::SafeArrayGetElement(data, at, &value))) {
        if (FAILED(f.fromVariant(&value, &next))) next = nullptr;
    }
    ::SafeArrayDestroy(data);
    ::SysFreeString(tree);
    return next;
}

std::string Utf8(const wchar_t* text) {
    if (!text) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    if (size > 1) ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

std::string Property(const NodeFunctions& f, Node node, int id) {
    VARIANT value;
    ::VariantInit(&value);
    if (FAILED(f.property(node, id, &value))) return "?";
    std::string text;
    if (value.vt == VT_BSTR) text = Utf8(value.bstrVal);
    if (value.vt == VT_I4) text = std::to_string(value.lVal);
    if (value.vt == VT_BOOL) text = value.boolVal ? "1" : "0";
    ::VariantClear(&value);
    return text;
}

std::string Line(const NodeFunctions& f, Node node) {
    return Property(f, node, NameProperty) + "|" + Property(f, node, ControlTypeProperty) + "|" +
           Property(f, node, AutomationIdProperty) + "|" + Property(f, node, FocusableProperty) + "\n";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: uia_tree.exe <file>\n");
        return 2;
    }
    ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    NodeFunctions f{};
    if (!Load(f)) {
        std::fprintf(stderr, "uia_tree: uiautomationcore.dll lacks the node functions\n");
        return 1;
    }
    const HWND bar = ::FindWindowW(tav::OpenRequestWindowClass, L"Tavolin");
    Node root = nullptr;
    if (!bar || FAILED(f.fromHandle(bar, &root)) || !root) {
        std::fprintf(stderr, "uia_tree: no bar window\n");
        return 1;
    }
    std::string lines = Line(f, root);
    for (Node node = Step(f, root, FirstChild); node;) {
        lines += Line(f, node);
        const Node next = Step(f, node, NextSibling);
        f.release(node);
        node = next;
    }
    f.release(root);
    FILE* file = _wfopen(argv[1], L"wb");
    if (!file) return 2;
    const bool written = std::fwrite(lines.data(), 1, lines.size(), file) == lines.size();
    return std::fclose(file) == 0 && written ? 0 : 2;
}
