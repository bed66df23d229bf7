#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/graphics/picture.h"
#include "foundation/popups/popup_core.h"

namespace zentrail {

/// Writes a picture of the screen, and the square from its middle, into the data folder.
class ShareScreenshot : public Component {
public:
    static constexpr auto ScreenshotName = "screenshot.png";

    bool isProcessing = false;

    static std::filesystem::path fullPathScreenshot();
    static std::filesystem::path fullPathScreenshotSquare();

    /// Nothing when the file is missing or is no picture.
    static std::optional<Picture> LoadPNG(const std::filesystem::path& path);

    /// Writes nothing when the screenshot is missing or higher than it is wide.
    static void makeScreenShotSquare();
    static void shareAndroid_8_And_iOS(const std::string& /*message*/, const std::filesystem::path& /*path*/) {}

    /// Ignored while a capture is under way.
    void Share(const std::string& message, kirv_event callback);

private:
    /// A capture ends with its object's activity, and must not block the next one.
    void OnDisable() override { isProcessing = false; }

    Sequence TakeScreenshotAndShare(std::string message, kirv_event callback);
};

/// Has no behaviour.
class NativeShare {};

}  // namespace zentrail
