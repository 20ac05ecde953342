#pragma once
// Rich-text markup into styled runs. Understood tags:
//   <sprite index=N> or <sprite=N>   an inline icon (index 0 is the coin)
//   <size=70%>…</size>               a size relative to the text's own size
//   <size=40>…</size>                an absolute size
//   <color=#RRGGBB>…</color>         also #RRGGBBAA
//   <b>…</b>                         bold
//   <link="id">…</link>              also <link=id>; marks text the player can tap
// Tags nest; an unclosed tag runs to the end. Anything that is not a well-formed
// known tag, including a closing tag with nothing open, stays in the text as written.
#include <string_view>
#include <vector>

#include "engine/ui/text_run.hpp"

namespace engine::ui {

std::vector<TextRun> ParseRichText(std::string_view markup, float fontSize);

// The whole string as one run, tags and all.
std::vector<TextRun> PlainTextRuns(std::string_view text, float fontSize);

}  // namespace engine::ui
