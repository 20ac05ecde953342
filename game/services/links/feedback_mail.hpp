#pragma once
#include "game/services/links/email_utility.hpp"
#include "game/services/links/links_config.hpp"

namespace links {

// The mail that the settings popup and the feedback panel prepare.
inline void SendFeedbackMail(EmailUtility& email, const LinksConfig& config) {
    email.SendEmail(config.FeedbackAddress, "Feedback", "How do you like Fernwick? Send us your feedback?\n");
}

}  // namespace links
