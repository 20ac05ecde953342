/*
 * Gives a dependency status as text, used in the log when the mobile SDK cannot start.
 */
#include "game/services/analytics/analytics_values.hpp"

namespace analytics {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        // Breaks out so that the final return serves both this status and a value that matches no
        // case.
        case DependencyStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

}  // namespace analytics
