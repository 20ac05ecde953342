#pragma once
// An object that someone else owns and keeps alive for as long as the context,
// lent to it: a shared_ptr that owns nothing.
//   context.BindInstance(engine::di::Borrowed(loop)).AsSelf();
#include <memory>

namespace engine::di {

template <class T>
std::shared_ptr<T> Borrowed(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace engine::di
