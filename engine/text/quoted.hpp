#pragma once
// Outside text shown in a message: in double quotes, with control bytes, quotes and
// backslashes escaped ("a\x00b"), so every byte shows and nothing cuts the message
// short at a NUL.
#include <string>
#include <string_view>

namespace engine::text {

std::string Quoted(std::string_view text);

}  // namespace engine::text
