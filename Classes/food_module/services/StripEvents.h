// The events by which buttons and dialogs keep a touch from the endless item strips, which hear touches before any
// node does. Post them with `input().post`.
#pragma once

namespace lantern::stripEvents {

/// The touch that is now down belongs to a button.
constexpr auto ignoreTouchOnce = "KXIgnoreTouchOnceNotification";
constexpr auto ignoreAllTouches = "KXIgnoreAllTouchNotification";
constexpr auto cancelIgnoreAllTouches = "KXCancelIgnoreAllTouchNotification";

} // namespace lantern::stripEvents
