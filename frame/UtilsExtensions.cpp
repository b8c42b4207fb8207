/*
 * Sets the edges, position, size and anchors of a RectTransform from plain numbers. Setters for a
 * single component read the other one back and write both, because the transform takes them as a
 * pair. Right and top values count inward from their edge, so they are negated for offsets and
 * subtracted from 1 for anchors.
 */
#include "frame/UtilsExtensions.h"

namespace Assets::Scripts::Utils {

using Engine::RectTransform;
using Engine::Vector2;

void UtilsExtensions::SetLeft(RectTransform& r, float left) { r.SetOffsetMin({left, r.OffsetMin().y}); }

void UtilsExtensions::SetBottom(RectTransform& r, float bottom) { r.SetOffsetMin({r.OffsetMin().x, bottom}); }

// An inset of 20 is stored as an offset of -20.
void UtilsExtensions::SetRight(RectTransform& r, float right) { r.SetOffsetMax({-right, r.OffsetMax().y}); }

void UtilsExtensions::SetTop(RectTransform& r, float top) { r.SetOffsetMax({r.OffsetMax().x, -top}); }

// The parameters run left, top, right, bottom, but the corners pair left with bottom and right
// with top: 10, 20, 30, 40 gives min (10, 40) and max (-30, -20).
void UtilsExtensions::SetLeftTopRightBottom(RectTransform& r, float left, float top, float right, float bottom) {
    r.SetOffsetMin({left, bottom});
    r.SetOffsetMax({-right, -top});
}

void UtilsExtensions::SetPosX(RectTransform& r, float x) { r.SetAnchoredPosition({x, r.AnchoredPosition().y}); }

void UtilsExtensions::SetPosY(RectTransform& r, float y) { r.SetAnchoredPosition({r.AnchoredPosition().x, y}); }

void UtilsExtensions::SetPosXY(RectTransform& r, float x, float y) { r.SetAnchoredPosition({x, y}); }

void UtilsExtensions::SetWidth(RectTransform& r, float width) { r.SetSizeDelta({width, r.SizeDelta().y}); }

void UtilsExtensions::SetHeight(RectTransform& r, float height) { r.SetSizeDelta({r.SizeDelta().x, height}); }

void UtilsExtensions::SetWidthHeight(RectTransform& r, float width, float height) { r.SetSizeDelta({width, height}); }

void UtilsExtensions::SetPosAndSize(RectTransform& r, float x, float y, float width, float height) {
    r.SetAnchoredPosition({x, y});
    r.SetSizeDelta({width, height});
}

// Reads the rectangle, not the size delta that SetWidth writes, so don't rely on getting the same
// number back.
float UtilsExtensions::GetWidth(const RectTransform& r) { return r.GetRect().width; }

float UtilsExtensions::GetHeight(const RectTransform& r) { return r.GetRect().height; }

void UtilsExtensions::SetLeftAnchorOffset(RectTransform& r, float p) { r.SetAnchorMin({p, r.AnchorMin().y}); }

void UtilsExtensions::SetBottomAnchorOffset(RectTransform& r, float p) { r.SetAnchorMin({r.AnchorMin().x, p}); }

void UtilsExtensions::SetRightAnchorOffset(RectTransform& r, float p) { r.SetAnchorMax({1.0f - p, r.AnchorMax().y}); }

void UtilsExtensions::SetTopAnchorOffset(RectTransform& r, float p) { r.SetAnchorMax({r.AnchorMax().x, 1.0f - p}); }

// The values are fractions of 1: 0.1, 0.2, 0.3, 0.4 gives anchors from (0.1, 0.4) to (0.7, 0.8).
void UtilsExtensions::SetAnchorOffset(RectTransform& r, float left, float top, float right, float bottom) {
    r.SetAnchorMin({left, bottom});
    r.SetAnchorMax({1.0f - right, 1.0f - top});
}

}  // namespace Assets::Scripts::Utils
