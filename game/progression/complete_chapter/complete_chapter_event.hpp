#pragma once
#include <functional>
#include <utility>

namespace complete_chapter {

// Published after a chapter's last level has been won: the chapter-complete panel
// opens and runs OnComplete once when it has finished closing.
struct CompleteChapterEvent {
    explicit CompleteChapterEvent(std::function<void()> onComplete) : OnComplete(std::move(onComplete)) {}

    std::function<void()> OnComplete;  // may be empty
};

}  // namespace complete_chapter
