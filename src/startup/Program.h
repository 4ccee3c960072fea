#pragma once
#include <memory>

#include "platform/Platform.h"
#include "startup/Application.h"

namespace tav {

// Opens the first window of the process, or hands over to the instance that already runs for
// this user and ends; an instance that takes no request is waited for a few seconds, and then the
// process opens its own windows. The caller keeps the application for as long as its message loop runs.
std::unique_ptr<Application> RunTavolin(Platform& platform);

}  // namespace tav
