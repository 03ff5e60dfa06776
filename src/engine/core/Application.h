#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

struct DeviceInfo {
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    std::string uniqueIdentifier = "device";
    std::string language = "en";  ///< A code such as "de" or "pt-BR".
    int systemMemoryMegabytes = 4096;
    int graphicsMemoryMegabytes = 1024;
    int maxTextureSize = 4096;
};

/// What the platform tells the engine when a run begins.
struct ApplicationInfo {
    std::string version = "1.0.0";
    bool isDevelopmentBuild = false;
    std::filesystem::path dataFolder;      ///< Kept for good: the save file.
    std::filesystem::path cacheFolder;     ///< May be emptied at any time.
    std::filesystem::path settingsFolder;  ///< The device preferences.
    DeviceInfo device;
};

/// Published once every component has heard of the pause and the loss of focus. The run may end without further notice.
struct ApplicationWentToBackground {};

/// The running program, as game code sees it.
class Application {
public:
    static const std::string& Version() { return Self()._info.version; }
    static bool IsDevelopmentBuild() { return Self()._info.isDevelopmentBuild; }
    static const std::filesystem::path& DataFolder() { return Self()._info.dataFolder; }
    static const std::filesystem::path& CacheFolder() { return Self()._info.cacheFolder; }
    static const std::filesystem::path& SettingsFolder() { return Self()._info.settingsFolder; }
    static const DeviceInfo& Device() { return Self()._info.device; }
    static bool IsInBackground() { return Self()._inBackground; }

    /// Asks the platform to end the run after this frame.
    static void Quit() { Self()._wantsToQuit = true; }
    static bool WantsToQuit() { return Self()._wantsToQuit; }

    /// Tells the components of a pause or a resume that the game caused itself, as by showing a full-screen ad.
    /// Frames go on meanwhile.
    static void NotifyBackground(bool inBackground);

private:
    friend class Runtime;
    static Application& Self();

    ApplicationInfo _info;
    bool _inBackground = false;
    bool _wantsToQuit = false;
};

/// The surface that the game is shown on, in pixels from the bottom left.
class Screen {
public:
    static int Width() { return Self()._width; }
    static int Height() { return Self()._height; }
    static Vec2 Size() { return {Width(), Height()}; }
    static float Aspect() { return Size().x / Size().y; }
    static float Dpi() { return Self()._dpi; }
    /// The part that no notch or rounded corner hides.
    static Rect SafeArea() { return Self()._safeArea; }

    static void Resize(int width, int height);
    static void SetDpi(float dpi) { Self()._dpi = dpi; }
    static void SetSafeArea(const Rect& area) { Self()._safeArea = area; }

    static constexpr int DefaultWidth = 1334;
    static constexpr int DefaultHeight = 750;

private:
    static Screen& Self();

    int _width = DefaultWidth;
    int _height = DefaultHeight;
    float _dpi = 160;
    Rect _safeArea{{0, 0}, {DefaultWidth, DefaultHeight}};
};

}  // namespace Engine
