#pragma once
// MessageBroker: typed publish/subscribe. `Publish(message)` reaches every
// subscriber of `Receive<T>()` for that exact type. `Default()` is the game-wide
// broker; tests may create brokers of their own.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/rx/subject.hpp"

namespace engine::rx {

class MessageBroker final {
public:
    MessageBroker() = default;
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;

    static MessageBroker& Default() {
        static MessageBroker broker;
        return broker;
    }

    template <class T>
    void Publish(const T& message) {
        auto it = _subjects.find(std::type_index(typeid(T)));
        if (it == _subjects.end()) return;
        auto subject = std::static_pointer_cast<Subject<T>>(it->second);  // kept alive while publishing
        subject->OnNext(message);
    }

    template <class T>
    Observable<T> Receive() {
        auto& slot = _subjects[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<Subject<T>>();
        return std::static_pointer_cast<Subject<T>>(slot)->AsObservable();
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _subjects;
};

}  // namespace engine::rx
