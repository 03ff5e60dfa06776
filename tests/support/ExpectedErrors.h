#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Testing {

/// A logged error fails the test, unless one of these is in scope and the error contains its text.
/// The test then fails if no such error came.
class ExpectedErrors {
public:
    explicit ExpectedErrors(std::string containing = {});
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;
    ~ExpectedErrors();

    const std::vector<std::string>& Heard() const { return _heard; }
    /// For errors that may or may not come.
    void MayStaySilent() { _required = false; }

    static void Hear(Engine::Log::Level level, std::string_view message);

private:
    std::string _containing;
    std::vector<std::string> _heard;
    bool _required = true;
};

}  // namespace Testing
