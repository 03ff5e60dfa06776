/*
 * Declares the interface through which the game reports analytics, with one method for each kind
 * of event and plain types for their data, so that callers do not depend on a particular service.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {

// In these three enums Undefined comes first and so is the zero value.
enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class ResourceFlow { Undefined, Source, Sink };
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };

/// A purchase made with real money.
struct BusinessEvent {
    std::string currency;
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string receipt;
    std::string signature;
};

/// Where analytics events go.
class IAnalyticsSink {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IAnalyticsSink() = default;

    virtual void SetCustomId(const std::string& id) = 0;
    virtual void SetFacebookId(const std::string& id) = 0;
    virtual void Initialize() = 0;

    // Having no value is distinct from reporting 0.
    virtual void Design(const std::string& id, std::optional<float> value) = 0;
    /// `steps` holds one to three texts.
    virtual void Progression(ProgressionStatus status, const std::vector<std::string>& steps,
                             std::optional<int> score) = 0;
    // The direction is given by `flow` and not by the sign of `amount`.
    virtual void Resource(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId) = 0;
    virtual void Business(const BusinessEvent& event) = 0;
    virtual void Error(ErrorSeverity severity, const std::string& message) = 0;
};

}  // namespace Platform
