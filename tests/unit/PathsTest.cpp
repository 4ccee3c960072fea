#include "platform/Paths.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// Windows reads a path that is not fully qualified from the current drive or folder, wherever they are.
TEST(Paths, AFullyQualifiedPathNamesADriveAndItsRootOrANetworkShare) {
    const struct {
        const char* what;
        const char* path;
        bool qualified;
    } cases[] = {
        {"a folder on a drive", "C:\\Users\\ana", true},
        {"a drive's root", "D:\\", true},
        {"a small drive letter and slashes", "d:/Backup", true},
        {"a network share", "\\\\server\\share\\Backup", true},
        {"a long path", "\\\\?\\C:\\Users\\ana", true},
        {"the current folder of a drive", "C:Users\\ana", false},
        {"a drive alone", "C:", false},
        {"the current drive's root", "\\Users\\ana", false},
        {"the current folder", "Documents", false},
        {"a folder above it", "..\\Documents", false},
        {"a digit for a drive", "1:\\x", false},
        {"an address", "https://example.org", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsFullyQualified(c.path), c.qualified) << c.what;
}

}  // namespace
}  // namespace tav
