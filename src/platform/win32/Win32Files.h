#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace tav {

class Win32Files final : public Files {
public:
    std::optional<std::uint32_t> Attributes(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    WriteResult WriteReplacing(const std::string& path, const std::string& bytes) override;
    std::vector<TemporaryFile> TemporaryFiles(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;
    std::string ProgramFolder() override;
    std::string ExecutableName() override;
    std::optional<std::string> UserAppDataFolder() override;
};

}  // namespace tav
