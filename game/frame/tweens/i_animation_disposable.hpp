#pragma once
#include <memory>

#include "engine/rx/disposable.hpp"

namespace tweens {

// A group of running animations as one disposable: things added to it end with it.
class IAnimationDisposable : public engine::rx::IDisposable {
public:
    virtual void Add(engine::rx::Disposable disposable) = 0;
};

// A tween as a disposable; what is added ends when the tween dies.
class ITweenDisposable : public IAnimationDisposable {
public:
    virtual bool TweenIsActive() const = 0;
};

using AnimationDisposablePtr = std::shared_ptr<IAnimationDisposable>;
using TweenDisposablePtr = std::shared_ptr<ITweenDisposable>;

}  // namespace tweens
