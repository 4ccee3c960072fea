#pragma once
#include <string>

namespace tav {

// Whether the folder's permissions let this process's user add a file to it. A refusal there comes
// from something else, such as Windows' ransomware protection. False also when the permissions cannot
// be read.
bool RightsAllowNewFiles(const std::wstring& folder);

}  // namespace tav
