/*
 * Captures the screen to one file and then cuts a centred square into a second one, reading the
 * first back from the data folder. Share starts the sequence unless one is running, and the
 * callback comes about two seconds later, whether or not a square was written.
 */
#include "meta/settings/share_screenshot.h"

#include "engine/platform/display.h"
#include "engine/storage/data_folder.h"

namespace zentrail {
namespace {

void WritePng(const std::filesystem::path& file, Picture picture) {
    // The picture moves into the function, which can then encode it without depending on the
    // caller's copy.
    DataFolder::Write(file, [picture = std::move(picture)] { return picture.EncodePng(); });
}

}  // namespace

std::filesystem::path ShareScreenshot::fullPathScreenshot() { return DataFolder::Path(ScreenshotName); }
std::filesystem::path ShareScreenshot::fullPathScreenshotSquare() { return DataFolder::Path("screenshotSquare.png"); }

void ShareScreenshot::Share(const std::string& message, kirv_event callback) {
    if (!isProcessing) Run(TakeScreenshotAndShare(message, std::move(callback)));
}

Sequence ShareScreenshot::TakeScreenshotAndShare(std::string /*message*/, kirv_event callback) {
    isProcessing = true;
    // The frame has to be finished before its pixels can be captured.
    co_await EndOfFrame();
    WritePng(fullPathScreenshot(), CaptureScreen());
    co_await Seconds(1);
    makeScreenShotSquare();
    co_await Seconds(1);
    isProcessing = false;
    callback();
}

std::optional<Picture> ShareScreenshot::LoadPNG(const std::filesystem::path& path) {
    return DataFolder::Exists(path) ? Picture::DecodePng(DataFolder::Read(path)) : std::nullopt;
}

void ShareScreenshot::makeScreenShotSquare() {
    // The picture's own size, because the window may have been resized since it was taken.
    const std::optional<Picture> screenshot = LoadPNG(fullPathScreenshot());
    if (!screenshot || screenshot->Width() < screenshot->Height()) return;
    // A 1920 by 1080 picture gives a side of 1080 and a left edge of 420. A 1080 by 1920 one would
    // give -420, hence the check above.
    const int side = screenshot->Height();
    WritePng(fullPathScreenshotSquare(), screenshot->Block((screenshot->Width() - side) / 2, 0, side, side));
}

}  // namespace zentrail
