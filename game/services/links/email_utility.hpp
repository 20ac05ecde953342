#pragma once
// Opens the mail app with a prepared message: "mailto:" + address + "?subject=" +
// subject + "&body=" + body, subject and body escaped for a URL with blanks as
// "%20" (a mail app would show a "+" as a plus sign).
#include <string>
#include <string_view>

#include "engine/platform/link_opener.hpp"

namespace links {

class EmailUtility final {
public:
    explicit EmailUtility(engine::platform::LinkOpener& linkOpener) : _linkOpener(linkOpener) {}

    // False when the mail app could not be asked; the link opener has logged why.
    bool SendEmail(std::string_view mailto, std::string_view subject, std::string_view body);

    // Form-style escaping (letters, digits and "-_.~" kept, every other byte of the
    // UTF-8 text percent-encoded), with blanks as "%20". A "+" of the text itself
    // becomes "%2B", so it is never taken for a blank.
    static std::string EscapeUrl(std::string_view url);

private:
    engine::platform::LinkOpener& _linkOpener;
};

}  // namespace links
