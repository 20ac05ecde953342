/*
 * Stages of a popup's animation cycle; reopening during Closing leads back to Opening.
 */
#pragma once

namespace popups {

enum class PopupState { Closed, Opening, Open, Closing };

}  // namespace popups
