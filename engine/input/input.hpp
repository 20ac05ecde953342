#pragma once
// Input, in one include.
//
// - One pointer, in reference pixels of the portrait screen: SdlEventPump maps the
//   mouse or the first finger through the screen fit; InputScriptPlayer replays a
//   scripted one. Both drive a PointerRouter.
// - PointerRouter: a press goes to the topmost UI raycast target in draw order
//   (canvas groups may let it through or swallow it), its nearest ui handler hears
//   press and release, a long move drags a scroll view; a press that misses the UI
//   goes to the topmost world collider (BoxCollider2D, CircleCollider2D) through the
//   main camera, whose IPointerHandler hears down, up and enter-while-pressed.
// - AppEvents: the back key, minimise, restore and quit as rx streams.
// - UiDump: the drawn tree as JSON; FindTopmostNode: a node by name or path suffix.
#include "engine/input/app_events.hpp"
#include "engine/input/box_collider_2d.hpp"
#include "engine/input/circle_collider_2d.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_script_player.hpp"
#include "engine/input/node_lookup.hpp"
#include "engine/input/pointer_handler.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/input/sdl_event_pump.hpp"
#include "engine/input/ui_dump.hpp"
