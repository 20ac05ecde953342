#pragma once
// Assets, in one include.
//
// - AssetReference names an asset by id ("element/7", "wallpaper/1/-1").
// - AssetLoader::LoadAsync<T>(reference) returns an AsyncLoadHandle<T> that is
//   done on a later frame: the loader's Update (once per frame) runs the loads,
//   successfully or with an error naming the id, so a load never hangs. Asking for
//   an id whose load is still valid returns that load; Release gives one use back.
// - Providers, registered per id prefix, make the assets; the ArtKit is the
//   provider of every sprite (RegisterArtKit), drawn in code and cached.
// - AsObservable(handle) is a load as a stream of one LoadResult<T>: the asset, or
//   the error; never a failure dressed up as a result.
// - FontLibrary maps font ids to files; EncodePng / WritePng save pictures as PNG.
#include "engine/assets/art_kit.hpp"
#include "engine/assets/art_kit_provider.hpp"
#include "engine/assets/asset_loader.hpp"
#include "engine/assets/asset_reference.hpp"
#include "engine/assets/async_load_handle.hpp"
#include "engine/assets/font_library.hpp"
#include "engine/assets/load_observable.hpp"
#include "engine/assets/load_result.hpp"
#include "engine/assets/png_encoder.hpp"
