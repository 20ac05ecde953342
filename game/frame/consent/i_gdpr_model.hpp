#pragma once

namespace consent {

// The player's consent to the notice, kept in the preference store.
class IGdprModel {
public:
    virtual ~IGdprModel() = default;
    virtual bool GdprConsentProvided() const = 0;
    // Stores the flag and flushes the store at once.
    virtual void SetGdprConsentProvided(bool provided) = 0;
};

}  // namespace consent
