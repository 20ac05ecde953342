#pragma once
// Device basics, in one include. Everything the game asks of the device sits
// behind a small type here, with a recording or settable stand-in for tests and
// headless runs; SDL-backed versions live in sdl/ and are chosen by the app.
//
// - Log (Info, Warning, Error to standard error; LogCapture collects in tests).
// - DataFolder: --data-dir or the per-user folder. PlayerPrefs: ints and strings
//   in prefs.json, saved on Save() and when it ends, always atomically.
// - AppLifecycle: pause, focus and quit (once) streams fed by the app.
// - IPlatformInfo (Android, IPhone, Desktop; debug build), NetworkState
//   (settable, observable reachability), Random (seedable, the same draws everywhere).
// - LinkOpener (allowed schemes only, never a shell), IClipboard, IBackToHome,
//   IVibrator.
#include "engine/platform/app_lifecycle.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/desktop_back_to_home.hpp"
#include "engine/platform/i_back_to_home.hpp"
#include "engine/platform/i_clipboard.hpp"
#include "engine/platform/i_platform_info.hpp"
#include "engine/platform/i_player_prefs.hpp"
#include "engine/platform/i_vibrator.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/log_capture.hpp"
#include "engine/platform/log_line.hpp"
#include "engine/platform/network_reachability.hpp"
#include "engine/platform/network_state.hpp"
#include "engine/platform/platform_info.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/recording_clipboard.hpp"
#include "engine/platform/recording_link_opener.hpp"
#include "engine/platform/recording_vibrator.hpp"
#include "engine/platform/runtime_platform.hpp"
