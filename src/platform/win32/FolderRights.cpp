#include "platform/win32/FolderRights.h"

#include <windows.h>

#include <vector>

#include "platform/win32/Handles.h"
#include "platform/win32/SystemFunction.h"

namespace tav {

namespace {

// advapi32 loads only when a save is refused.
constexpr const wchar_t* Advapi32 = L"advapi32.dll";
constinit SystemCall<decltype(&::GetFileSecurityW)> getFileSecurity{Advapi32, "GetFileSecurityW", FALSE};
constinit SystemCall<decltype(&::OpenProcessToken)> openProcessToken{Advapi32, "OpenProcessToken", FALSE};
constinit SystemCall<decltype(&::DuplicateToken)> duplicateToken{Advapi32, "DuplicateToken", FALSE};
constinit SystemCall<decltype(&::MapGenericMask)> mapGenericMask{Advapi32, "MapGenericMask"};
constinit SystemCall<decltype(&::AccessCheck)> accessCheck{Advapi32, "AccessCheck", FALSE};

}  // namespace

bool RightsAllowNewFiles(const std::wstring& folder) {
    constexpr SECURITY_INFORMATION parts =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD size = 0;
    (void)getFileSecurity(folder.c_str(), parts, nullptr, 0, &size);
    if (size == 0) return false;
    std::vector<BYTE> descriptor(size);
    if (!getFileSecurity(folder.c_str(), parts, descriptor.data(), size, &size)) return false;

    // AccessCheck takes an impersonation token: the process's own, duplicated as one.
    KernelHandle process;
    if (!openProcessToken(::GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, process.put())) return false;
    KernelHandle token;
    if (!duplicateToken(process.get(), SecurityImpersonation, token.put())) return false;

    GENERIC_MAPPING mapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
    DWORD wanted = FILE_ADD_FILE;
    mapGenericMask(&wanted, &mapping);
    PRIVILEGE_SET privileges{};
    DWORD privilegesSize = sizeof privileges;
    DWORD granted = 0;
    BOOL allowed = FALSE;
    return accessCheck(descriptor.data(), token.get(), wanted, &mapping, &privileges, &privilegesSize, &granted,
                       &allowed) &&
           allowed;
}

}  // namespace tav
