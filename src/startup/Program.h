#pragma once
#include "platform/Platform.h"

namespace tav {

// Opens the first window of the process, or hands over to the instance that already runs for
// this user and ends. The message loop runs after it returns.
void RunTavolin(Platform& platform);

}  // namespace tav
