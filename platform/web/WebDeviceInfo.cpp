/*
 * Answers the engine's device questions from the canvas and the browser. Size, density, safe area,
 * orientation and dark mode are asked for anew on each call, while the user agent and language are
 * read once, in the constructor.
 */
#include "platform/web/WebDeviceInfo.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlDisplay.h"
#include "platform/web/BrowserPage.h"

namespace Engine {

WebDeviceInfo::WebDeviceInfo(const SdlDisplay& display, std::string uniqueId, std::string applicationVersion)
    : _display(display),
      _uniqueId(std::move(uniqueId)),
      _version(std::move(applicationVersion)),
      _model(BrowserPage::UserAgent()),
      _language(BrowserPage::Language()) {}

int WebDeviceInfo::ScreenWidth() const { return _display.Width(); }
int WebDeviceInfo::ScreenHeight() const { return _display.Height(); }

// A CSS pixel is 1/96 inch; the canvas has PixelsPerPoint drawable pixels per CSS pixel.
float WebDeviceInfo::ScreenDpi() const { return 96.0f * _display.PixelsPerPoint(); }

// The rectangle's y is the bottom inset, so it counts upwards from the lower edge. On an 800 by
// 1600 canvas at scale 2, insets of 20 above and 10 below become 40 and 20 pixels, giving (0, 20,
// 800, 1540).
Rect WebDeviceInfo::SafeArea() const {
    const PageInsets insets = BrowserPage::SafeAreaInsets();
    const float scale = _display.PixelsPerPoint();
    auto pixels = [scale](float css) { return std::max(0.0f, std::round(css * scale)); };
    const float left = pixels(insets.Left), right = pixels(insets.Right);
    const float top = pixels(insets.Top), bottom = pixels(insets.Bottom);
    // Insets larger than the canvas give an empty area, not a negative one.
    const float width = std::max(0.0f, static_cast<float>(ScreenWidth()) - left - right);
    const float height = std::max(0.0f, static_cast<float>(ScreenHeight()) - top - bottom);
    return Rect(left, bottom, width, height);
}

DeviceOrientation WebDeviceInfo::Orientation() const {
    // A square canvas counts as portrait.
    return ScreenHeight() >= ScreenWidth() ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

bool WebDeviceInfo::IsDarkModeOn() const { return BrowserPage::PrefersDark(); }

}  // namespace Engine
