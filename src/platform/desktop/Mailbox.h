#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Platform {

/// Holds the local facilities' answers until the next frame, so that they arrive as a real service's would.
class Mailbox {
public:
    void Post(std::function<void()> delivery) { _pending.push_back(std::move(delivery)); }
    /// Runs what was posted before this call; what that posts in turn waits for the next one.
    void Deliver();

private:
    std::vector<std::function<void()>> _pending;
};

/// How a test wants one request to go wrong.
enum class Fault {
    None,
    Fail,        ///< It is refused.
    Stall,       ///< It never arrives.
    LoseAnswer,  ///< It is carried out, but its answer never arrives.
    Nonsense,    ///< It succeeds with a malformed answer.
};

/// Decides the fault of each request, by the name of its operation.
struct FaultPlan {
    std::function<Fault(std::string_view operation)> decide;

    Fault For(std::string_view operation) const { return decide ? decide(operation) : Fault::None; }
    /// Makes every request of one operation go wrong.
    void Always(std::string_view operation, Fault fault) {
        decide = [operation, fault](std::string_view asked) { return asked == operation ? fault : Fault::None; };
    }
};

}  // namespace Platform
