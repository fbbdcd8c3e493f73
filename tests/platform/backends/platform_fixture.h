/*
 * Builds a fresh desktop platform around every test and takes it down again. SetUp makes the
 * temporary root, points DesktopPlatform and FileUtils at folders in it and installs the listener.
 * From then on platform calls append lines to `calls`, which tests read whole or through callsOf.
 */
#pragma once
// The desktop back end with the driver's hook in place: every platform call is written into `calls` as
// "name|arg|arg" instead of opening anything, the storage root and the resources are fresh temporary folders.

#include "systemfunction/OpenableAddress.h"
#include "systemfunction/desktop/DesktopPlatform.h"

#include "engine/scene_fixture.h"
#include "storage/FileUtils.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class PlatformTest : public qe::test::SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string of
        // its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "platform-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "storage");
        std::filesystem::create_directories(root / "resources");
        DesktopPlatform::setStorageRoot((root / "storage").string());
        DesktopPlatform::setPermissionsGranted(true);
        setPrivacyPage("");
        DesktopPlatform::setCallListener([this](const std::string& call, const std::vector<PlatformArg>& args) {
            std::string line = call;
            for (const PlatformArg& arg : args) {
                // An argument is formatted by whichever type it holds, so setMultTouch with true
                // becomes "setMultTouch|true".
                line += "|" + std::visit([](const auto& value) { return fmt::format("{}", value); }, arg);
            }
            calls.push_back(line);
        });
        qe::FileUtils::getInstance()->setResourceRoot((root / "resources").string());
        qe::FileUtils::getInstance()->setSearchPaths({});
    }
    void TearDown() override
    {
        // The listener holds `this`, so it has to go before the fixture does.
        DesktopPlatform::setCallListener(nullptr);
        DesktopPlatform::setStorageRoot("");
        std::filesystem::remove_all(root);
        SceneTest::TearDown();
    }

    // The calls of one name.
    std::vector<std::string> callsOf(const std::string& name) const
    {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            // Matching up to the separator keeps longer names out: "rating" finds "rating|x" but
            // not "ratings|x".
            if (call == name || call.starts_with(name + "|")) {
                found.push_back(call);
            }
        }
        return found;
    }

    static void write(const std::filesystem::path& file, const std::string& text = "x")
    {
        // An ofstream makes no folders, so the parents come first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::filesystem::path root;
    std::vector<std::string> calls;
};
