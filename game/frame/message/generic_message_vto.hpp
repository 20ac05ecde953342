/*
 * Carries one message's title and text by value from the model to its subscribers.
 */
#pragma once
#include <string>
#include <utility>

namespace message {

struct GenericMessageVto {
    GenericMessageVto(std::string title, std::string message) : Title(std::move(title)), Message(std::move(message)) {}

    std::string Title;
    std::string Message;
};

}  // namespace message
