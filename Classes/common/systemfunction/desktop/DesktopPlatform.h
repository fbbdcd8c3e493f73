#pragma once
// The desktop's stand-in for the platform side: settings the hosts give, and the one place where a host (the
// driver) listens to every platform call instead of letting it open or mail anything.

#include <functional>
#include <string>
#include <variant>
#include <vector>

using PlatformArg = std::variant<std::string, long long, double, bool>;

class DesktopPlatform
{
public:
    // Hears each platform call by the platform side's method name (or "openUrl") with its arguments. While a
    // listener is set nothing is opened, mailed or started.
    using Listener = std::function<void(const std::string& call, const std::vector<PlatformArg>& args)>;
    static void setCallListener(Listener listener);

    // The device storage root; when empty (the default), the user's pictures folder: $XDG_PICTURES_DIR, else the one
    // the desktop's folder settings (user-dirs.dirs) name, else ~/Pictures.
    static void setStorageRoot(std::string root);
    static std::string storageRoot();

    // How permission requests are answered, on the next frame; granted by default.
    static void setPermissionsGranted(bool granted);
    static bool permissionsGranted();

    // Tells the listener of the call; false when there is none, so the caller carries it out.
    static bool report(const std::string& call, std::vector<PlatformArg> args = {});
    // Starts the program (looked up on PATH) with these arguments and no shell, without waiting for it. Its
    // standard input is empty and its output goes to standard error. A missing program is a log line.
    static void launch(const std::vector<std::string>& argv);
};
