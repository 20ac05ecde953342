#pragma once
#include "game/frame/consent/i_gdpr_model.hpp"

namespace test_support {

// The player's consent as the test sets it, given unless told otherwise; nothing is stored.
class SettableGdprModel final : public consent::IGdprModel {
public:
    bool GdprConsentProvided() const override { return provided; }
    void SetGdprConsentProvided(bool value) override { provided = value; }
    bool provided = true;
};

}  // namespace test_support
