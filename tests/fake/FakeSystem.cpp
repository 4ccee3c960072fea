#include "fake/FakeSystem.h"

#include <sstream>

#include "fake/FakeFiles.h"

namespace tav::fake {

std::optional<ScreenImage> FakeScreenCapture::Take() {
    ++takes;
    if (onTake) onTake();
    return screen;
}

NewFile FakeScreenCapture::SaveAsPng(const ScreenImage&, const std::string& path) {
    paths.push_back(path);
    if (beforeSave) beforeSave(path);
    if (files_.Attributes(path)) return NewFile::NameTaken;
    if (failSave) return NewFile::Failed;
    return files_.WriteAsSystem(path, std::string(FileBytes)) == WriteResult::Written ? NewFile::Written : NewFile::Failed;
}

std::vector<std::string> FakeProcess::Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

void FakeProcess::Exit(int code) {
    calls.push_back(Call::Exit);
    exitCodes.push_back(code);
    throw ProcessExited{code};
}

}  // namespace tav::fake
