#include "fake/FakeSystem.h"

#include "fake/FakeFiles.h"

namespace tav::fake {

bool FakeScreenCapture::SaveScreenAsPng(const std::string& path) {
    paths.push_back(path);
    return !fail && files_.WriteAsSystem(path, std::string(FileBytes));
}

void FakeProcess::Exit(int code) {
    calls.push_back(Call::Exit);
    exitCodes.push_back(code);
    throw ProcessExited{code};
}

}  // namespace tav::fake
